/*
 * Parses JSON and turns the library's exceptions into ContentException, so callers handle one
 * error type that names the file. Reading a file adds one failure of its own, then takes the same
 * path.
 */
#include "engine/core/JsonText.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

namespace engine {

Json ParseJsonText(std::string_view text, const std::string& displayName) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column for the reader.
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string message = e.what();
        // Drops the library's prefix, whose own position would repeat the one built here.
        if (auto at = message.find("syntax error"); at != std::string::npos) message = message.substr(at);
        throw ContentException(displayName + ":" + std::to_string(line) + ":" + std::to_string(column) +
                               ": JSON " + message);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double: the library gives no position.
        std::string message = e.what();
        if (auto at = message.find("] "); at != std::string::npos) message = message.substr(at + 2);
        throw ContentException(displayName + ": JSON " + message);
    }
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw ContentException(displayName + ": cannot be read");
    return ParseJsonText(text, displayName);
}

} // namespace engine

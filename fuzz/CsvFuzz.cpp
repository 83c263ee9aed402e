// CSV lines from any fields (split at NULs; a field that is a lone 0x01 is missing): the line
// always splits back into the same fields.
#include "orvane/Utils/FileUtils.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Splits a line as a spreadsheet reads it: quoted fields may hold commas, quotes (doubled) and
// line breaks.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted) std::abort(); // a quote left open
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    std::vector<std::optional<std::string>> fields;
    do {
        const std::string_view piece = input.Piece();
        if (piece == "\x01")
            fields.emplace_back();
        else
            fields.emplace_back(std::string(piece));
    } while (!input.Empty());
    const std::vector<std::string> back = Split(orvane::FileUtils::ToCSVLineString(fields));
    if (back.size() != fields.size()) std::abort();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (back[i] != fields[i].value_or("")) std::abort();
    return 0;
}

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "orvane/Utils/ObjectText.h"
#include "orvane/Utils/ObjectUtils.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Text and record files. File names are relative to the persistent data folder and must stay
// inside it (a name that is absolute or climbs out raises ArgumentException); Load and Save
// take full paths. Every write goes through a temporary file renamed over the target, so a
// crash never leaves half a file. Failures to read or write raise IOException.
class FileUtils {
public:
    FileUtils() = default;

    // The values' texts joined by ",": numbers in the current culture, a missing value as an
    // empty field. A text holding a comma, a double quote or a line break is quoted (its quotes
    // doubled), so the line always splits back into the same fields.
    template <class... Values>
    static std::string ToCSVLineString(const Values&... values) {
        return ToCSVLineString(std::vector<std::optional<std::string>>{ObjectText::Of(values)...});
    }
    static std::string ToCSVLineString(const std::vector<std::optional<std::string>>& fields);

    // Every line of a text file: line breaks "\r\n", "\n" or "\r"; UTF-8 unless a byte-order
    // mark says UTF-16 or UTF-32 (the mark is not part of the text).
    static std::vector<std::string> Load(const std::filesystem::path& path);
    // Each line followed by "\n", UTF-8 without byte-order mark, replacing the file.
    static void Save(const std::filesystem::path& path, const std::vector<std::string>& lines);

    static bool Exists(std::string_view fileName);
    static void SavePersistentDataPathFile(std::string_view fileName, std::string_view content);
    // The whole text and true, or the empty text and false when the file does not exist.
    static bool TryLoadFromPersistentDataPathFile(std::string_view fileName, std::string& content);
    // Nothing when the file does not exist.
    static void DeleteFile(std::string_view fileName);

    // A record in its declared fields' JSON form (no binary object graph: the file cannot choose
    // which types are built).
    template <class T>
    static void SaveObjectToBinaryFile(std::string_view fileName, const T& obj) {
        static_assert(SerializableRecord<T>, "only records with declared fields are written");
        // A text that is not UTF-8 is saved with U+FFFD in place of its bad bytes, never refused.
        WriteText(PersistentFile(fileName),
                  engine::ToJson(obj).dump(2, ' ', false, engine::Json::error_handler_t::replace));
    }
    // The record read back; none when the file holds JSON that is not such a record. A file
    // that is missing raises IOException, one that is not JSON FormatException.
    template <class T>
    static std::unique_ptr<T> LoadObjectFromBinaryFile(std::string_view fileName) {
        static_assert(SerializableRecord<T>, "only records with declared fields are read");
        const engine::Json json = ReadJson(PersistentFile(fileName));
        auto record = std::make_unique<T>();
        try {
            engine::FromJson(json, *record, std::string(fileName));
        } catch (const engine::ContentException&) {
            return nullptr;
        }
        return record;
    }

    // The file of that name in the persistent data folder.
    static std::filesystem::path PersistentFile(std::string_view fileName);

private:
    static void WriteText(const std::filesystem::path& path, std::string_view text);
    static engine::Json ReadJson(const std::filesystem::path& path);
};

} // namespace orvane

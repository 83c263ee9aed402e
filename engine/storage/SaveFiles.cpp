/*
 * Saves and loads whole texts as files, compressing on the way out and decoding on the way in as
 * the settings ask. Paths of single files pass through ResolvePath; file system errors become
 * IOException and unusable content FormatException. The replaceable writer lives in the current
 * engine's module, where SetWriter puts it and SaveRaw looks it up.
 */
#include "engine/storage/SaveFiles.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/Gzip.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path SaveFileSettings::FullPath() const {
    return SaveFiles::ResolvePath(path);
}

fs::path SaveFileSettings::Directory() const {
    fs::path full = FullPath();
    return full.has_parent_path() ? full.parent_path() : full;
}

SaveFileSettings SaveFileSettings::WithPath(fs::path other) const {
    SaveFileSettings copy = *this;
    copy.path = std::move(other);
    return copy;
}

fs::path SaveFiles::ResolvePath(const fs::path& file) {
    if (file.is_absolute()) return file;
    return fs::path(Application::PersistentDataPath()) / file;
}

void SaveFiles::Init() {
    std::error_code ec;
    // A failure is dropped here; a save that cannot be written reports its own error.
    fs::create_directories(Application::PersistentDataPath(), ec);
}

void SaveFiles::SetWriter(Writer writer) {
    Engine::Current().Module<SaveFiles>()._writer = std::move(writer);
}

void SaveFiles::SaveRaw(std::string_view text, const fs::path& file, const SaveFileSettings& settings) {
    const fs::path path = ResolvePath(file);
    std::string compressed;
    std::string_view data = text;
    if (settings.compression == SaveCompression::Gzip) {
        compressed = Gzip::Compress(text);
        // The view points into `compressed`, which must therefore outlive the write below.
        data = compressed;
    }
    const Writer& writer = Engine::Current().Module<SaveFiles>()._writer;
    std::string error;
    // An empty std::function tests false, which selects the atomic writer.
    const bool written = writer ? writer(path, data, &error) : WriteFileAtomically(path, data, &error);
    if (!written) throw IOException("Cannot save '" + path.string() + "': " + error);
}

std::string SaveFiles::LoadRawString(const fs::path& file, const SaveFileSettings& settings) {
    const fs::path path = ResolvePath(file);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw IOException("File '" + path.string() + "' does not exist");
    const auto size = fs::file_size(path, ec);
    if (ec) throw IOException("Cannot read '" + path.string() + "': " + ec.message());
    // Checked before reading, so an oversized file is never loaded into memory. The limit itself,
    // 16,777,216 bytes, is still accepted.
    if (size > MaxFileSize)
        throw FormatException("File '" + path.string() + "' is larger than " + std::to_string(MaxFileSize) +
                              " bytes");
    std::string data;
    if (!ReadWholeFile(path, data)) throw IOException("Cannot read '" + path.string() + "'");
    try {
        return DecodeRaw(data, settings);
    } catch (const FormatException& e) {
        // DecodeRaw knows no path, so the file is named here.
        throw FormatException("File '" + path.string() + "': " + e.what());
    }
}

std::string SaveFiles::DecodeRaw(std::string_view data, const SaveFileSettings& settings) {
    // Needed here too, because callers can pass bytes that never came through LoadRawString.
    if (data.size() > MaxFileSize)
        throw FormatException("the data is larger than " + std::to_string(MaxFileSize) + " bytes");
    if (settings.compression == SaveCompression::None) return std::string(data);
    return Gzip::Decompress(data, MaxFileSize);
}

bool SaveFiles::FileExists(const fs::path& file, const SaveFileSettings&) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(file), ec);
}

void SaveFiles::DeleteFile(const fs::path& file, const SaveFileSettings&) {
    std::error_code ec;
    // A missing file makes remove return false without setting `ec`, so it passes silently.
    fs::remove(ResolvePath(file), ec);
    if (ec) throw IOException("Cannot delete '" + ResolvePath(file).string() + "': " + ec.message());
}

std::vector<std::string> SaveFiles::GetFiles(const fs::path& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives the end iterator, hence an empty list; an error midway
    // ends the loop with the names found so far.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // Separate from `ec`, so that one entry of unknown type is skipped without ending the
        // loop.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine

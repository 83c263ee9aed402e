/*
 * Reads and writes text and record files, going through raw bytes in both directions. Reading
 * takes the file whole, picks an encoding from its leading bytes and hands UTF-8 on to the line
 * splitter, the JSON parser or the caller. Writing builds the full text in memory first and passes
 * it to one atomic write. Functions that take a file name resolve it through the same check before
 * they touch the disk, so a bad name throws even from a mere existence test. No state is kept
 * between calls.
 */
#include "orvane/Utils/FileUtils.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/globalization/Unicode.h"

#include <cstdint>
#include <system_error>

namespace fs = std::filesystem;

namespace orvane {

namespace {

// The caller guarantees that `at + width` lies within the bytes. Little-endian input is read from
// its last byte back: 3D D8 gives 0xD8 first, then 0xD83D.
std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto b = static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | b;
    }
    return value;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    // An odd byte left at the end is dropped.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        std::uint32_t code = Unit(bytes, at, 2, bigEndian);
        // A high surrogate needs a whole second unit behind it. D83D DE00 becomes 0x10000 + 0xF400
        // + 0x200 = 0x1F600, and the extra step of 2 keeps the low half from being decoded again.
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
            const std::uint32_t low = Unit(bytes, at + 2, 2, bigEndian);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        engine::Unicode::Append(out, char32_t(code)); // lone surrogates become U+FFFD
    }
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (std::size_t at = 0; at + 3 < bytes.size(); at += 4)
        engine::Unicode::Append(out, char32_t(Unit(bytes, at, 4, bigEndian))); // so do values past U+10FFFF
    return out;
}

// The text of a file's bytes, as UTF-8, by its byte-order mark.
std::string DecodeText(std::string_view bytes) {
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    // The UTF-32 little-endian mark begins with the UTF-16 one, so it must be tested first. The sv
    // suffix keeps the zero bytes in the marks, which a plain C string would end at.
    if (starts("\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

std::string ReadText(const fs::path& path) {
    std::string bytes;
    if (!engine::ReadWholeFile(path, bytes))
        throw engine::IOException("Could not read file '" + path.string() + "'.");
    return DecodeText(bytes);
}

} // namespace

// Normalizing first folds inner climbs, so "a/../b.txt" passes as "b.txt", while "a/../../b"
// becomes "../b" and is refused by its first element. Rooted names must go because joining an
// absolute path would discard the folder on the left. The empty test comes first, since an empty
// path has no first element to read.
fs::path FileUtils::PersistentFile(std::string_view fileName) {
    const fs::path name = fs::path(std::string(fileName)).lexically_normal();
    if (name.empty() || name.has_root_path() || name.has_root_name() || *name.begin() == ".." ||
        !name.has_filename() || name == ".")
        throw engine::ArgumentException(
            "The file name '" + std::string(fileName) +
            "' does not stay inside the persistent data folder. (Parameter 'fileName')");
    return fs::path(engine::Application::PersistentDataPath()) / name;
}

void FileUtils::WriteText(const fs::path& path, std::string_view text) {
    std::string error;
    if (!engine::WriteFileAtomically(path, text, &error))
        throw engine::IOException("Could not write file '" + path.string() + "': " + error);
}

// A parser error is turned into FormatException, so callers can tell bad content from the
// IOException of an unreadable file.
engine::Json FileUtils::ReadJson(const fs::path& path) {
    const std::string text = ReadText(path);
    try {
        return engine::Json::parse(text);
    } catch (const engine::Json::exception& e) {
        throw engine::FormatException("The file '" + path.string() + "' is not JSON: " + e.what());
    }
}

std::string FileUtils::ToCSVLineString(const std::vector<std::optional<std::string>>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma is written before a missing value is skipped, so later columns keep their
        // place: x, none, "a,b" gives x,,"a,b" with the last field quoted.
        if (i > 0) line += ',';
        if (!fields[i]) continue;
        const std::string& text = *fields[i];
        if (text.find_first_of(",\"\r\n") == std::string::npos) {
            line += text;
            continue;
        }
        line += '"';
        for (char c : text) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

std::vector<std::string> FileUtils::Load(const fs::path& path) {
    const std::string text = ReadText(path);
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(begin, i - begin));
        // "\r\n" counts as one break; without this skip its "\n" would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    // Only text after the last break makes a further line, so "a\nb\n" and "a\nb" both load as two
    // lines, and an empty file as none.
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

void FileUtils::Save(const fs::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    WriteText(path, text);
}

bool FileUtils::Exists(std::string_view fileName) {
    // With an error code, a failing file system query answers false instead of throwing. A
    // directory of that name is false too.
    std::error_code ec;
    return fs::is_regular_file(PersistentFile(fileName), ec);
}

void FileUtils::SavePersistentDataPathFile(std::string_view fileName, std::string_view content) {
    WriteText(PersistentFile(fileName), content);
}

bool FileUtils::TryLoadFromPersistentDataPathFile(std::string_view fileName, std::string& content) {
    // Cleared before anything can throw, so the caller never keeps old text. A file that exists
    // but cannot be read raises IOException rather than returning false.
    content.clear();
    const fs::path path = PersistentFile(fileName);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    content = ReadText(path);
    return true;
}

void FileUtils::DeleteFile(std::string_view fileName) {
    const fs::path path = PersistentFile(fileName);
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

} // namespace orvane

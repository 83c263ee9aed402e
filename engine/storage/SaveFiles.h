#pragma once

#include "engine/core/Engine.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SaveCompression { None, Gzip };

// Where and how the save-file library keeps a file. A relative path counts from the persistent
// data folder.
struct SaveFileSettings {
    std::filesystem::path path = "SaveFile";
    SaveCompression compression = SaveCompression::None;

    std::filesystem::path FullPath() const;
    // The folder of FullPath; FullPath itself when it has no folder part.
    std::filesystem::path Directory() const;
    // The same settings for another file, in the same place.
    SaveFileSettings WithPath(std::filesystem::path other) const;
};

// The save-file library: whole texts saved and loaded as files, optionally gzip-compressed.
// Writes go through a temporary file and a rename, so a reader sees the old file or the new
// one, never a part; a read accepts only what a write can have produced.
class SaveFiles final : public EngineModule {
public:
    // Reads refuse files (and, compressed, texts) larger than this.
    static constexpr std::size_t MaxFileSize = std::size_t(16) << 20;

    // Writes `data` whole to `file`, false with the reason in `error` when it fails.
    using Writer =
        std::function<bool(const std::filesystem::path& file, std::string_view data, std::string* error)>;

    explicit SaveFiles(Engine&) {}

    // Makes the persistent data folder; the other operations work without it.
    static void Init();

    // `file` is a path relative to the persistent data folder, or absolute. IOException when
    // the file cannot be written.
    static void SaveRaw(std::string_view text, const std::filesystem::path& file,
                        const SaveFileSettings& settings);
    // The whole text. IOException when the file is missing or unreadable, FormatException when
    // it is not what the settings' compression writes, or too large.
    static std::string LoadRawString(const std::filesystem::path& file, const SaveFileSettings& settings);
    // The text of a file's bytes, as LoadRawString reads them.
    static std::string DecodeRaw(std::string_view data, const SaveFileSettings& settings);
    static bool FileExists(const std::filesystem::path& file, const SaveFileSettings& settings);
    // Nothing for a missing file; IOException when it cannot be removed.
    static void DeleteFile(const std::filesystem::path& file, const SaveFileSettings& settings);
    // The names of the plain files in a folder, in name order; none for a missing folder.
    static std::vector<std::string> GetFiles(const std::filesystem::path& directory);

    static std::filesystem::path ResolvePath(const std::filesystem::path& file);

    // Tests replace the writer to make writes fail or tear; an empty writer restores the
    // atomic one.
    static void SetWriter(Writer writer);

private:
    Writer _writer;
};

} // namespace engine

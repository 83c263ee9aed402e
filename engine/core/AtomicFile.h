#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole file through a temporary sibling, flushed to disk, then renamed over the
// target: a reader sees either the old content or the new, never a part. False (with the
// reason in `error`) when anything fails; the target is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data,
                         std::string* error = nullptr);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& data);

} // namespace engine

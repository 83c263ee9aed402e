#pragma once

#include "engine/core/Reflection.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// JSON written by people (content, settings). Both raise ContentException naming the file as
// `displayName`, with line and column on a syntax error.
Json ParseJsonText(std::string_view text, const std::string& displayName);
Json ReadJsonFile(const std::filesystem::path& file, const std::string& displayName);

} // namespace engine

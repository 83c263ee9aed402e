#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arena {

// The command line of `arena`.
struct ArenaOptions {
    enum class Command { Run, Help, Version };
    Command command = Command::Help;
    std::string contentDir = "content";
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::optional<double> seconds;
    double fps = 60;
    std::optional<std::string> dataDir;
    std::optional<std::uint32_t> seed;
};

// Parses the arguments after the program name. On a bad command line returns nothing and
// sets `error` to a one-line reason.
std::optional<ArenaOptions> ParseArenaOptions(const std::vector<std::string>& args, std::string& error);

const char* ArenaUsage();

} // namespace arena

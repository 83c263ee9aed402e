#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arena {

// The command line of `arena`.
struct ArenaOptions {
    enum class Command { Run, Play, Help, Version };
    Command command = Command::Help;
    std::string contentDir = "content";
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::optional<double> seconds;
    double fps = 60;
    std::optional<std::string> dataDir;
    std::optional<std::uint32_t> seed;
    // Widgets to press, by path from a root object, with the simulated time of the press.
    struct Tap {
        std::string path;
        double at;
        std::string text; // as given, for messages
    };
    std::vector<Tap> taps;
    // Simulated times at which the host reports the application paused and resumed.
    std::optional<double> pauseAt;
    std::optional<double> resumeAt;
    // Print the screens as text when the run ends.
    bool dump = false;
    // Print the screens as text at these simulated times, each after a line "== S ==".
    struct DumpAt {
        double at;
        std::string text; // the time as given
    };
    std::vector<DumpAt> dumpsAt;
    // Characters typed and keys pressed into the focused input field.
    struct Type {
        std::string text;
        double at;
        std::string option; // as given, for messages
    };
    std::vector<Type> types;
    struct Key {
        engine::KeyCode key;
        double at;
        std::string option;
    };
    std::vector<Key> keys;
    // Touches held down together for one frame.
    struct Fingers {
        int count;
        double at;
        std::string option;
    };
    std::vector<Fingers> fingers;
    // `arena play`: matches played by the bot, the script file deciding moves, and whether
    // each move is printed and each result printed as JSON.
    int matches = 1;
    std::optional<std::string> scriptFile;
    bool moves = false;
    bool json = false;
};

// Parses the arguments after the program name. On a bad command line returns nothing and
// sets `error` to a one-line reason.
std::optional<ArenaOptions> ParseArenaOptions(const std::vector<std::string>& args, std::string& error);

const char* ArenaUsage();

} // namespace arena

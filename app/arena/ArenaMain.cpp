/*
 * Turns the parsed command line into an action: help and version text are printed at once, while
 * run and play go to the host, whose exit code is passed back unchanged.
 */
#include "app/arena/ArenaMain.h"

#include "app/arena/ArenaHost.h"
#include "app/arena/ArenaOptions.h"

namespace arena {

int ArenaMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    auto options = ParseArenaOptions(args, error);
    if (!options) {
        err << "arena: error: " << error << "\nTry 'arena --help'.\n";
        return 2;
    }
    switch (options->command) {
    case ArenaOptions::Command::Help:
        out << ArenaUsage();
        return 0;
    case ArenaOptions::Command::Version:
        out << "arena 1.0.0\n";
        return 0;
    case ArenaOptions::Command::Run:
        // The host takes its log stream first, so err comes before out here: messages stay apart
        // from results.
        return RunArena(*options, err, out);
    case ArenaOptions::Command::Play:
        return PlayArena(*options, err, out);
    }
    return 0;
}

} // namespace arena

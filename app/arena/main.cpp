#include "app/arena/ArenaHost.h"
#include "app/arena/ArenaOptions.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = arena::ParseArenaOptions(args, error);
    if (!options) {
        std::cerr << "arena: " << error << "\n" << arena::ArenaUsage();
        return 2;
    }
    switch (options->command) {
    case arena::ArenaOptions::Command::Help:
        std::cout << arena::ArenaUsage();
        return 0;
    case arena::ArenaOptions::Command::Version:
        std::cout << "arena 1.0.0\n";
        return 0;
    case arena::ArenaOptions::Command::Run:
        return arena::RunArena(*options, std::cerr, std::cout);
    }
    return 0;
}

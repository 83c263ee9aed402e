#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace arena {

// The whole `arena` command: reads the arguments after the program name, runs what they ask
// and returns the process exit code. A bad command line is one error line and a pointer to
// --help on `err`, and exit code 2.
int ArenaMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace arena

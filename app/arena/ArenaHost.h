#pragma once

#include "app/arena/ArenaOptions.h"

#include <ostream>

namespace arena {

// Boots the engine on a content folder, loads the start scene and steps frames at a fixed
// rate until the frame or time limit or until the application quits, printing the log to
// `log`; presses the widgets asked for at their times, and writes the screens' text to `out`
// when asked. Returns the process exit code: the application's own, 1 for bad content.
int RunArena(const ArenaOptions& options, std::ostream& log, std::ostream& out);

// Boots the bundled game in a fresh temporary data folder (or the asked one) and lets the
// match driver play the asked matches, printing each result (and each move when asked) to
// `out`, warnings and errors to `log`. Returns 2 for a bad script, 1 for bad content, 3 when
// the matches did not end.
int PlayArena(const ArenaOptions& options, std::ostream& log, std::ostream& out);

} // namespace arena

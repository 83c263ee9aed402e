/*
 * Turns the argument list into an ArenaOptions value or a one-line reason for refusing it. The
 * first argument picks the command, and the rest are read from left to right, each option taking
 * its value from the argument after it. Number and time formats are checked on the spot by two
 * small helpers. Rules that join several options wait until the whole list has been read, so the
 * order of options does not matter to them.
 */
#include "app/arena/ArenaOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace arena {

namespace {

// Accepts the text only if the number takes up all of it: "12" passes, while "12x", " 12", "+12"
// and an empty text fail. A value too large for T fails too. The result does not depend on the
// locale. For a double, "inf" and "nan" do parse, so callers have to check the range themselves.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// Gives the shortest text that reads back as the same number, so 60 prints as "60" and 29.97 as
// "29.97". That is at most 24 characters for a double, which fits the buffer.
std::string FpsText(double fps) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, fps).ptr;
    return std::string(buffer, end);
}

// "VALUE@SECONDS", split at the last '@'; the value is never empty.
bool SplitTimed(const std::string& text, std::string& value, double& seconds) {
    auto at = text.rfind('@');
    if (at == std::string::npos || at == 0 || !ParseNumber(text.substr(at + 1), seconds) || !(seconds >= 0))
        return false;
    value = text.substr(0, at);
    return true;
}

// The engine counts frames in an int: a longer run would never end as asked.
constexpr long kMostFrames = std::numeric_limits<int>::max();

} // namespace

// The defaults and limits in this text are written out by hand. They repeat values held in
// ArenaOptions, in the checks below and in RunArena, which supplies the 10 seconds, so a change
// there has to be made here as well.
const char* ArenaUsage() {
    return "usage: arena run [options]   run the game headless on a content folder\n"
           "       arena play [--seed N] [--matches K] [--script FILE] [--moves] [--data-dir D] [--json]\n"
           "                                play whole matches with the bot and print each result\n"
           "       arena --help | --version\n"
           "options:\n"
           "  --content DIR    content folder (default: content)\n"
           "  --scene NAME     scene to start with (default: the project's start scene)\n"
           "  --frames N       stop after N frames\n"
           "  --seconds S      stop after S simulated seconds (default: 10 when no --frames)\n"
           "  --fps F          frames per simulated second (default: 60)\n"
           "  --data-dir DIR   persistent data folder (default: ~/.local/share/Arena)\n"
           "  --seed N         seed of the random generator (default: 0)\n"
           "  --tap PATH@S     press the widget at PATH (\"Hud/Stop\") at S simulated seconds; repeatable\n"
           "  --pause S        report the application paused at S simulated seconds (the game saves)\n"
           "  --resume S       report it resumed at S simulated seconds (after --pause)\n"
           "  --dump           print the screens as text when the run ends (on standard output)\n"
           "  --dump-at S      print them at S simulated seconds, after a line \"== S ==\"; repeatable\n"
           "  --type TEXT@S    type TEXT into the focused input field at S simulated seconds; repeatable\n"
           "  --key KEY@S      press Backspace or Return in the focused input field at S; repeatable\n"
           "  --fingers N@S    hold N touches (1 to 10) down for one frame at S; repeatable\n"
           "play options (with --content, --seed and --data-dir; default data folder: a fresh\n"
           "temporary one, removed afterwards):\n"
           "  --matches K      matches to play (default: 1)\n"
           "  --script FILE    moves to make, one token each: R, L, buy I, close, surrender\n"
           "  --moves          print each move\n"
           "  --json           print each result as one JSON object\n"
           "exit codes: 1 bad content or data folder, 2 bad command line, 3 a --tap missed;\n"
           "            otherwise the application's own (0 when it ends normally)\n";
}

// When a single-valued option is given twice, the later one replaces the earlier; the timed
// options for taps, dumps, text, keys and fingers are added to their lists in the order given. The
// error text is set only when nothing is returned.
std::optional<ArenaOptions> ParseArenaOptions(const std::vector<std::string>& args, std::string& error) {
    ArenaOptions options;
    if (args.empty()) {
        error = "missing command";
        return std::nullopt;
    }
    std::size_t i = 0;
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        options.command = ArenaOptions::Command::Help;
        return options;
    }
    if (first == "--version") {
        options.command = ArenaOptions::Command::Version;
        return options;
    }
    // The command has to come first: "--fps 30 run" fails here, with "--fps" named as an unknown
    // command.
    if (first != "run" && first != "play") {
        error = "unknown command '" + first + "'";
        return std::nullopt;
    }
    options.command = first == "play" ? ArenaOptions::Command::Play : ArenaOptions::Command::Run;
    const bool play = options.command == ArenaOptions::Command::Play;
    // Keeps --seconds as typed for the message of the check after the loop, which can only be made
    // once the frame rate is known.
    std::string secondsText;
    for (i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Help wins over whatever follows it, so "run --help --bogus" prints the usage. An error
        // in an earlier argument has already ended the parse by then.
        if (option == "--help" || option == "-h") {
            options.command = ArenaOptions::Command::Help;
            return options;
        }
        // Takes the next argument whatever it looks like, so "--scene --help" names a scene
        // "--help". It moves i past the value, while option still refers to the argument that held
        // the option's name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option '" + option + "' needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // These three mean the same for both commands. For play they skip the block below and are
        // read by the branches shared with run; other options, such as --fps, are refused there as
        // unknown.
        const bool shared = option == "--content" || option == "--data-dir" || option == "--seed";
        if (play && !shared) {
            if (option == "--matches") {
                if (!value(text)) return std::nullopt;
                if (!ParseNumber(text, options.matches) || options.matches < 1) {
                    error = "option '--matches' needs a whole number >= 1, not '" + text + "'";
                    return std::nullopt;
                }
            } else if (option == "--script") {
                if (!value(text)) return std::nullopt;
                options.scriptFile = text;
            } else if (option == "--moves") {
                options.moves = true;
            } else if (option == "--json") {
                options.json = true;
            } else {
                error = "unknown option '" + option + "' for 'play'";
                return std::nullopt;
            }
            continue;
        }
        if (option == "--content") {
            if (!value(options.contentDir)) return std::nullopt;
        } else if (option == "--scene") {
            if (!value(text)) return std::nullopt;
            options.scene = text;
        } else if (option == "--data-dir") {
            if (!value(text)) return std::nullopt;
            options.dataDir = text;
        } else if (option == "--frames") {
            long frames = 0;
            if (!value(text)) return std::nullopt;
            // Zero is allowed and gives a run that boots and ends without stepping a frame. The
            // upper bound is kMostFrames, repeated as digits in the message.
            if (!ParseNumber(text, frames) || frames < 0 || frames > kMostFrames) {
                error = "option '--frames' needs a whole number in [0, 2147483647], not '" + text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (option == "--seconds") {
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            // Written as a negation so that "nan" is refused along with negative numbers. Infinity
            // passes this test and is caught by the frame count check after the loop, unless
            // --frames makes the duration irrelevant.
            if (!ParseNumber(text, seconds) || !(seconds >= 0)) {
                error = "option '--seconds' needs a number >= 0, not '" + text + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
            secondsText = text;
        } else if (option == "--fps") {
            double fps = 0;
            if (!value(text)) return std::nullopt;
            // Zero has to be refused because RunArena divides by this rate to get the length of a
            // frame. The upper bound also keeps out infinity.
            if (!ParseNumber(text, fps) || !(fps > 0) || fps > 10000) {
                error = "option '--fps' needs a number in (0, 10000], not '" + text + "'";
                return std::nullopt;
            }
            options.fps = fps;
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            if (!value(text)) return std::nullopt;
            // Parsing straight into an unsigned 32-bit number does the range check: "-1" fails on
            // its sign and 4294967296 on its size.
            if (!ParseNumber(text, seed)) {
                error = "option '--seed' needs a whole number in [0, 4294967295], not '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (option == "--tap") {
            if (!value(text)) return std::nullopt;
            std::string path;
            double seconds = 0;
            if (!SplitTimed(text, path, seconds)) {
                error = "option '--tap' needs PATH@SECONDS, not '" + text + "'";
                return std::nullopt;
            }
            // The original text is kept beside its parts so that a missed tap can be reported just
            // as it was typed.
            options.taps.push_back({path, seconds, text});
        } else if (option == "--dump-at") {
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, seconds) || !(seconds >= 0)) {
                error = "option '--dump-at' needs a number of seconds >= 0, not '" + text + "'";
                return std::nullopt;
            }
            options.dumpsAt.push_back({seconds, text});
        } else if (option == "--type") {
            std::string typed;
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!SplitTimed(text, typed, seconds)) {
                error = "option '--type' needs TEXT@SECONDS, not '" + text + "'";
                return std::nullopt;
            }
            options.types.push_back({typed, seconds, text});
        } else if (option == "--key") {
            std::string name;
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            // Names are matched exactly, including case. With only these two let through, the
            // choice below can treat anything that is not Backspace as Return.
            if (!SplitTimed(text, name, seconds) || (name != "Backspace" && name != "Return")) {
                error = "option '--key' needs Backspace@SECONDS or Return@SECONDS, not '" + text + "'";
                return std::nullopt;
            }
            options.keys.push_back(
                {name == "Backspace" ? engine::KeyCode::Backspace : engine::KeyCode::Return, seconds, text});
        } else if (option == "--fingers") {
            std::string countText;
            double seconds = 0;
            int count = 0;
            if (!value(text)) return std::nullopt;
            if (!SplitTimed(text, countText, seconds) || !ParseNumber(countText, count) || count < 1 ||
                count > 10) {
                error = "option '--fingers' needs N@SECONDS with N in [1, 10], not '" + text + "'";
                return std::nullopt;
            }
            options.fingers.push_back({count, seconds, text});
        } else if (option == "--pause" || option == "--resume") {
            // One branch serves both options, since they differ only in the field that receives
            // the time. Whether the two times fit together is checked after the loop.
            double seconds = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, seconds) || !(seconds >= 0)) {
                error = "option '" + option + "' needs a number of seconds >= 0, not '" + text + "'";
                return std::nullopt;
            }
            (option == "--pause" ? options.pauseAt : options.resumeAt) = seconds;
        } else if (option == "--dump") {
            options.dump = true;
        } else {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    // Checked here so that --resume may come before --pause on the command line. Equal times pass:
    // the host then reports both within one frame.
    if (options.resumeAt && (!options.pauseAt || *options.resumeAt < *options.pauseAt)) {
        error = "option '--resume' needs an earlier --pause";
        return std::nullopt;
    }
    // Skipped when --frames is given, since RunArena then ignores the seconds. The rounding
    // matches the one used there: 40000000 s at 60 fps would be 2400000000 frames, over the limit
    // of 2147483647. The default of 10 s needs no check, as even at 10000 fps it makes only 100000
    // frames.
    if (options.seconds && !options.frames &&
        !(std::round(*options.seconds * options.fps) <= double(kMostFrames))) {
        error = "option '--seconds' needs a number >= 0 whose frame count at " + FpsText(options.fps) +
                " frames per second is at most 2147483647, not '" + secondsText + "'";
        return std::nullopt;
    }
    return options;
}

} // namespace arena

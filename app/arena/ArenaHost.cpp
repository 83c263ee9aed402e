/*
 * Runs the game without a display in two modes that share the same startup: load the project
 * settings, check the data folder, build the engine, name the layers and load the first scene. One
 * mode replays timed requests from the command line, each marked in a flag vector once it has been
 * handled. The other lets a match driver act before each frame and prints a result as each match
 * ends. Both step the engine by a fixed time slice up to a frame limit. Failures that reach either
 * mode's outer handler become one error line and exit code 1.
 */
#include "app/arena/ArenaHost.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AssetStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIDump.h"
#include "game/GameLevel/MatchDriver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace arena {

namespace {

// A type of its own lets ReportFailure print a data folder problem as a plain message, without the
// exception type name that unexpected errors get.
struct DataDirException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* LevelPrefix(engine::LogType type) {
    switch (type) {
    case engine::LogType::Log:
        return "";
    case engine::LogType::Warning:
        return "warning: ";
    case engine::LogType::Error:
        return "error: ";
    case engine::LogType::Assert:
        return "assert: ";
    case engine::LogType::Exception:
        return "exception: ";
    }
    // Reached only for a value outside the listed enumerators; such a message is printed without a
    // prefix.
    return "";
}

// A press lands through the event system like a finger's. A path that names nothing then is a
// missed tap, kept with its reason for the end of the run.
void PressDueWidgets(const ArenaOptions& options, std::vector<bool>& tapped,
                     std::vector<std::string>& missed) {
    // Both vectors run parallel to options.taps, so index i is the same request in all three.
    // After the run, a request with its flag unset was never reached, and one with a reason in
    // missed was tried and failed.
    for (std::size_t i = 0; i < options.taps.size(); ++i) {
        if (tapped[i] || options.taps[i].at > engine::Time::RealtimeSinceStartup()) continue;
        // Set before the attempt, so a tap that throws is not tried again on the next frame.
        tapped[i] = true;
        try {
            engine::UIDriver::Tap(options.taps[i].path);
            engine::Debug::Log("Tap " + options.taps[i].path);
        } catch (const std::exception& e) {
            // The exception stops here: one missed tap does not end the run or hold back the other
            // taps due in this frame.
            missed[i] = e.what();
        }
    }
}

// Answers true once per request, on the first call at or after its time. The reference is a proxy
// into the vector<bool>, so setting it here changes the caller's flag even though it is passed by
// value. With frames 1/60 s apart, a request at 0.02 waits through a reading of 0.017 and goes at
// 0.033.
bool Due(double at, std::vector<bool>::reference done) {
    if (done || at > engine::Time::RealtimeSinceStartup()) return false;
    done = true;
    return true;
}

// Typed text reaches only the field being edited, as a keyboard's would.
engine::InputField* FocusedInputField() {
    engine::EventSystem* system = engine::EventSystem::Find();
    engine::SceneObject* selected = system ? system->CurrentSelectedObject() : nullptr;
    auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    // A selected field that is not being edited counts as no field, and so does a selected object
    // without an InputField.
    return field && field->IsFocused() ? field : nullptr;
}

// Text, keys and touches held together, each at its time. Fingers get ids above a tap's and sit
// side by side across the screen's middle; a cancel lifts them a frame later so that none of
// them clicks what it lies on.
void InjectDueInput(const ArenaOptions& options, std::vector<bool>& typed, std::vector<bool>& pressed,
                    std::vector<bool>& held) {
    for (std::size_t i = 0; i < options.types.size(); ++i) {
        if (!Due(options.types[i].at, typed[i])) continue;
        // Due has already marked the request, so text that finds no focused field is dropped with
        // a warning rather than kept for a later frame. The exit code is not affected.
        if (!FocusedInputField()) {
            engine::Debug::LogWarning("--type " + options.types[i].option + ": no input field is focused");
            continue;
        }
        engine::Input::TypeText(options.types[i].text);
        engine::Debug::Log("Type \"" + options.types[i].text + "\"");
    }
    for (std::size_t i = 0; i < options.keys.size(); ++i) {
        if (!Due(options.keys[i].at, pressed[i])) continue;
        if (!FocusedInputField()) {
            engine::Debug::LogWarning("--key " + options.keys[i].option + ": no input field is focused");
            continue;
        }
        engine::Input::PressKey(options.keys[i].key);
        engine::Debug::Log("Key " + options.keys[i].option.substr(0, options.keys[i].option.rfind('@')));
    }
    for (std::size_t i = 0; i < options.fingers.size(); ++i) {
        if (!Due(options.fingers[i].at, held[i])) continue;
        const int count = options.fingers[i].count;
        // The width is split into count + 1 equal gaps, which keeps the touches off both edges.
        // Three fingers on a screen 800 wide land at x = 200, 400 and 600, with ids 100, 101 and
        // 102.
        const float width = float(engine::Screen::Width());
        const float y = float(engine::Screen::Height()) * 0.5f;
        // Every finger goes down before any is lifted, so that all of them are down together.
        for (int f = 0; f < count; ++f)
            engine::Input::TouchDown(100 + f, engine::Vector2(width * float(f + 1) / float(count + 1), y));
        for (int f = 0; f < count; ++f)
            engine::Input::TouchCancel(100 + f);
        engine::Debug::Log("Fingers " + std::to_string(count));
    }
}

void DumpDueScreens(const ArenaOptions& options, std::vector<bool>& dumped, std::ostream& out) {
    for (std::size_t i = 0; i < options.dumpsAt.size(); ++i)
        if (Due(options.dumpsAt[i].at, dumped[i]))
            out << "== " << options.dumpsAt[i].text << " ==\n" << engine::DumpUI();
}

// The host reports the application paused and resumed at the asked times; frames go on in
// between, as for an application that keeps running in the background.
void ReportPauseAndResume(const ArenaOptions& options, engine::Engine& engine, bool& paused, bool& resumed) {
    // One reading serves both tests. When the two times are equal or fall within the same frame,
    // the pause and then the resume are reported in this one call, before the next step.
    const double now = engine::Time::RealtimeSinceStartup();
    if (options.pauseAt && !paused && *options.pauseAt <= now) {
        paused = true;
        engine::Debug::Log("Pause");
        engine.SetPaused(true);
    }
    // Needing paused keeps a resume from being reported before its pause.
    if (options.resumeAt && paused && !resumed && *options.resumeAt <= now) {
        resumed = true;
        engine::Debug::Log("Resume");
        engine.SetPaused(false);
    }
}

// Tells why a run stopped on the exception being handled; its exit code.
int ReportFailure(std::ostream& log) {
    // Rethrows the exception in flight to sort it by type, so this must be called from inside a
    // catch block; with no active exception the bare throw ends the process.
    try {
        throw;
    } catch (const engine::ContentException& e) {
        log << "arena: error: " << e.what() << '\n';
    } catch (const DataDirException& e) {
        log << "arena: error: " << e.what() << '\n';
    } catch (const std::exception& e) {
        // Other errors are not expected as results of bad input, so the type name is added to help
        // find their source.
        log << "arena: error: " << engine::ExceptionTypeName(e) << ": " << e.what() << '\n';
    }
    return 1;
}

// Content that the game loads itself (the main scene, after the boot scene) is bad content too.
const std::optional<std::string>* SceneContentError(engine::Engine& engine) {
    auto* store = engine.FindModule<engine::AssetStore>();
    // Returns a pointer to the store's own optional, or null when there is no store or no error.
    // Callers dereference twice: once for the pointer and once for the optional.
    return store && store->SceneContentError() ? &store->SceneContentError() : nullptr;
}

// The data folder must exist (or be made) and take files before the engine starts on it.
void CheckDataDir(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // Throws and does not return, so each check below can rely on the ones before it having
    // passed.
    auto fail = [&](const std::string& why) {
        throw DataDirException("the data folder '" + dir.string() + "' " + why);
    };
    std::error_code ec;
    // Tested first so that a plain file at this path gets its own message instead of a general
    // creation error. A folder that exists already passes through create_directories without an
    // error.
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) fail("is not a folder");
    fs::create_directories(dir, ec);
    if (ec) fail("cannot be created: " + ec.message());
    // Writing a real file tests what permissions alone may not show, such as a full or read-only
    // disk.
    const fs::path probe = dir / ".arena-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush matters: one byte would otherwise sit in the stream's buffer, and a failed
        // write would go unnoticed until the stream closed.
        if (!out || !(out << 'x') || !out.flush()) fail("is not writable");
    }
    // The inner block has closed the file by now. A failure to remove it is ignored, since the
    // folder has already been shown to take files.
    fs::remove(probe, ec);
}

} // namespace

int RunArena(const ArenaOptions& options, std::ostream& log, std::ostream& out) {
    namespace fs = std::filesystem;
    try {
        std::error_code ec;
        if (!fs::is_directory(options.contentDir, ec))
            throw engine::ContentException("the content folder '" + options.contentDir + "' does not exist");
        const engine::ProjectSettings project = engine::ProjectSettings::Load(options.contentDir);
        // Without an asked folder, the check is made on the default one derived from the product
        // name, and settings.dataDir is left as the engine's settings set it.
        CheckDataDir(options.dataDir ? fs::path(*options.dataDir)
                                     : engine::EngineSettings::DefaultDataDir(project.productName));

        engine::EngineSettings settings;
        settings.contentDir = options.contentDir;
        if (options.dataDir) settings.dataDir = *options.dataDir;
        settings.seed = options.seed.value_or(0);
        project.ApplyTo(settings);

        engine::Engine engine(settings);
        engine::Application::LogMessageReceived().Subscribe(
            [&log](const std::string& text, const std::string& stack, engine::LogType type) {
                // Three decimals in a field nine wide keep the messages aligned: 1.5 becomes "[
                // 1.500] ".
                char stamp[32];
                std::snprintf(stamp, sizeof stamp, "[%9.3f] ", engine::Time::RealtimeSinceStartup());
                log << stamp << LevelPrefix(type) << text << '\n';
                if (!stack.empty()) log << stack << '\n';
                // Flushed per message, so the lines before a crash or a kill are not lost in a
                // buffer.
                log.flush();
            });
        project.NameLayers();

        engine::SceneManager::LoadScene(options.scene.value_or(project.startScene));

        const double delta = 1.0 / options.fps;
        // An explicit frame count wins over seconds. Otherwise the duration is rounded to whole
        // frames: 2.5 s at 60 fps gives 150, and with neither option 10 s gives 600. The parser
        // has already bounded both forms, so the conversion to long does not overflow.
        long limit = options.frames ? *options.frames
                                    : long(std::llround(options.seconds.value_or(10.0) * options.fps));
        std::vector<bool> tapped(options.taps.size(), false);
        bool paused = false;
        bool resumed = false;
        std::vector<std::string> missed(options.taps.size());
        std::vector<bool> dumped(options.dumpsAt.size(), false);
        std::vector<bool> typed(options.types.size(), false);
        std::vector<bool> pressed(options.keys.size(), false);
        std::vector<bool> held(options.fingers.size(), false);
        for (long frame = 0; frame < limit && !engine::Application::IsQuitRequested(); ++frame) {
            // The order within a frame is part of the behaviour. A dump shows the screens before
            // the taps and input due at the same time, and the step that follows lets the engine
            // act on that input. To see the effect of a tap, ask for a dump at least one frame
            // later.
            DumpDueScreens(options, dumped, out);
            PressDueWidgets(options, tapped, missed);
            InjectDueInput(options, typed, pressed, held);
            ReportPauseAndResume(options, engine, paused, resumed);
            engine.Step(float(delta));
            // Checked after each step because a scene can be loaded during any frame. Throwing
            // sends it down the same path as bad content found at startup, so the run ends with
            // exit code 1.
            if (const auto* error = SceneContentError(engine)) throw engine::ContentException(**error);
        }
        // Printed while the engine is still up, before Quit begins the shutdown.
        if (options.dump) out << engine::DumpUI();
        engine.Quit();
        // Read after Quit, so a code set while the application shuts down is taken into account.
        int code = engine::Application::ExitCode();
        // A dump time past the end of the run is only a warning and leaves the exit code alone,
        // unlike a missed tap below.
        for (std::size_t i = 0; i < options.dumpsAt.size(); ++i)
            if (!dumped[i]) {
                char end[32];
                std::snprintf(end, sizeof end, "%.3f", engine::Time::RealtimeSinceStartup());
                log << "arena: warning: --dump-at " << options.dumpsAt[i].text
                    << " not printed: the run ended at " << end << " s\n";
            }
        for (std::size_t i = 0; i < options.taps.size(); ++i) {
            // What remains is either a tap that was tried and failed, reported with its stored
            // reason, or one whose time never came, such as a tap at 12 s in a 10 s run.
            if (tapped[i] && missed[i].empty()) continue;
            char end[32];
            std::snprintf(end, sizeof end, "%.3f", engine::Time::RealtimeSinceStartup());
            log << "arena: error: --tap " << options.taps[i].text
                << " missed: " << (tapped[i] ? missed[i] : std::string("the run ended at ") + end + " s")
                << '\n';
            // A nonzero code from the application is kept, since it says more about the run than a
            // missed tap does.
            if (code == 0) code = 3;
        }
        return code;
    } catch (...) {
        return ReportFailure(log);
    }
}

namespace {

// A simulated hour per match at most, then the run gives up.
constexpr long PlayFrameLimitPerMatch = 60L * 60 * 60;

// One line of name and value pairs in a fixed order, so it can be split on spaces as long as the
// values contain none. Completion is rounded to three decimals, so 0.5 prints as 0.500.
std::string SummaryLine(std::uint32_t seed, int match, const game::MatchDriver::Summary& s) {
    char completion[32];
    std::snprintf(completion, sizeof completion, "%.3f", s.completion);
    std::ostringstream line;
    line << "seed " << seed << " match " << match << " level " << s.level << " outcome " << s.outcome
         << " round " << s.round << " completion " << completion << " gems " << s.gems << " reached "
         << s.reachedLevel << " max-damage " << s.maxDamage << " frames " << s.frames;
    return line.str();
}

// Carries the same fields as SummaryLine, but completion keeps its full value and the damage key
// is spelled maxDamage.
std::string SummaryJson(std::uint32_t seed, int match, const game::MatchDriver::Summary& s) {
    engine::Json json = {{"seed", seed},
                         {"match", match},
                         {"level", s.level},
                         {"outcome", s.outcome},
                         {"round", s.round},
                         {"completion", s.completion},
                         {"gems", s.gems},
                         {"reached", s.reachedLevel},
                         {"maxDamage", s.maxDamage},
                         {"frames", s.frames}};
    return json.dump();
}

// A data folder made for one run and removed after it.
struct TemporaryDataDir {
    // The object owns this folder. A copy would remove the same folder when destroyed, so
    // PlayArena builds it in place inside an optional.
    std::filesystem::path path;
    TemporaryDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "arena-play-XXXXXX").string();
        // mkdtemp creates the folder and writes the chosen name over the X characters, so it needs
        // a writable string. On failure the constructor throws and the destructor does not run,
        // leaving nothing to remove.
        if (!mkdtemp(pattern.data())) throw DataDirException("a temporary data folder cannot be created");
        path = pattern;
    }
    ~TemporaryDataDir() {
        // The error code overload keeps a failed removal from throwing out of a destructor, which
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace

int PlayArena(const ArenaOptions& options, std::ostream& log, std::ostream& out) {
    namespace fs = std::filesystem;
    // The script is read and parsed before the engine starts, so a bad one costs no boot and
    // returns 2, the code for a bad command line. Without a script file the list stays empty.
    std::vector<game::MatchDriver::Token> script;
    if (options.scriptFile) {
        std::ifstream in(*options.scriptFile);
        if (!in) {
            log << "arena: error: the script '" << *options.scriptFile << "' cannot be read\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        try {
            script = game::MatchDriver::ParseScript(text.str());
        } catch (const std::exception& e) {
            log << "arena: error: " << *options.scriptFile << ": " << e.what() << '\n';
            return 2;
        }
    }
    try {
        std::error_code ec;
        if (!fs::is_directory(options.contentDir, ec))
            throw engine::ContentException("the content folder '" + options.contentDir + "' does not exist");
        const engine::ProjectSettings project = engine::ProjectSettings::Load(options.contentDir);
        // Declared before the engine so that it is destroyed after it: the folder is removed only
        // once the engine that uses it is gone, also when an exception unwinds this block.
        std::optional<TemporaryDataDir> temporary;
        if (!options.dataDir) temporary.emplace();
        const fs::path dataDir = options.dataDir ? fs::path(*options.dataDir) : temporary->path;
        CheckDataDir(dataDir);

        engine::EngineSettings settings;
        settings.contentDir = options.contentDir;
        settings.dataDir = dataDir.string();
        const std::uint32_t seed = options.seed.value_or(0);
        settings.seed = seed;
        project.ApplyTo(settings);

        engine::Engine engine(settings);
        engine::Application::LogMessageReceived().Subscribe(
            [&log](const std::string& text, const std::string&, engine::LogType type) {
                // Ordinary messages are dropped here, leaving warnings and worse. They carry no
                // time stamp or stack, unlike those of RunArena.
                if (type == engine::LogType::Log) return;
                log << LevelPrefix(type) << text << '\n';
            });
        project.NameLayers();
        engine::SceneManager::LoadScene(project.startScene);

        game::MatchDriver driver(options.matches, std::move(script));
        // The progress line is redrawn with terminal control codes, so it is kept for several
        // matches with standard error on a terminal; in a redirected log the codes would be noise.
        const bool progress = options.matches > 1 && isatty(STDERR_FILENO);
        const auto started = std::chrono::steady_clock::now();
        std::size_t printedMoves = 0;
        int wins = 0;
        driver.OnMatchEnd = [&](const game::MatchDriver::Summary& summary) {
            // Matches are numbered by how many summaries the driver holds when it makes this call.
            const int match = int(driver.Summaries().size());
            if (summary.outcome == "Victory") ++wins;
            // Returns to the start of the line and erases it, so that the result does not run into
            // the old progress text. The progress is drawn again after the result.
            if (progress) log << "\r\033[K";
            out << (options.json ? SummaryJson(seed, match, summary) : SummaryLine(seed, match, summary))
                << '\n';
            out.flush();
            if (progress) {
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                char line[96];
                std::snprintf(line, sizeof line, "%d/%d matches, %d won, %.1f s", match, options.matches,
                              wins, elapsed);
                log << line << std::flush;
            }
        };
        // Fixed at 60 frames per second: the parser does not accept --fps for play, and the frame
        // limit per match is worked out for this rate.
        const double delta = 1.0 / 60.0;
        const long limit = PlayFrameLimitPerMatch * options.matches;
        for (long frame = 0; frame < limit && !driver.Done() && !engine::Application::IsQuitRequested();
             ++frame) {
            driver.Tick();
            // The driver's list of moves grows as it plays. printedMoves remembers how far it has
            // been printed, so a tick that adds two moves prints just those two, before the frame
            // is stepped.
            if (options.moves)
                for (; printedMoves < driver.Moves().size(); ++printedMoves)
                    out << "move " << driver.Moves()[printedMoves] << '\n';
            engine.Step(float(delta));
            if (const auto* error = SceneContentError(engine)) throw engine::ContentException(**error);
        }
        // Ends the progress line, which has no newline of its own, so that later messages start on
        // a fresh line.
        if (progress) log << '\n';
        engine.Quit();
        // Reached with matches outstanding when the frame limit ran out or the application asked
        // to quit. Otherwise the result is 0, whether the matches were won or lost.
        if (!driver.Done()) {
            log << "arena: error: " << driver.Summaries().size() << " of " << options.matches
                << " matches ended\n";
            return 3;
        }
        return 0;
    } catch (...) {
        return ReportFailure(log);
    }
}

} // namespace arena

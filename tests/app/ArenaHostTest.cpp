/*
 * Checks the arena command at three depths: the option parser alone, a run that writes to captured
 * log and dump streams, and the whole command with its exit code and standard error. Runs play
 * scripted taps, keys, text, fingers and pauses at given seconds; the tests then look for
 * fragments in the log, the printed object tree and the unpacked saves. Runs inside one fixture
 * test share a data folder, so a later run can load what an earlier one saved and the order of
 * runs matters.
 */
#include "app/arena/ArenaHost.h"

#include "app/arena/ArenaMain.h"
#include "app/arena/ArenaOptions.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Reflection.h"
#include "engine/storage/Gzip.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

using arena::ArenaOptions;

// Parses a command line that is expected to be valid. A refusal fails the test with the parser's
// message, yet default options come back, so the caller's later checks still run and report.
ArenaOptions Parse(const std::vector<std::string>& args) {
    std::string error;
    auto options = arena::ParseArenaOptions(args, error);
    EXPECT_TRUE(options.has_value()) << error;
    return options.value_or(ArenaOptions{});
}

std::string ParseError(const std::vector<std::string>& args) {
    std::string error;
    auto options = arena::ParseArenaOptions(args, error);
    EXPECT_FALSE(options.has_value());
    return error;
}

TEST(ArenaOptionsTest, ReadsEveryOption) {
    auto options = Parse({"run", "--content", "c", "--scene", "S", "--frames", "12", "--seconds", "2.5",
                          "--fps", "30", "--data-dir", "d", "--seed", "7"});
    EXPECT_EQ(options.command, ArenaOptions::Command::Run);
    EXPECT_EQ(options.contentDir, "c");
    EXPECT_EQ(options.scene, "S");
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.fps, 30);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.seed, 7u);
    auto paused = Parse({"run", "--pause", "2", "--resume", "2.5"});
    EXPECT_EQ(paused.pauseAt, 2.0);
    EXPECT_EQ(paused.resumeAt, 2.5);
    EXPECT_EQ(Parse({"run", "--pause", "3"}).resumeAt, std::nullopt);
    auto taps = Parse({"run", "--tap", "Hud/Stop@1.5", "--tap", "a@b/c@0", "--dump"});
    ASSERT_EQ(taps.taps.size(), 2u);
    EXPECT_EQ(taps.taps[0].path, "Hud/Stop");
    EXPECT_EQ(taps.taps[0].at, 1.5);
    EXPECT_EQ(taps.taps[1].path, "a@b/c") << "the time follows the last '@'";
    EXPECT_TRUE(taps.dump);
    EXPECT_EQ(Parse({"--help"}).command, ArenaOptions::Command::Help);
    EXPECT_EQ(Parse({"--version"}).command, ArenaOptions::Command::Version);
    // One second more would make 2147483700 frames, past the largest 32-bit int, 2147483647. The
    // next check gives that limit itself as a frame count.
    EXPECT_EQ(Parse({"run", "--seconds", "35791394"}).seconds, 35791394.0) << "2147483640 frames at 60 fps";
    EXPECT_EQ(Parse({"run", "--frames", "2147483647"}).frames, 2147483647);
}

TEST(ArenaOptionsTest, ReadsDumpsTextKeysAndFingers) {
    auto options = Parse({"run", "--dump-at", "1.5", "--dump-at", "3", "--type", "Ann@2", "--type", "a@b@2.5",
                          "--key", "Backspace@3", "--key", "Return@4", "--fingers", "3@5"});
    ASSERT_EQ(options.dumpsAt.size(), 2u);
    EXPECT_EQ(options.dumpsAt[0].at, 1.5);
    EXPECT_EQ(options.dumpsAt[1].text, "3");
    ASSERT_EQ(options.types.size(), 2u);
    EXPECT_EQ(options.types[0].text, "Ann");
    EXPECT_EQ(options.types[1].text, "a@b") << "the time follows the last '@'";
    EXPECT_EQ(options.types[1].at, 2.5);
    ASSERT_EQ(options.keys.size(), 2u);
    EXPECT_EQ(options.keys[0].key, engine::KeyCode::Backspace);
    EXPECT_EQ(options.keys[1].key, engine::KeyCode::Return);
    EXPECT_EQ(options.keys[1].at, 4.0);
    ASSERT_EQ(options.fingers.size(), 1u);
    EXPECT_EQ(options.fingers[0].count, 3);
    EXPECT_EQ(options.fingers[0].at, 5.0);
}

TEST(ArenaOptionsTest, RefusesBadCommandLines) {
    // Each row pairs a command line with a fragment its error must contain, so the wording around
    // it may change. The last row overflows through a product: 214749 s at 10000 frames per second
    // is 2147490000 frames, past 2147483647, while 214748 s would still fit with 2147480000.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "missing command"},
        {{"fly"}, "unknown command 'fly'"},
        {{"run", "--turbo"}, "unknown option '--turbo'"},
        {{"run", "--frames"}, "needs a value"},
        {{"run", "--frames", "-3"}, "--frames"},
        {{"run", "--fps", "0"}, "--fps"},
        {{"run", "--seconds", "soon"}, "--seconds"},
        {{"run", "--seed", "99999999999"}, "--seed"},
        {{"run", "--tap", "Hud/Stop"}, "--tap"},
        {{"run", "--tap", "@2"}, "--tap"},
        {{"run", "--tap", "Hud/Stop@-1"}, "--tap"},
        {{"run", "--pause", "soon"}, "--pause"},
        {{"run", "--dump-at", "-1"}, "--dump-at"},
        {{"run", "--dump-at"}, "needs a value"},
        {{"run", "--type", "abc"}, "--type"},
        {{"run", "--type", "@2"}, "--type"},
        {{"run", "--key", "Escape@1"}, "--key"},
        {{"run", "--key", "Return"}, "--key"},
        {{"run", "--fingers", "0@1"}, "--fingers"},
        {{"run", "--fingers", "11@1"}, "--fingers"},
        {{"run", "--fingers", "two@1"}, "--fingers"},
        {{"run", "--resume", "1"}, "needs an earlier --pause"},
        {{"run", "--pause", "2", "--resume", "1"}, "needs an earlier --pause"},
        {{"run", "--frames", "2147483648"}, "--frames"},
        // Frame counts past what the engine counts would silently run nothing.
        {{"run", "--seconds", "inf"}, "--seconds"},
        {{"run", "--seconds", "1e300"}, "--seconds"},
        {{"run", "--seconds", "2e17"}, "--seconds"},
        {{"run", "--fps", "10000", "--seconds", "214749"}, "at 10000 frames per second"},
    };
    for (const auto& [args, expected] : cases)
        EXPECT_NE(ParseError(args).find(expected), std::string::npos) << expected;
}

TEST(BundledContentTest, TheBuildInformationCarriesTheProjectsVersion) {
    std::string text;
    // The version stands in two files of the bundled content, this one and the project settings,
    // and a new version has to reach both.
    ASSERT_TRUE(engine::ReadWholeFile(std::filesystem::path(ARENA_CONTENT_DIR) / "BuildInfos.json", text));
    EXPECT_EQ(engine::Json::parse(text).at("Version"),
              engine::ProjectSettings::Load(ARENA_CONTENT_DIR).version);
}

class ArenaHostTest : public ::testing::Test {
protected:
    // Adds the run command and the fixture's data folder, so callers pass neither, and returns the
    // exit code. Both streams are emptied first and hold the latest run only; copy a text out
    // before the next run if it is still needed.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "run");
        args.insert(args.end(), {"--data-dir", data.Path().string()});
        std::string error;
        auto options = arena::ParseArenaOptions(args, error);
        EXPECT_TRUE(options) << error;
        log.str("");
        out.str("");
        return arena::RunArena(*options, log, out);
    }
    // A first run's save, moved on to level 2 and newer than any the next run writes: that run
    // lands on the hub.
    void PlantReturningPlayer();
    testing_support::TempDir data;
    testing_support::TempDir content;
    std::ostringstream log;
    std::ostringstream out;
};

// The save files of a data folder, newest name first, as `zcat` prints them.
std::vector<std::pair<std::string, std::string>> SavesIn(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Skips other entries in the folder: a save's name is the 8 characters of "profile_" and a
        // 17-digit stamp, 25 in all.
        if (name.rfind("profile_", 0) != 0 || name.size() != 25) continue;
        std::string bytes;
        engine::ReadWholeFile(entry.path(), bytes);
        saves.emplace_back(name, engine::Gzip::Decompress(bytes, 1 << 20));
    }
    // Sorting the reversed range puts the greatest name first. The stamps have a fixed width and
    // run from the year down to milliseconds, so text order is time order and index 0 is the
    // newest save.
    std::sort(saves.rbegin(), saves.rend());
    return saves;
}

// Wall-clock stamps (save names and dates) differ between runs; everything else must not.
std::string WithoutClock(std::string text) {
    // Turns "Saved as 'profile_29991231235959999'" into "Saved as '<clock>'", and a "Ticks" field
    // with its digits into the same mark.
    static const std::regex stamp(R"(profile_[0-9]{17}|"Ticks":[0-9]+)");
    return std::regex_replace(text, stamp, "<clock>");
}

// The assertions here return from this helper alone, which is why callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop their own test as well. The folder holds two saves afterwards:
// the real first one and the edited copy.
void ArenaHostTest::PlantReturningPlayer() {
    // The pause makes the game save at once; without it the run would have to last past the
    // autosave at 60 s.
    ASSERT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--seconds", "1", "--pause", "0.5"}), 0) << log.str();
    auto saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 1u);
    std::string progress = saves[0].second;
    const std::string reached = R"("GameLevelNumberReached":0)";
    // The field must be in the save: with nothing found, replace gets npos and throws
    // std::out_of_range rather than planting an unchanged save.
    progress.replace(progress.find(reached), reached.size(), R"("GameLevelNumberReached":2)");
    // The stamp lies in the year 2999, so this name sorts after one taken from the real clock.
    ASSERT_TRUE(engine::WriteFileAtomically(data.Path() / "profile_29991231235959999",
                                            engine::Gzip::Compress(progress)));
}

TEST_F(ArenaHostTest, AFirstRunGoesIntoTrainingAndAPauseSaves) {
    // The run ends long before the autosave at 60 s, so the single save found below comes from the
    // pause at 2 s.
    int code =
        Run({"--content", ARENA_CONTENT_DIR, "--seconds", "3", "--pause", "2", "--resume", "2.5", "--dump"});
    const std::string text = log.str();
    EXPECT_EQ(code, 0) << text;
    // The dump prints the object tree, two spaces deeper for each level, with components in
    // brackets after the name. A fragment that spans two lines thus also checks the parent.
    EXPECT_NE(out.str().find("Hud [Canvas order=10]\n  Title [Label \"Training\"]"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Meta [Canvas off]"), std::string::npos) << "the hub stays hidden";
    EXPECT_NE(text.find("Game \u25BA Application paused"), std::string::npos) << text;
    EXPECT_NE(text.find("Game \u25BA Application resumed"), std::string::npos) << text;
    const auto saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 1u) << text;
    EXPECT_NE(text.find("Saved as '" + saves[0].first + "'"), std::string::npos);
    // PlantReturningPlayer searches for this same level number of 0 to replace it, so the two
    // texts must change together.
    EXPECT_NE(saves[0].second.find(R"("Version":"1.0.0","Player":{"GameLevelNumberReached":0,)"),
              std::string::npos)
        << saves[0].second;
}

TEST_F(ArenaHostTest, AReturningPlayerLandsOnTheHubsBattleTab) {
    ASSERT_NO_FATAL_FAILURE(PlantReturningPlayer());

    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "2", "--dump"});
    EXPECT_EQ(code, 0) << log.str();
    EXPECT_NE(log.str().find("Try loading 'profile_29991231235959999'..."), std::string::npos) << log.str();
    EXPECT_NE(out.str().find("Meta [Canvas override] [CanvasGroup]\n  Background [RawImage]\n  Content\n    "
                             "Panels [CanvasGroup]\n      Battle\n        Title [Label \"Battle\"]"),
              std::string::npos)
        << out.str();
    // The planted save differs from a first run's in its level, 2 instead of 0, and that alone
    // keeps this run out of training.
    EXPECT_EQ(out.str().find("Training"), std::string::npos);
}

// A returning player types a name into the hub's name editor from the command line; the next
// save holds it. Dumps come at their times, each after its own line.
TEST_F(ArenaHostTest, TypesKeysAndDumpsAtTheirTimes) {
    ASSERT_NO_FATAL_FAILURE(PlantReturningPlayer());

    // Text typed with no field in focus comes first and only draws a warning. Taps then open the
    // profile, its name editor and the field, before the typing, two keys and the confirm button.
    // The pause at 4.5 s must follow the confirm at 4 s, so that the save it causes holds the new
    // name.
    int code = Run({"--content", ARENA_CONTENT_DIR,
                    "--seconds", "5",
                    "--type",    "Early@0.5",
                    "--dump-at", "1",
                    "--fingers", "3@1.5",
                    "--tap",     "GameUI/Meta/Profile@2",
                    "--tap",     "GameUI/PlayerProfile/EditName@2.5",
                    "--tap",     "GameUI/EditUsername/Field@3",
                    "--dump-at", "3.2",
                    "--type",    "Zed!@3.3",
                    "--key",     "Backspace@3.5",
                    "--key",     "Return@3.7",
                    "--tap",     "GameUI/EditUsername/Confirm@4",
                    "--pause",   "4.5",
                    "--dump-at", "99"});
    const std::string text = log.str();
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("warning: --type Early@0.5: no input field is focused"), std::string::npos) << text;
    EXPECT_NE(text.find("Fingers 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Type \"Zed!\""), std::string::npos) << text;
    EXPECT_NE(text.find("Key Backspace"), std::string::npos) << text;
    EXPECT_NE(text.find("arena: warning: --dump-at 99 not printed: the run ended at 5.000 s"),
              std::string::npos)
        << text;
    const std::string dump = out.str();
    const auto first = dump.find("== 1 ==\n");
    const auto second = dump.find("== 3.2 ==\n");
    ASSERT_NE(first, std::string::npos) << dump;
    ASSERT_NE(second, std::string::npos) << dump;
    EXPECT_LT(first, second);
    // Both searches start at the first dump. Landing on the same position means that the first
    // editor canvas listed there is the one marked off.
    EXPECT_EQ(dump.find("EditUsername [Canvas", first), dump.find("EditUsername [Canvas off]", first))
        << "the editor is closed at 1 s";
    EXPECT_NE(dump.find("[InputField", second), std::string::npos) << dump.substr(second);
    // The planted save of the year 2999 still sorts first, so index 0 would give the old data. The
    // save this run wrote is found by the name its log reports.
    std::string saved;
    for (const auto& [file, json] : SavesIn(data.Path()))
        if (text.find("Saved as '" + file + "'") != std::string::npos) saved = json;
    // "Zed!" loses the refused "!" and leaves "Zed"; Backspace then removes the "d", so the
    // default name, Player and five digits, ends in "Ze".
    const std::regex name(R"re("Username":"Player[0-9]{5}Ze")re");
    EXPECT_TRUE(std::regex_search(saved, name)) << "typed, one refused, one taken back\n" << saved;
}

TEST_F(ArenaHostTest, TheSameSeedRepeatsTheRun) {
    std::string logs[2];
    std::string saved[2];
    for (int i = 0; i < 2; ++i) {
        // A folder for each run instead of the fixture's: with a shared one the second run would
        // load the first one's save and take another course.
        testing_support::TempDir folder;
        std::string error;
        auto options = arena::ParseArenaOptions({"run", "--content", ARENA_CONTENT_DIR, "--seconds", "65",
                                                 "--seed", "7", "--data-dir", folder.Path().string()},
                                                error);
        ASSERT_TRUE(options) << error;
        std::ostringstream runLog, runOut;
        ASSERT_EQ(arena::RunArena(*options, runLog, runOut), 0) << runLog.str();
        // Save names and tick counts come from the real clock and are masked. Game times in the
        // log stay, so a shift in timing shows as a difference too.
        logs[i] = WithoutClock(runLog.str());
        const auto saves = SavesIn(folder.Path());
        ASSERT_EQ(saves.size(), 1u) << "the autosave after 60 s";
        saved[i] = WithoutClock(saves[0].second);
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(ArenaHostTest, AFirstRunsDeckSurvivesTheNextRunAndLosesOnlyAUnitTheContentDropped) {
    // The starting deck in its saved order. The text includes the closing bracket of the list, so
    // a fifth unit would fail the check as well.
    const std::string fresh =
        R"("_equippedUnits":{"_list":[{"_dataId":"UNIT.Swordsman"},{"_dataId":"UNIT.Archer"},)"
        R"({"_dataId":"UNIT.Knight"},{"_dataId":"UNIT.Mage"}]})";
    // No pause is given, so the run has to pass the autosave at 60 s to leave a save.
    ASSERT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--seconds", "70"}), 0) << log.str();
    auto saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 1u) << log.str();
    EXPECT_NE(saves[0].second.find(fresh), std::string::npos) << saves[0].second;
    const std::regex name(R"re("Username":"Player[0-9]{5}")re");
    std::smatch first;
    ASSERT_TRUE(std::regex_search(saves[0].second, first, name)) << saves[0].second;
    const std::string username = first[0].str();

    // The data folder is the same, so this run loads the first save. Its log is checked against
    // the old list before that list is read again; the other way round, index 0 would name the
    // file this run wrote.
    ASSERT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--seconds", "70"}), 0) << log.str();
    EXPECT_NE(log.str().find("Try loading '" + saves[0].first + "'..."), std::string::npos) << log.str();
    saves = SavesIn(data.Path());
    // A run adds a file and removes none: one save after the first run, two now and three after
    // the last.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NE(saves[0].second.find(fresh), std::string::npos) << saves[0].second;
    EXPECT_NE(saves[0].second.find(username), std::string::npos) << "the same player";

    // The same game without the Knight.
    std::filesystem::copy(ARENA_CONTENT_DIR, content.Path(), std::filesystem::copy_options::recursive);
    const auto scene = content.Path() / "Scenes" / "Main.json";
    std::string text;
    ASSERT_TRUE(engine::ReadWholeFile(scene, text));
    // The comma goes with the entry so that the array stays valid JSON, which needs another entry
    // after the Knight. The check below stops the test when the text is not there, rather than
    // running unchanged content.
    const std::string knight = "\"@Data/Units/Knight\",";
    ASSERT_NE(text.find(knight), std::string::npos);
    text.erase(text.find(knight), knight.size());
    ASSERT_TRUE(engine::WriteFileAtomically(scene, text));
    // The second run's save still names the Knight, so this run meets an id its content no longer
    // has.
    ASSERT_EQ(Run({"--content", content.Path().string(), "--seconds", "70"}), 0) << log.str();
    EXPECT_NE(log.str().find("GameResources \u25BA <color=orange>Data 'UNIT.Knight' not found.</color>"),
              std::string::npos)
        << log.str();
    EXPECT_NE(
        log.str().find("DataTable \u25BA <color=orange>Remove row invalid data id 'UNIT.Knight'</color>"),
        std::string::npos)
        << log.str();
    saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_NE(
        saves[0].second.find(
            R"("_list":[{"_dataId":"UNIT.Swordsman"},{"_dataId":"UNIT.Archer"},{"_dataId":"UNIT.Mage"}])"),
        std::string::npos)
        << "the equipped Knight is dropped as the deck fills its slots; no other cavalry unit is open yet\n"
        << saves[0].second;
}

TEST_F(ArenaHostTest, StopsAtTheFrameLimit) {
    // One frame is too short for the boot scene to move on, yet reaching the limit is a normal end
    // with exit code 0.
    EXPECT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--frames", "1"}), 0);
    EXPECT_EQ(log.str().find("Loading Start"), std::string::npos) << "the boot scene still waits";
}

TEST_F(ArenaHostTest, PressesWidgetsAsAFingerWould) {
    // A save from version 9.0.0 is newer than the application's 1.0.0, which makes the game show
    // the maintenance message.
    ASSERT_TRUE(engine::WriteFileAtomically(data.Path() / "profile_29991231235959999",
                                            engine::Gzip::Compress(R"({"Version":"9.0.0"})")));
    // Before the press the maintenance message is up.
    ASSERT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--seconds", "3", "--dump"}), 0) << log.str();
    EXPECT_NE(
        out.str().find("Message [Label \"The game is being updated. Please come back in a little while.\"]"),
        std::string::npos)
        << out.str();

    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "30", "--tap",
                    "GameUI/MessagePopup/Button@1", "--tap", "GameUI/Nothing@0.5", "--dump"});
    std::string text = log.str();
    // Exit code 3 is for missed taps; 1 stands for a run that failed and 2 for a bad command line,
    // as the table of cases further down shows.
    EXPECT_EQ(code, 3) << "a tap that missed\n" << text;
    EXPECT_NE(
        text.find("arena: error: --tap GameUI/Nothing@0.5 missed: No active object at \"GameUI/Nothing\""),
        std::string::npos)
        << "a bad path is an error, not the end of the run\n"
        << text;
    EXPECT_NE(text.find("Game \u25BA Profile version '9.0.0' is higher than application version '1.0.0'"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Tap GameUI/MessagePopup/Button"), std::string::npos) << text;
    // Log lines open with the game time, so no line at 30 s means the run was over before its
    // limit.
    EXPECT_EQ(text.find("[   30.000]"), std::string::npos) << "the press ends the run early\n" << text;
    EXPECT_NE(out.str().find("MessagePopup [Canvas] [CanvasGroup]\n"), std::string::npos)
        << "the press took the message off the open menus (the game quits while it fades out)\n"
        << out.str();
    // The planted file is still the only one after both runs, so meeting a newer save adds none of
    // the game's own.
    EXPECT_EQ(SavesIn(data.Path()).size(), 1u) << "nothing written";
}

TEST_F(ArenaHostTest, BadContentIsOneErrorAndAFailure) {
    std::filesystem::create_directories(content.Path() / "Scenes");
    // The temporary stream closes, and so flushes, at the end of the statement; the file is whole
    // before the run reads it.
    std::ofstream(content.Path() / "Scenes" / "Boot.json")
        << R"({"scene": {"objects": [{"components": [{"type": "Nope"}]}]}})";
    // The error names the file and then the path inside it down to the bad value, here the type of
    // the first object's first component.
    EXPECT_EQ(Run({"--content", content.Path().string()}), 1);
    EXPECT_NE(log.str().find("arena: error: " + (content.Path() / "Scenes" / "Boot.json").generic_string() +
                             ": scene.objects[0].components[0].type: unknown type"),
              std::string::npos)
        << "the file as it lies under --content\n"
        << log.str();
    EXPECT_EQ(Run({"--content", content.Path().string(), "--scene", "Missing"}), 1);
    EXPECT_NE(log.str().find("Scene \"Missing\" cannot be loaded"), std::string::npos) << log.str();
    EXPECT_EQ(Run({"--content", (content.Path() / "nowhere").string()}), 1);
    // Boot.json is still broken, yet the error expected now is the one in the settings, which name
    // the scene to start.
    std::ofstream(content.Path() / "ProjectSettings.json") << R"({"startScene": 3})";
    EXPECT_EQ(Run({"--content", content.Path().string()}), 1);
    EXPECT_NE(log.str().find((content.Path() / "ProjectSettings.json").generic_string() +
                             ": startScene: expected a text"),
              std::string::npos)
        << log.str();
}

TEST_F(ArenaHostTest, BadContentInTheSceneTheBootLoadsIsOneErrorAndAFailure) {
    std::filesystem::create_directories(content.Path() / "Scenes");
    // This boot scene is valid and loads Main itself, so the error comes from a scene load during
    // the run and not from the start scene.
    std::ofstream(content.Path() / "Scenes" / "Boot.json")
        << R"({"scene": {"objects": [{"components": [{"type": "BootSceneLoader", "fields": {"_scene": "Scenes/Main"}}]}]}})";
    std::ofstream(content.Path() / "Scenes" / "Main.json")
        << R"({"scene": {"objects": [{"name": "Game", "components": [{"type": "Gam"}]}]}})";
    EXPECT_EQ(Run({"--content", content.Path().string(), "--seconds", "5"}), 1);
    const std::string text = log.str();
    EXPECT_NE(text.find("\narena: error: " + (content.Path() / "Scenes" / "Main.json").generic_string() +
                        ": scene.objects[0].components[0].type: unknown type"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("[    1.000]"), std::string::npos) << "the run stops at once";
}

// The whole command as a script sees it: exit code, and what standard error says.
TEST_F(ArenaHostTest, ExitCodesAndErrorLines) {
    namespace fs = std::filesystem;
    fs::create_directories(content.Path() / "Scenes");
    std::ofstream(content.Path() / "Scenes" / "Boot.json") << R"({"scene": {"objects": []}})";
    const std::string own = content.Path().string();
    const std::string settings = (content.Path() / "ProjectSettings.json").generic_string();
    // A plain file where a folder is wanted, used both as the data folder itself and as a parent
    // that cannot hold a subfolder.
    std::ofstream(data.Path() / "plain-file") << "x";
    const std::string file = (data.Path() / "plain-file").string();
    const std::string dataDir = (data.Path() / "d").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string settingsText; // ProjectSettings.json of the test's own content, when not empty
        int code;
        std::string error; // a line of standard error, or its start
    };
    // In the syntax case, 2:17 is line and column: two spaces, the 12 characters of the quoted
    // key, a colon and a space fill columns 1 to 16, so the unquoted B stands at 17. Of the two
    // missed taps, one finds no object and the other, due at 99 s in a run of 1 s, never gets its
    // turn; both are reported and share one exit code.
    const Case cases[] = {
        {"unknown command", {"fly"}, "", 2, "arena: error: unknown command 'fly'\nTry 'arena --help'.\n"},
        {"bad option",
         {"run", "--turbo"},
         "",
         2,
         "arena: error: unknown option '--turbo'\nTry 'arena --help'.\n"},
        {"frame count too large", {"run", "--seconds", "inf"}, "", 2, "arena: error: option '--seconds'"},
        {"help", {"--help"}, "", 0, ""},
        {"data folder is a file",
         {"run", "--content", own, "--data-dir", file},
         "",
         1,
         "arena: error: the data folder '" + file + "' is not a folder"},
        {"data folder under a file",
         {"run", "--content", own, "--data-dir", file + "/sub"},
         "",
         1,
         "arena: error: the data folder '" + file + "/sub' cannot be created"},
        {"missed taps",
         {"run", "--content", ARENA_CONTENT_DIR, "--data-dir", dataDir, "--seconds", "1", "--tap",
          "Hud/Nope@0.5", "--tap", "Hud/Stop@99"},
         "",
         3,
         "arena: error: --tap Hud/Nope@0.5 missed: No active object at \"Hud/Nope\".\n"
         "arena: error: --tap Hud/Stop@99 missed: the run ended at 1.000 s\n"},
        {"settings syntax",
         {"run", "--content", own, "--data-dir", dataDir},
         "{\n  \"startScene\": Boot\n}",
         1,
         "arena: error: " + settings + ":2:17: JSON syntax error"},
        {"fixed step too small",
         {"run", "--content", own, "--data-dir", dataDir},
         R"({"fixedDeltaTime": 0.00001})",
         1,
         "arena: error: " + settings + ": fixedDeltaTime: expected seconds in [0.0001, 10], not 1e-05\n"},
        {"maximum delta below the fixed step",
         {"run", "--content", own, "--data-dir", dataDir},
         R"({"fixedDeltaTime": 0.02, "maximumDeltaTime": 0.01})",
         1,
         "arena: error: " + settings + ": maximumDeltaTime"},
        // Each of these three frames advances game time by the maximum delta, not by 3e2 years.
        {"huge frames",
         {"run", "--content", own, "--data-dir", dataDir, "--fps", "1e-10", "--frames", "3"},
         R"({"fixedDeltaTime": 0.0001})",
         0,
         ""},
    };
    for (const Case& c : cases) {
        // Takes away the last case's settings, so that a case with no settings text runs without
        // the file. Removing a file that is not there is no error.
        fs::remove(content.Path() / "ProjectSettings.json");
        if (!c.settingsText.empty()) std::ofstream(content.Path() / "ProjectSettings.json") << c.settingsText;
        std::ostringstream outText, errText;
        EXPECT_EQ(arena::ArenaMain(c.args, outText, errText), c.code) << c.name << "\n" << errText.str();
        // An empty expectation means no error line at all; other text in the stream is allowed.
        if (c.error.empty()) {
            EXPECT_EQ(errText.str().find("arena: error"), std::string::npos) << c.name << "\n"
                                                                             << errText.str();
        } else {
            EXPECT_NE(errText.str().find(c.error), std::string::npos) << c.name << "\n" << errText.str();
        }
    }
}

TEST_F(ArenaHostTest, ADataFolderThatTakesNoFilesIsRefused) {
    namespace fs = std::filesystem;
    fs::path locked = data.Path() / "locked";
    fs::create_directories(locked);
    // Read and execute stay, so the folder can still be listed and entered; creating files in it
    // is what gets refused.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes anywhere: then a folder no one can write to stands in.
    const bool writable = std::ofstream(locked / "probe").good();
    const std::string dir = writable ? "/proc" : locked.string();
    std::ostringstream outText, errText;
    // This is an expectation and not an assertion, so a failure does not end the test before the
    // permissions are restored below.
    EXPECT_EQ(arena::ArenaMain({"run", "--content", ARENA_CONTENT_DIR, "--data-dir", dir}, outText, errText),
              1);
    EXPECT_NE(errText.str().find("arena: error: the data folder '" + dir + "' is not writable"),
              std::string::npos)
        << errText.str();
    // Deleting entries from a folder needs write permission on it, so the owner gets it back at
    // the end.
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace

namespace {

// Four fingers at once open the testers' panel; four more close it again.
TEST_F(ArenaHostTest, FourFingersOpenAndCloseTheDebugPanel) {
    // Each dump comes half a second after its touch, which gives the panel time to open or close.
    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "3", "--fingers", "4@1", "--dump-at", "1.5",
                    "--fingers", "4@2", "--dump-at", "2.5"});
    EXPECT_EQ(code, 0) << log.str();
    const std::string dump = out.str();
    const auto open = dump.find("== 1.5 ==\n");
    const auto closed = dump.find("== 2.5 ==\n");
    ASSERT_NE(open, std::string::npos) << dump;
    ASSERT_NE(closed, std::string::npos) << dump;
    const std::string panel =
        "GameDebugPanel [Canvas order=30000 override]\n  MiniLog [Label \"\"]\n  Panel [Image";
    // The slice from the first heading up to the second keeps the later dump out of the search.
    EXPECT_NE(dump.substr(open, closed - open).find(panel), std::string::npos)
        << dump.substr(open, closed - open);
    EXPECT_EQ(dump.find(panel, closed), std::string::npos) << dump.substr(closed);
}

// Runs the whole command with play and the bundled content, and returns its exit code. ArenaMain
// takes standard output before standard error, the reverse of the order here, so log receives
// standard error. Both streams are cleared first and hold the latest call only.
int Play(std::vector<std::string> args, std::ostringstream& log, std::ostringstream& out) {
    args.insert(args.begin(), {"play", "--content", ARENA_CONTENT_DIR});
    log.str("");
    out.str("");
    return arena::ArenaMain(args, out, log);
}

} // namespace

TEST(ArenaPlayTest, TheSameSeedPlaysTheSameMatchesAndMoves) {
    std::string printed[2];
    for (std::string& text : printed) {
        std::ostringstream log, out;
        // No data folder is named, yet both rounds must print the same, so play may not carry
        // progress from one call to the next.
        ASSERT_EQ(Play({"--seed", "3", "--matches", "2", "--moves"}, log, out), 0) << log.str();
        text = out.str();
    }
    EXPECT_EQ(printed[0], printed[1]);
    // The summary line of one match; the second group is the level, which the loop collects. The
    // pattern must match the whole line, so a field added to the output has to be added here too.
    static const std::regex summary(
        R"(seed 3 match (\d) level (\S+) outcome (Victory|Defeat|Abort) round \d+ completion [0-9.]+ gems \d+ reached \d+ max-damage \d+ frames \d+)");
    std::istringstream lines(printed[0]);
    std::vector<std::string> levels;
    int moves = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, summary))
            levels.push_back(m[2]);
        else if (line.rfind("move ", 0) == 0)
            ++moves;
        else
            ADD_FAILURE() << line;
    }
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], "Training") << "a fresh profile starts in training";
    // Progress carries over between the matches of one call, so the second match has left
    // training.
    EXPECT_NE(levels[1], "Training");
    EXPECT_GT(moves, 0);
}

TEST(ArenaPlayTest, AScriptDecidesMovesAndAnUnknownTokenIsABadCommandLine) {
    testing_support::TempDir folder;
    const auto script = folder.Path() / "moves.txt";
    // The unknown token stands last, after two others, and still the command is refused with code
    // 2 and prints no output.
    std::ofstream(script) << "R L jump\n";
    std::ostringstream log, out;
    EXPECT_EQ(Play({"--script", script.string()}, log, out), 2);
    EXPECT_NE(log.str().find("unknown script token 'jump'"), std::string::npos) << log.str();
    EXPECT_EQ(out.str(), "");

    // Opening the file again empties it, so the script is now this one token.
    std::ofstream(script) << "surrender\n";
    ASSERT_EQ(Play({"--script", script.string(), "--json", "--moves"}, log, out), 0) << log.str();
    EXPECT_NE(out.str().find("move 1 "), std::string::npos) << out.str();
    std::istringstream lines(out.str());
    // Move lines come before the summary, so the last line is kept and parsed as the JSON object.
    std::string last;
    for (std::string line; std::getline(lines, line);)
        last = line;
    const engine::Json json = engine::Json::parse(last);
    // A surrender counts as Abort, not as Defeat, and without --seed the seed is 0.
    EXPECT_EQ(json["outcome"], "Abort");
    EXPECT_EQ(json["level"], "Training");
    EXPECT_EQ(json["seed"], 0);
}

TEST(ArenaOptionsTest, ReadsThePlayCommand) {
    auto options = Parse({"play", "--seed", "4", "--matches", "3", "--script", "s.txt", "--moves", "--json",
                          "--data-dir", "d"});
    EXPECT_EQ(options.command, ArenaOptions::Command::Play);
    EXPECT_EQ(options.seed, 4u);
    EXPECT_EQ(options.matches, 3);
    EXPECT_EQ(options.scriptFile, "s.txt");
    EXPECT_TRUE(options.moves);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_NE(ParseError({"play", "--matches", "0"}).find("--matches"), std::string::npos);
    // The run command takes --frames, but play refuses it: each command has its own set of
    // options.
    EXPECT_NE(ParseError({"play", "--frames", "3"}).find("--frames"), std::string::npos);
}

#include "app/arena/ArenaHost.h"

#include "app/arena/ArenaOptions.h"
#include "app/arena/ProjectSettings.h"
#include "engine/core/AtomicFile.h"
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
}

TEST(ArenaOptionsTest, RefusesBadCommandLines) {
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
        {{"run", "--resume", "1"}, "needs an earlier --pause"},
        {{"run", "--pause", "2", "--resume", "1"}, "needs an earlier --pause"},
    };
    for (const auto& [args, expected] : cases)
        EXPECT_NE(ParseError(args).find(expected), std::string::npos) << expected;
}

TEST(BundledContentTest, TheBuildInformationCarriesTheProjectsVersion) {
    std::string text;
    ASSERT_TRUE(engine::ReadWholeFile(std::filesystem::path(ARENA_CONTENT_DIR) / "BuildInfos.json", text));
    EXPECT_EQ(engine::Json::parse(text).at("Version"),
              arena::ProjectSettings::Load(ARENA_CONTENT_DIR).version);
}

class ArenaHostTest : public ::testing::Test {
protected:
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
        if (name.rfind("profile_", 0) != 0 || name.size() != 25) continue;
        std::string bytes;
        engine::ReadWholeFile(entry.path(), bytes);
        saves.emplace_back(name, engine::Gzip::Decompress(bytes, 1 << 20));
    }
    std::sort(saves.rbegin(), saves.rend());
    return saves;
}

// Wall-clock stamps (save names and dates) differ between runs; everything else must not.
std::string WithoutClock(std::string text) {
    static const std::regex stamp(R"(profile_[0-9]{17}|"Ticks":[0-9]+)");
    return std::regex_replace(text, stamp, "<clock>");
}

TEST_F(ArenaHostTest, AFirstRunGoesIntoTrainingAndAPauseSaves) {
    int code =
        Run({"--content", ARENA_CONTENT_DIR, "--seconds", "3", "--pause", "2", "--resume", "2.5", "--dump"});
    const std::string text = log.str();
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(out.str().find("Hud [Canvas order=10]\n  Title [Label \"Training\"]"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Meta [Canvas off]"), std::string::npos) << "the hub stays hidden";
    EXPECT_NE(text.find("Game \u25BA Application paused"), std::string::npos) << text;
    EXPECT_NE(text.find("Game \u25BA Application resumed"), std::string::npos) << text;
    const auto saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 1u) << text;
    EXPECT_NE(text.find("Saved as '" + saves[0].first + "'"), std::string::npos);
    EXPECT_NE(saves[0].second.find(R"("Version":"1.0.0","Player":{"GameLevelNumberReached":0,)"),
              std::string::npos)
        << saves[0].second;
}

TEST_F(ArenaHostTest, AReturningPlayerLandsOnTheHubsBattleTab) {
    ASSERT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--seconds", "1", "--pause", "0.5"}), 0) << log.str();
    auto saves = SavesIn(data.Path());
    ASSERT_EQ(saves.size(), 1u);
    std::string progress = saves[0].second;
    const std::string reached = R"("GameLevelNumberReached":0)";
    progress.replace(progress.find(reached), reached.size(), R"("GameLevelNumberReached":2)");
    ASSERT_TRUE(engine::WriteFileAtomically(data.Path() / "profile_29991231235959999",
                                            engine::Gzip::Compress(progress)));

    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "2", "--dump"});
    EXPECT_EQ(code, 0) << log.str();
    EXPECT_NE(log.str().find("Try loading 'profile_29991231235959999'..."), std::string::npos) << log.str();
    EXPECT_NE(
        out.str().find(
            "Meta [Canvas override] [CanvasGroup]\n  Content\n    Battle\n      Title [Label \"Battle\"]"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("Training"), std::string::npos);
}

TEST_F(ArenaHostTest, TheSameSeedRepeatsTheRun) {
    std::string logs[2];
    std::string saved[2];
    for (int i = 0; i < 2; ++i) {
        testing_support::TempDir folder;
        std::string error;
        auto options = arena::ParseArenaOptions({"run", "--content", ARENA_CONTENT_DIR, "--seconds", "65",
                                                 "--seed", "7", "--data-dir", folder.Path().string()},
                                                error);
        ASSERT_TRUE(options) << error;
        std::ostringstream runLog, runOut;
        ASSERT_EQ(arena::RunArena(*options, runLog, runOut), 0) << runLog.str();
        logs[i] = WithoutClock(runLog.str());
        const auto saves = SavesIn(folder.Path());
        ASSERT_EQ(saves.size(), 1u) << "the autosave after 60 s";
        saved[i] = WithoutClock(saves[0].second);
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(saved[0], saved[1]);
}

TEST_F(ArenaHostTest, StopsAtTheFrameLimit) {
    EXPECT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--frames", "1"}), 0);
    EXPECT_EQ(log.str().find("Loading Start"), std::string::npos) << "the boot scene still waits";
}

TEST_F(ArenaHostTest, PressesWidgetsAsAFingerWould) {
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
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("Cannot tap GameUI/Nothing"), std::string::npos)
        << "a bad path is an error, not the end\n"
        << text;
    EXPECT_NE(text.find("Game \u25BA Profile version '9.0.0' is higher than application version '1.0.0'"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Tap GameUI/MessagePopup/Button"), std::string::npos) << text;
    EXPECT_EQ(text.find("[   30.000]"), std::string::npos) << "the press ends the run early\n" << text;
    EXPECT_NE(out.str().find("MessagePopup [Canvas] [CanvasGroup]\n"), std::string::npos)
        << "the press took the message off the open menus (the game quits while it fades out)\n"
        << out.str();
    EXPECT_EQ(SavesIn(data.Path()).size(), 1u) << "nothing written";
}

TEST_F(ArenaHostTest, BadContentIsOneErrorAndAFailure) {
    std::filesystem::create_directories(content.Path() / "Scenes");
    std::ofstream(content.Path() / "Scenes" / "Boot.json")
        << R"({"scene": {"objects": [{"components": [{"type": "Nope"}]}]}})";
    EXPECT_EQ(Run({"--content", content.Path().string()}), 1);
    EXPECT_NE(
        log.str().find(
            "arena: error: content/Scenes/Boot.json: scene.objects[0].components[0].type: unknown type"),
        std::string::npos)
        << log.str();
    EXPECT_EQ(Run({"--content", content.Path().string(), "--scene", "Missing"}), 1);
    EXPECT_NE(log.str().find("Scene \"Missing\" cannot be loaded"), std::string::npos) << log.str();
    EXPECT_EQ(Run({"--content", (content.Path() / "nowhere").string()}), 1);
    std::ofstream(content.Path() / "ProjectSettings.json") << R"({"startScene": 3})";
    EXPECT_EQ(Run({"--content", content.Path().string()}), 1);
    EXPECT_NE(log.str().find("content/ProjectSettings.json: startScene: expected a text"), std::string::npos)
        << log.str();
}

TEST_F(ArenaHostTest, BadContentInTheSceneTheBootLoadsIsOneErrorAndAFailure) {
    std::filesystem::create_directories(content.Path() / "Scenes");
    std::ofstream(content.Path() / "Scenes" / "Boot.json")
        << R"({"scene": {"objects": [{"components": [{"type": "BootSceneLoader", "fields": {"_scene": "Scenes/Main"}}]}]}})";
    std::ofstream(content.Path() / "Scenes" / "Main.json")
        << R"({"scene": {"objects": [{"name": "Game", "components": [{"type": "Gam"}]}]}})";
    EXPECT_EQ(Run({"--content", content.Path().string(), "--seconds", "5"}), 1);
    const std::string text = log.str();
    EXPECT_NE(
        text.find(
            "\narena: error: content/Scenes/Main.json: scene.objects[0].components[0].type: unknown type"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("[    1.000]"), std::string::npos) << "the run stops at once";
}

} // namespace

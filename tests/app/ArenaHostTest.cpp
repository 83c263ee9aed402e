#include "app/arena/ArenaHost.h"

#include "app/arena/ArenaOptions.h"
#include "support/EngineTest.h"

#include <fstream>
#include <gtest/gtest.h>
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
    };
    for (const auto& [args, expected] : cases)
        EXPECT_NE(ParseError(args).find(expected), std::string::npos) << expected;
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

TEST_F(ArenaHostTest, RunsTheDemoSceneToItsEnd) {
    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "30"});
    std::string text = log.str();
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("Spawner ready: 3 copies of Mover"), std::string::npos) << text;
    EXPECT_NE(text.find("Spawned Mover 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Mover 1 starts; its marker is Marker under Mover 1"), std::string::npos)
        << "each copy's marker is its own child\n"
        << text;
    EXPECT_NE(text.find("Mover 3 ends at"), std::string::npos) << text;
    EXPECT_NE(text.find("Demo complete"), std::string::npos) << text;
}

TEST_F(ArenaHostTest, StopsAtTheFrameLimit) {
    EXPECT_EQ(Run({"--content", ARENA_CONTENT_DIR, "--frames", "5"}), 0);
    EXPECT_EQ(log.str().find("Demo complete"), std::string::npos);
}

TEST_F(ArenaHostTest, PressesWidgetsAndPrintsTheScreen) {
    int code = Run({"--content", ARENA_CONTENT_DIR, "--seconds", "30", "--tap", "Hud/Stop@1.1", "--tap",
                    "Hud/Nothing@0.5", "--dump"});
    std::string text = log.str();
    EXPECT_EQ(code, 0) << text;
    EXPECT_NE(text.find("Cannot tap Hud/Nothing"), std::string::npos)
        << "a bad path is an error, not the end\n"
        << text;
    EXPECT_NE(text.find("Demo stopped by the player"), std::string::npos) << text;
    EXPECT_EQ(text.find("Demo complete"), std::string::npos) << "the press ends the run early\n" << text;
    EXPECT_NE(out.str().find("Count [Label \"Spawned 3\"]"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Stop [Image] [Button]"), std::string::npos) << out.str();
}

TEST_F(ArenaHostTest, BadContentIsOneErrorAndAFailure) {
    std::filesystem::create_directories(content.Path() / "Scenes");
    std::ofstream(content.Path() / "Scenes" / "Demo.json")
        << R"({"scene": {"objects": [{"components": [{"type": "Nope"}]}]}})";
    EXPECT_EQ(Run({"--content", content.Path().string()}), 1);
    EXPECT_NE(
        log.str().find(
            "arena: error: content/Scenes/Demo.json: scene.objects[0].components[0].type: unknown type"),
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

} // namespace

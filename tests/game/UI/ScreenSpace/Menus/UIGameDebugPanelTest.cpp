/*
 * Calls the debug panel's actions as plain methods on the running hub and checks what they change:
 * the frame rate cap, gems, the network simulator, the console, the mini log, saves and settings.
 * The panel is the live one of the main scene, so its effects land on the same game state the
 * tests read back. The phone fixture changes just the platform, which decides whether the console
 * may open. The last test feeds raw touches instead, since a four-finger gesture toggles the
 * panel.
 */
#include "game/UI/ScreenSpace/Menus/UIGameDebugPanel.h"

#include "../../../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/LogConsole.h"
#include "engine/platform/NetworkSimulator.h"
#include "engine/storage/SaveFiles.h"
#include "game/Game.h"
#include "game/GameProfile/GameProfile.h"
#include "game/Player/GamePlayer.h"

#include <gtest/gtest.h>
#include <regex>

namespace ui_game_debug_panel_test {

using game::UIGameDebugPanel;

class UIGameDebugPanelTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        panel = UIGameDebugPanel::Current();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it.
        ASSERT_NE(panel, nullptr) << "the main scene has the live panel";
    }
    UIGameDebugPanel* panel = nullptr;
};

TEST_F(UIGameDebugPanelTest, TheFrameRateCapCyclesAndItsLabelFollows) {
    EXPECT_EQ(UIGameDebugPanel::NextMaxFPS(-1), 20);
    // From -1, a value outside the cycle, the first press gives 20; the sixth gives 20 again,
    // after 300 and 10, which shows the wrap and that -1 is not part of the round.
    const int expected[] = {20, 30, 45, 300, 10, 20};
    engine::Application::SetTargetFrameRate(-1);
    for (int fps : expected) {
        panel->ToggleMaxFPS();
        EXPECT_EQ(engine::Application::TargetFrameRate(), fps);
        EXPECT_EQ(panel->GetToggleMaxFPSName(), "MAX FPS: " + std::to_string(fps));
    }
}

TEST_F(UIGameDebugPanelTest, MatchCheatsWithoutALevelDoNothingAndGemsAreAdded) {
    game::GamePlayer* player = TheGame()->Player();
    const int gems = player->GemCurrency();
    const int reached = player->GameLevelNumberReached();
    panel->Add10Coins();
    panel->Add100Coins();
    panel->ShowPerks();
    panel->Win();
    panel->WinFast();
    panel->SkipTraining();
    Step(3);
    EXPECT_EQ(player->GameLevelNumberReached(), reached);
    panel->Add1000Gems();
    EXPECT_EQ(player->GemCurrency(), gems + 1000);
}

TEST_F(UIGameDebugPanelTest, TheNetworkSimulatorTakesPresetsCutsAndLag) {
    engine::NetworkSimulator* simulator = panel->NetworkSimulator();
    ASSERT_NE(simulator, nullptr);
    const auto& presets = engine::NetworkSimulator::Presets();
    ASSERT_GE(presets.size(), 2u);
    EXPECT_EQ(panel->GetSetNetworkPresetName(), "Current Network: " + presets[0].name);
    panel->SetNetworkPreset();
    EXPECT_EQ(simulator->CurrentPresetIndex(), 1) << "the first press picks the second preset";
    EXPECT_EQ(panel->GetSetNetworkPresetName(), "Current Network: " + presets[1].name);
    // As many presses as there are presets make one full round: with four, the index goes 1, 2, 3,
    // 0, 1.
    for (std::size_t i = 0; i < presets.size(); ++i)
        panel->SetNetworkPreset();
    EXPECT_EQ(simulator->CurrentPresetIndex(), 1) << "wraps around";
    panel->DisconnectNetwork();
    EXPECT_TRUE(simulator->IsDisconnected());
    panel->ReconnectNetwork();
    EXPECT_FALSE(simulator->IsDisconnected());
    panel->TriggerNetworkLag5S();
    EXPECT_TRUE(simulator->IsLagging());
    EXPECT_EQ(simulator->Calls().back(), "LagSpike(5)");
}

TEST_F(UIGameDebugPanelTest, TheConsoleIsRefusedOffPhonesAndTheMiniLogKeepsTimedLines) {
    panel->ShowConsole();
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "In-game console not supported on LinuxPlayer, only on Android and iOS"));
    ASSERT_NE(panel->InGameConsole(), nullptr) << "made from its template at creation";
    EXPECT_EQ(panel->InGameConsole()->sceneObject()->Name(), "InGameConsole");
    EXPECT_FALSE(panel->InGameConsole()->IsOpen());

    UIGameDebugPanel::Log("first");
    UIGameDebugPanel::Log("second");
    // The time of day varies, so its digits are matched by shape; regex_match has to cover the
    // whole text, which also fixes the order and rules out further lines.
    const std::regex line(
        R"(<color=#AACCFF>\d\d:\d\d:\d\d:</color> first\n<color=#AACCFF>\d\d:\d\d:\d\d:</color> second\n)");
    EXPECT_TRUE(std::regex_match(panel->MiniLog(), line)) << panel->MiniLog();
    UIGameDebugPanel::ClearLog();
    EXPECT_EQ(panel->MiniLog(), "");
}

TEST_F(UIGameDebugPanelTest, ASaveReplacementWritesTheNewProfileBeforeClearingAnything) {
    engine::Preferences::SetInt("Setting.Test", 7);
    const auto before = game_testing::SaveNames();
    ASSERT_FALSE(before.empty());

    // A failed write: the saves and the settings stay, the game keeps running.
    engine::SaveFiles::SetWriter([](const std::filesystem::path&, std::string_view, std::string* error) {
        *error = "No space left on device";
        return false;
    });
    // The write fails, so nothing that depends on it may follow: the settings are cleared and the
    // quit requested once the new profile has been written.
    panel->LoadSaveGold();
    engine::SaveFiles::SetWriter(nullptr);
    EXPECT_EQ(game_testing::SaveNames(), before);
    EXPECT_EQ(engine::Preferences::GetInt("Setting.Test"), 7);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(Logged(engine::LogType::Error, "could not be written"));

    panel->LoadSaveGold();
    const auto after = game_testing::SaveNames();
    // One more file than before: the new profile is added beside the old saves, and the names come
    // newest first.
    ASSERT_EQ(after.size(), before.size() + 1);
    const std::string newest = game_testing::ReadSave(game::GameProfile::DirectoryPath() / after.front());
    // The word boundary keeps 90 or 95 from passing as 9.
    EXPECT_TRUE(std::regex_search(newest, std::regex(R"("GameLevelNumberReached"\s*:\s*9\b)"))) << newest;
    EXPECT_NE(newest.find(engine::Application::Version()), std::string::npos);
    EXPECT_FALSE(engine::Preferences::HasKey("Setting.Test"));
    Step(2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

class UIGameDebugPanelOnAPhoneTest : public UIGameDebugPanelTest {
protected:
    // Android is one of the two platforms the refusal names, so the same ShowConsole call opens
    // the console here.
    void Configure(engine::EngineSettings& settings) override {
        settings.platform = engine::RuntimePlatform::Android;
    }
};

TEST_F(UIGameDebugPanelOnAPhoneTest, TheConsoleOpensAndKeepsTheLog) {
    panel->Show();
    panel->ShowConsole();
    ASSERT_TRUE(panel->InGameConsole()->IsOpen());
    engine::Debug::Log("hello console");
    EXPECT_EQ(panel->InGameConsole()->Lines().back(), "Log: hello console");
}

} // namespace ui_game_debug_panel_test

namespace ui_game_debug_panel_test {

TEST_F(UIGameDebugPanelTest, FourFingersOpenAndCloseThePanel) {
    engine::SceneObject* root = engine::SceneObject::Find("GameDebugPanel");
    ASSERT_NE(root, nullptr);
    // Puts fingers 100 to 103 down at x 100, 200, 300 and 400, moves them through y 510, 511 and
    // 512, then lifts them. All four are down before the first one lifts, and no frame is stepped
    // in between, so the Step after the call handles the whole gesture.
    auto fingers = [] {
        for (int f = 0; f < 4; ++f)
            engine::Input::TouchDown(100 + f, engine::Vector2(100.f * float(f + 1), 500.f));
        for (int i = 0; i < 3; ++i) {
            for (int f = 0; f < 4; ++f)
                engine::Input::TouchMove(100 + f, engine::Vector2(100.f * float(f + 1), 510.f + float(i)));
        }
        for (int f = 0; f < 4; ++f)
            engine::Input::TouchUp(100 + f);
    };
    fingers();
    Step(3);
    // Looked up through the root's transform, because the last check needs the child while it is
    // inactive and SceneObject::Find gives nothing for inactive objects.
    ASSERT_NE(root->transform()->Find("Panel"), nullptr);
    EXPECT_TRUE(root->transform()->Find("Panel")->sceneObject()->ActiveSelf());
    fingers();
    Step(3);
    EXPECT_FALSE(root->transform()->Find("Panel")->sceneObject()->ActiveSelf());
}

} // namespace ui_game_debug_panel_test

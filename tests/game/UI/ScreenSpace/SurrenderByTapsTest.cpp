/*
 * Plays one session through the interface: from the hub into a level, out again by the surrender
 * button in the HUD, through the defeat screen and back to the hub, then reads the profile that
 * was saved. Loads and introductions take an unknown number of frames, so the test polls a
 * condition frame by frame up to a time limit. What is on screen is checked as text, by searching
 * the interface dump for fragments of its lines. Each stage starts from the screen the one before
 * it left, so the stages cannot be reordered.
 */
#include "../../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIDump.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameProfile/GameProfile.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace surrender_by_taps_test {

using Level = game::GameLevelOf<game::ArenaLevel>;

constexpr float Frame = 1.f / 30.f;
constexpr const char* BattleButton = "GameUI/Meta/Content/Panels/Battle/BattleButton";

// A returning player, whose training is done, driven by taps only and read through the screen
// dump and the save files.
class SurrenderByTapsTest : public game_testing::GameTest {
protected:
    // Steps until the button at `path` is on screen (every canvas above it enabled, the fade
    // clear) and takes a tap.
    bool WaitForButton(const std::string& path, float maxSeconds) {
        // The object is looked up again on each poll, because it may not exist until a load has
        // finished.
        return WaitFor(
            [&] {
                engine::SceneObject* object = engine::UIDriver::Find(path);
                const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
                // The null test comes first, so GameUI::Instance() is not used until something was
                // found at the path. Any fade left over the screen, however faint, counts as not
                // ready.
                if (!button || !button->IsInteractable() ||
                    game::GameUI::Instance()->FadeScreenColor().a > 0.f)
                    return false;
                // The walk starts at the button's own object and goes up to the root, since one
                // disabled canvas on the way is enough to hide it.
                for (engine::Transform* t = object->transform(); t; t = t->Parent())
                    if (const auto* canvas = t->sceneObject()->GetComponent<engine::Canvas>();
                        canvas && !canvas->Enabled())
                        return false;
                return true;
            },
            maxSeconds);
    }
    bool WaitFor(const std::function<bool()>& done, float maxSeconds) {
        // The condition is tested before each step, so one that already holds costs no frame. A
        // limit of 10 s allows about 300 steps of 1/30 s.
        for (float t = 0; t < maxSeconds; t += Frame) {
            if (done()) return true;
            Step(1, Frame);
        }
        // The last step of the loop has not been tested yet, so it gets one more look.
        return done();
    }
    void TapAndSettle(const std::string& path) {
        engine::UIDriver::Tap(path);
        StepSeconds(0.5f, Frame);
    }
    static bool Has(const std::string& dump, const std::string& line) {
        return dump.find(line) != std::string::npos;
    }
};

TEST_F(SurrenderByTapsTest, AStageSurrenderedFromTheHudShowsTheDefeatAndTapsBackToTheHub) {
    StartOnTheHub();
    ASSERT_TRUE(WaitForButton(BattleButton, 10.f));
    TapAndSettle(BattleButton);
    ASSERT_TRUE(WaitFor([] { return Level::HasCurrent(); }, 10.f)) << "the battle button loads the due level";
    EXPECT_EQ(Level::Current()->sceneObject()->Name(), "1.2");
    // Under way: the introduction is over and the first card is dealt.
    ASSERT_TRUE(WaitFor(
        [] {
            game::PlayerBoard* board = Level::Current()->GetPlayerBoard();
            return Level::Current()->State() == game::ArenaLevel::StateType::Battle && board->CurrentCard() &&
                   !board->Animating();
        },
        30.f));
    ASSERT_TRUE(WaitForButton("GameUI/HUD/Top/Surrender", 5.f)) << engine::DumpUI();
    const std::string hud = engine::DumpUI();
    EXPECT_TRUE(Has(hud, "Value [Label \"1 / 8\"]")) << hud;

    TapAndSettle("GameUI/HUD/Top/Surrender");
    const std::string dialog = engine::DumpUI();
    ASSERT_TRUE(Has(dialog, "Yes [Image] [Button]")) << dialog;
    TapAndSettle("GameUI/Surrender/Panel/Yes");
    const std::string shown = engine::DumpUI(game::GameUI::Instance()->ArenaLevelEnd()->sceneObject());
    // The two leading spaces and the bracket pin the whole object name: a longer name that merely
    // ends in Lose does not match.
    EXPECT_TRUE(Has(shown, "  Lose [")) << shown;
    EXPECT_FALSE(Has(shown, "  Win [")) << shown;
    EXPECT_FALSE(Has(shown, "  Trophy [Image] ")) << "no trophy for a defeat\n" << shown;

    // Tapped before it is live, the result stays; from 5 s it takes the tap.
    TapAndSettle("GameUI/ArenaLevelEnd/Panel/Tap");
    // This tap came about half a second after the surrender was confirmed, well short of the 5 s.
    EXPECT_TRUE(Level::HasCurrent());
    ASSERT_TRUE(WaitForButton("GameUI/ArenaLevelEnd/Panel/Tap", 6.f));
    const std::string result = engine::DumpUI(game::GameUI::Instance()->ArenaLevelEnd()->sceneObject());
    EXPECT_TRUE(Has(result, "Rewards [")) << result;
    EXPECT_TRUE(Has(result, "Value [Label \"0\"")) << "an abort in round 1 earns nothing\n" << result;
    TapAndSettle("GameUI/ArenaLevelEnd/Panel/Tap");
    ASSERT_TRUE(WaitForButton(BattleButton, 10.f)) << "back on the hub";
    EXPECT_FALSE(Level::HasCurrent());
    EXPECT_FALSE(Has(engine::DumpUI(), "Surrender [Image]")) << "the HUD is hidden on the hub";

    // The profile as saved when the application is sent to the background: no level gained.
    engine->SetPaused(true);
    // The save files are read after one more step taken with the application paused.
    Step();
    const auto names = game_testing::SaveNames();
    ASSERT_FALSE(names.empty());
    const std::string save = game_testing::ReadSave(game::GameProfile::DirectoryPath() / names.front());
    EXPECT_TRUE(Has(save, "\"GameLevelNumberReached\":2")) << save;
}

} // namespace surrender_by_taps_test

#include "game/UI/GameUI.h"

#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"

#include <gtest/gtest.h>

namespace game_ui_test {

using game::GameUI;
using game_testing::ProfileJson;
using game_testing::WriteSave;

class GameUITest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteSave(dataDir, "profile_20260101000000000", ProfileJson("1.0.0", 2), 100);
        StartMain();
        StepSeconds(1.5f);
        ui = GameUI::Instance();
        ASSERT_EQ(ui->FadeScreenCount(), 0);
    }
    float Alpha() const { return ui->FadeScreenColor().a; }
    bool Blocking() const {
        return engine::SceneObject::Find("GameUI/Fade")->GetComponent<engine::GraphicRaycaster>()->Enabled();
    }
    bool Spinning() const { return ui->LoadingSpinner()->Enabled(); }

    GameUI* ui = nullptr;
};

TEST_F(GameUITest, OnlyTheFirstFadeInAndTheLastFadeOutTakeEffect) {
    EXPECT_TRUE(ui->FadeScreen(true, 0.3f, true).IsValid());
    EXPECT_FALSE(ui->FadeScreen(true, 0.3f, true).IsValid()) << "the screen is already going black";
    EXPECT_TRUE(Spinning());
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(ui->FadeScreen(false, 0.3f, false).IsValid());
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f) << "another fade-in still holds the screen";
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(ui->FadeScreen(false, 0.3f, false).IsValid());
    EXPECT_FALSE(Spinning()) << "the spinner goes as the last fade-out starts";
    EXPECT_TRUE(Blocking());
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(Blocking());
}

TEST_F(GameUITest, AFadeInDuringAFadeOutTakesOverAndKeepsTheBlocker) {
    ui->FadeScreen(true, 0, false);
    EXPECT_EQ(Alpha(), 1.f) << "a duration of 0 or less is instant";
    ui->FadeScreen(false, 0.3f, false);
    StepSeconds(0.15f);
    const float midway = Alpha();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.f);
    ui->FadeScreen(true, 0.3f, false);
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Blocking()) << "the killed fade-out never switched the blocker off";
    ui->SetFadeScreenColor(engine::Color(1, 0, 0, 1));
    ui->FadeScreen(false, 0, false);
    EXPECT_EQ(ui->FadeScreenColor(), engine::Color(0, 0, 0, 0)) << "always to and from black";
    EXPECT_FALSE(ui->FadeScreen(false, 0.3f, false).IsValid());
    EXPECT_EQ(ui->FadeScreenCount(), -1) << "an unbalanced fade-out is not guarded";
}

TEST_F(GameUITest, APopupMayShowOnlyWhileALevelIsLoaded) {
    EXPECT_FALSE(GameUI::CanShowPopup()) << "the hub holds no level";
    TheGame()->LoadDefaultLevel();
    StepSeconds(0.5f);
    EXPECT_TRUE(GameUI::CanShowPopup());
}

TEST_F(GameUITest, TheMessagePopupShowsItsTextsAndHidesWithItsButton) {
    auto* popup = ui->MessagePopup();
    int hidden = 0;
    popup->Hidden().Subscribe([&](orvane::ICanvas*) { ++hidden; });
    popup->Show();
    EXPECT_FALSE(popup->IsShown()) << "shown only with its texts";
    popup->Show("Hello", "Go");
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(Logged(engine::LogType::Log, ">> Hello + Go"));
    engine::UIDriver::Tap("GameUI/MessagePopup/Button");
    Step(3);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(hidden, 1);
}

TEST_F(GameUITest, TheErrorPopupListsWhatIsKnownAboveTheError) {
    auto* popup = engine::Object::Instantiate(game::GameResources::Instance()->ErrorPopup(), ui->transform());
    const auto label = [&] {
        return popup->sceneObject()
            ->transform()
            ->Find("Message")
            ->sceneObject()
            ->GetComponent<engine::Label>()
            ->Text();
    };
    const std::string notice =
        "An error occurred, please report it.\n\n<u>Caution:</u> Do not reinstall to preserve "
        "your progress.\n Wait for updates.\n\n<s>" +
        std::string(22, ' ') + "\u200E</s>\n\n";
    popup->Show(engine::IOException("disk gone"), std::nullopt);
    EXPECT_EQ(label(), notice + "<align=left><color=#E36059>IOException: disk gone");
    EXPECT_EQ(popup->ErrorMessage(), "IOException: disk gone");
    popup->Show(engine::IOException("disk gone"),
                std::vector<std::string>{"AppVersion: 1.0.0", "Version: 0.9"});
    EXPECT_EQ(label(), notice + "<nobr>AppVersion: 1.0.0</nobr> | <nobr>Version: 0.9</nobr>\n\n" +
                           "<align=left><color=#E36059>IOException: disk gone");
    EXPECT_EQ(popup->ErrorMessage(), "AppVersion: 1.0.0 | Version: 0.9\n\nIOException: disk gone");
}

} // namespace game_ui_test

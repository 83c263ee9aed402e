/*
 * Drives the root of the game's user interface in the real main scene and checks the rules shared
 * by its screens. Fades are counted, so nested requests must balance before the screen clears.
 * Popups are held back while the hub, cinematic mode, a guide, an advert or another popup is in
 * the way. Input goes through simulated taps that must hit the topmost element, and time is
 * advanced by hand, so each wait is chosen to land before or after a known moment.
 */
#include "game/UI/GameUI.h"

#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/LanguageSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"
#include "game/UI/ScreenSpace/Menus/UIFakeAd.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"
#include "game/UI/TutorialGuides/TutorialGuide.h"
#include "game/UI/WorldSpace/UIHitResult.h"
#include "orvane/Pooling/Pool.h"
#include "services/Ads/Ads.h"
#include "services/Localization/LocalizationUtils.h"

#include <gtest/gtest.h>

namespace game_ui_test {

using game::GameUI;

// The main scene of a returning player, past its first screen: the hub is open.
class GameUITest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        ui = GameUI::Instance();
        // The tests reason about fades from a balanced count, so a fade left over from start-up
        // stops the fixture here.
        ASSERT_EQ(ui->FadeScreenCount(), 0);
    }
    float Alpha() const { return ui->FadeScreenColor().a; }
    // The raycaster on the fade's canvas is what swallows taps, so its enabled state tells whether
    // input is blocked, whatever the alpha is.
    bool Blocking() const {
        return engine::SceneObject::Find("GameUI/Fade")->GetComponent<engine::GraphicRaycaster>()->Enabled();
    }
    bool Spinning() const { return ui->LoadingSpinner()->Enabled(); }
    // Opens the training level behind the hub, then closes the hub: a match on screen.
    void EnterMatch() {
        TheGame()->LoadDefaultLevel();
        // The level is loaded first, so that a match is already there when the hub goes away and
        // the HUD can appear.
        ui->Meta()->Hide();
        StepSeconds(0.5f);
    }

    GameUI* ui = nullptr;
};

// Lets a test stand for a running guide.
struct RunningGuide : game::TutorialGuide {
    // The running flag is static and belongs to no single guide, so a test that sets it has to
    // clear it again.
    static void Set(bool running) { SetIsRunning(running); }
};

TEST_F(GameUITest, OnlyTheFirstFadeInAndTheLastFadeOutTakeEffect) {
    // The returned handle is valid only when a call really starts a fade. The count here goes 0 to
    // 1 (starts), 1 to 2 (nothing), 2 to 1 (nothing) and 1 to 0 (starts).
    EXPECT_TRUE(ui->FadeScreen(true, 0.3f, true).IsValid());
    EXPECT_FALSE(ui->FadeScreen(true, 0.3f, true).IsValid()) << "the screen is already going black";
    EXPECT_TRUE(Spinning());
    // Slightly longer than the 0.3 s fade, so that the end value is reached exactly.
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(ui->FadeScreen(false, 0.3f, false).IsValid());
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f) << "another fade-in still holds the screen";
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(ui->FadeScreen(false, 0.3f, false).IsValid());
    EXPECT_FALSE(Spinning()) << "the spinner goes as the last fade-out starts";
    // The blocker outlives the spinner: it stays on until the fade-out has finished, so no tap
    // slips through a half-clear screen.
    EXPECT_TRUE(Blocking());
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(Blocking());
}

TEST_F(GameUITest, AFadeInDuringAFadeOutTakesOverAndKeepsTheBlocker) {
    ui->FadeScreen(true, 0, false);
    EXPECT_EQ(Alpha(), 1.f) << "a duration of 0 or less is instant";
    ui->FadeScreen(false, 0.3f, false);
    // Half of the 0.3 s fade-out, which leaves the alpha strictly between its ends.
    StepSeconds(0.15f);
    const float midway = Alpha();
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.f);
    ui->FadeScreen(true, 0.3f, false);
    // The interrupted fade-out had 0.15 s left, so this wait also passes the moment at which it
    // would have switched the blocker off.
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Blocking()) << "the killed fade-out never switched the blocker off";
    // Red is set while the screen is opaque; the instant fade-out must discard it and end at
    // transparent black.
    ui->SetFadeScreenColor(engine::Color(1, 0, 0, 1));
    ui->FadeScreen(false, 0, false);
    EXPECT_EQ(ui->FadeScreenColor(), engine::Color(0, 0, 0, 0)) << "always to and from black";
    // The count is already 0, so this call takes it to -1. That is not the step from 1 to 0, and
    // no fade starts.
    EXPECT_FALSE(ui->FadeScreen(false, 0.3f, false).IsValid());
    EXPECT_EQ(ui->FadeScreenCount(), -1) << "an unbalanced fade-out is not guarded";
}

TEST_F(GameUITest, TheRootPreloadsItsHitLabelsAndHoldsEveryScreenOfTheScene) {
    ASSERT_NE(ui->HitResultOriginal(), nullptr);
    // The pool is asked by the original object, which acts as the key to its idle copies.
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(ui->HitResultOriginal()), 20u);
    EXPECT_NE(ui->HUD(), nullptr);
    EXPECT_NE(ui->FakeAd(), nullptr);
    EXPECT_NE(ui->AppRatingRequestPopup(), nullptr);
    EXPECT_NE(ui->LoadingBar(), nullptr);
    EXPECT_NE(ui->WorldSpaceTransform(), nullptr);
    EXPECT_EQ(ui->PoolableImageTransform()->sceneObject()->Name(), "PoolableImages");
    EXPECT_EQ(ui->ScreenSpaceTransform()->sceneObject()->Name(), "ScreenSpace");
}

TEST_F(GameUITest, ATapThroughTheFadeOrOnAHiddenScreenReachesNothing) {
    int clicks = 0;
    // The listener sits on the button itself, so it would count a click even if the popup ignored
    // it.
    engine::SceneObject::Find("GameUI/MessagePopup/Button")
        ->GetComponent<engine::Button>()
        ->OnClick()
        .AddListener([&] { ++clicks; });
    // The popup has not been shown yet, so the tap finds no target and the driver logs a warning.
    engine::UIDriver::Tap("GameUI/MessagePopup/Button");
    Step(3);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Tap GameUI/MessagePopup/Button landed on nothing"))
        << AllLogs();

    ui->MessagePopup()->Show("Hello", "Go");
    StepSeconds(0.5f);
    // The instant fade puts an opaque, blocking image over the open popup, and the same tap now
    // lands on that image.
    ui->FadeScreen(true, 0, false);
    engine::UIDriver::Tap("GameUI/MessagePopup/Button");
    Step(3);
    EXPECT_TRUE(
        Logged(engine::LogType::Warning, "Tap GameUI/MessagePopup/Button landed on GameUI/Fade/Image"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui->MessagePopup()->Enabled());
}

TEST_F(GameUITest, APopupMayShowOnlyOverAMatchWithNothingElseGoingOn) {
    EXPECT_FALSE(GameUI::CanShowPopup()) << "the hub hides the HUD";
    // Each obstacle below is removed before the next is added, so every refusal has a single
    // cause.
    TheGame()->LoadDefaultLevel();
    StepSeconds(0.5f);
    EXPECT_FALSE(GameUI::CanShowPopup()) << "a level behind the hub";
    ui->Meta()->Hide();
    EXPECT_TRUE(ui->HUD()->Enabled());
    EXPECT_TRUE(GameUI::CanShowPopup());

    ui->SetCinematicMode(true, true);
    EXPECT_FALSE(GameUI::CanShowPopup()) << "cinematic mode";
    ui->SetCinematicMode(false, true);
    RunningGuide::Set(true);
    EXPECT_FALSE(GameUI::CanShowPopup()) << "a tutorial guide";
    RunningGuide::Set(false);
    // The popup counts as a menu over the match: it takes the HUD away, and hiding it gives
    // permission back at once.
    ui->MessagePopup()->Show("Hello", "Go");
    EXPECT_FALSE(GameUI::CanShowPopup()) << "a popup hides the HUD";
    ui->MessagePopup()->Hide();
    EXPECT_TRUE(GameUI::CanShowPopup());
}

TEST_F(GameUITest, TheDummyAdsShowTheFakeAdvertUntilThePlayerClosesIt) {
    EnterMatch();
    auto* ads = services::Service<services::Ads>::Instance();
    // The task stays pending while the advert is open, so the test keeps it and looks at its state
    // later.
    engine::Task<bool> shown = ads->ShowInterstitial("Test");
    game::UIFakeAd* fakeAd = ui->FakeAd();
    const auto infos = [] {
        return engine::SceneObject::Find("GameUI/FakeAd/Infos")->GetComponent<engine::Label>()->Text();
    };
    EXPECT_TRUE(fakeAd->Enabled());
    EXPECT_EQ(infos(), "Fake IS is running\nWait for 5s");
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the game stands still";
    EXPECT_TRUE(ads->IsFullScreenAdShowing());
    EXPECT_FALSE(GameUI::CanShowPopup());
    EXPECT_FALSE(ui->HUD()->Enabled());

    // A different kind and a length of 1 s would change the text and shorten the wait if this call
    // were accepted.
    fakeAd->Show(false, 1);
    EXPECT_EQ(infos(), "Fake IS is running\nWait for 5s") << "a second show is ignored";
    // The waits straddle the 5 s limit: 4.9 s is just before it, and 4.9 + 0.2 = 5.1 s just after.
    StepSeconds(4.9f);
    EXPECT_FALSE(engine::UIDriver::Find("GameUI/FakeAd/Close")) << "no way out before the advert's end";
    StepSeconds(0.2f);
    ASSERT_TRUE(engine::UIDriver::Find("GameUI/FakeAd/Close"))
        << "real time runs while the game stands still";
    // The close button's appearance does not finish the advert; the task completes once the player
    // has tapped it.
    EXPECT_FALSE(shown.IsCompleted());

    engine::UIDriver::Tap("GameUI/FakeAd/Close");
    Step(3);
    EXPECT_FALSE(fakeAd->Enabled());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    EXPECT_TRUE(ui->HUD()->Enabled());
}

TEST_F(GameUITest, TheMessagePopupShowsItsTextsAndHidesWithItsButton) {
    auto* popup = ui->MessagePopup();
    int hidden = 0;
    popup->Hidden().Subscribe([&](orvane::ICanvas*) { ++hidden; });
    // Without texts the popup refuses to open, so this call leaves it hidden.
    popup->Show();
    EXPECT_FALSE(popup->IsShown()) << "shown only with its texts";
    popup->Show("Hello", "Go");
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(Logged(engine::LogType::Log, ">> Hello + Go"));
    EXPECT_EQ(popup->Canvas()->SortingOrder(), 100) << "above the hub";
    StepSeconds(0.5f);
    engine::UIDriver::Tap("GameUI/MessagePopup/Button");
    Step(3);
    // Hidden is raised when closing begins, while IsShown stays true until the fade has run out.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(popup->IsShown()) << "it fades out first";
    StepSeconds(0.2f);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->Canvas()->Enabled());
}

TEST_F(GameUITest, TheErrorPopupListsWhatIsKnownAboveTheError) {
    // A separate instance is made from the resource, and both calls to Show below reuse it, so the
    // second must replace the first text completely.
    auto* popup = engine::Object::Instantiate(game::GameResources::Instance()->ErrorPopup(), ui->transform());
    const auto label = [&] {
        return popup->sceneObject()
            ->transform()
            ->Find("Message")
            ->sceneObject()
            ->GetComponent<engine::Label>()
            ->Text();
    };
    // Labels are compared whole, so the run of 22 spaces and the left-to-right mark U+200E inside
    // the strike-through tags must match exactly.
    const std::string notice =
        "An error occurred, please report it.\n\n<u>Caution:</u> Do not reinstall to preserve "
        "your progress.\n Wait for updates.\n\n<s>" +
        std::string(22, ' ') + "\u200E</s>\n\n";
    // With no list of facts, the error follows the notice directly, without a separator or an
    // empty block.
    popup->Show(engine::IOException("disk gone"), std::nullopt);
    EXPECT_EQ(label(), notice + "<align=left><color=#E36059>IOException: disk gone");
    EXPECT_EQ(popup->ErrorMessage(), "IOException: disk gone");
    EXPECT_EQ(popup->Canvas()->SortingOrder(), 2000 + 100) << "its own order is its base, above the hub";
    popup->Show(engine::IOException("disk gone"),
                std::vector<std::string>{"AppVersion: 1.0.0", "Version: 0.9"});
    EXPECT_EQ(label(), notice + "<nobr>AppVersion: 1.0.0</nobr> | <nobr>Version: 0.9</nobr>\n\n" +
                           "<align=left><color=#E36059>IOException: disk gone");
    // ErrorMessage holds the same facts and error as the label but without the notice and the
    // markup tags.
    EXPECT_EQ(popup->ErrorMessage(), "AppVersion: 1.0.0 | Version: 0.9\n\nIOException: disk gone");
}

TEST_F(GameUITest, EveryTermTheScreensReadIsTranslatedInEveryLanguage) {
    const std::vector<std::string> terms{"UIMessagePopup.Text.SaveTooOld", "UIMessagePopup.Text.Maintenance",
                                         "UIMessagePopup.Button.Continue", "UIMessagePopup.Button.Ok"};
    const engine::LanguageSource* source = services::LocalizationUtils::SourceData();
    ASSERT_NE(source, nullptr);
    for (const auto& language : source->Languages())
        for (const auto& term : terms) {
            std::string text;
            // A term that exists but has an empty text in some language counts as untranslated.
            EXPECT_TRUE(source->TryGetTranslation(term, text, language.name) && !text.empty())
                << term << " in " << language.name;
        }
    EXPECT_EQ(services::LocalizationUtils::GetTranslation("UIMessagePopup.Text.Nothing"), "");
}

} // namespace game_ui_test

/*
 * Checks the screens around an arena match: the surrender dialog, the versus panels, the search
 * for an opponent and the health bars. Match logic is replaced by small callbacks, so the tests
 * can count what a button sets off. The checks are mostly about timing, with waits placed on
 * either side of each change. Enabled turns false as soon as a screen starts to close, while
 * IsShown lasts until its closing animation is over. Game time is stopped in places to show which
 * animations depend on it.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "game/GameTestSupport.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UISurrender.h"
#include "game/UI/ScreenSpace/UIArenaLevelStart.h"
#include "game/UI/ScreenSpace/UIArenaSearching.h"
#include "game/UI/ScreenSpace/UICompetitor.h"
#include "game/UI/ScreenSpace/UIHUD.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace arena_screens_test {

using namespace engine;
using game::GameUI;
using game::UIArenaLevelStart;
using game::UIArenaSearching;
using game::UICompetitor;
using game::UISurrender;

// The main scene on a returning player's save: the hub is open over the match screens.
class ArenaScreensTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        ui = GameUI::Instance();
    }
    static float AnchoredX(UICompetitor* panel) {
        return static_cast<RectTransform*>(panel->transform())->AnchoredPosition().x;
    }
    // Each panel has two bars under Health: Fill for the current value and Delay for the trace
    // left by a loss.
    static Image* FillOf(UICompetitor* panel, const char* name) {
        return panel->sceneObject()->transform()->Find(std::string("Health/") + name)->GetComponent<Image>();
    }
    GameUI* ui = nullptr;
};

TEST_F(ArenaScreensTest, SurrenderYesEndsTheMatchAsAbandoned) {
    auto* surrender = SceneObject::Find("GameUI/Surrender")->GetComponent<UISurrender>();
    int aborted = 0;
    UISurrender::SetAbortMatch([&aborted] { ++aborted; });
    // The HUD counts the menus that hide it. An unchanged count proves that this dialog is not
    // among them.
    const int hudHidden = ui->HUD()->MenusOpenedCount();
    surrender->Show();
    EXPECT_EQ(ui->HUD()->MenusOpenedCount(), hudHidden) << "the HUD stays shown";
    // The fades run on real time: a stopped game does not hold them.
    Time::SetTimeScale(0);
    // Two samples of one fade: still partial after 0.1 s and complete after 0.2 s, although the
    // time scale is 0.
    StepSeconds(0.1f);
    EXPECT_LT(surrender->CanvasGroup()->Alpha(), 1.f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(surrender->CanvasGroup()->Alpha(), 1.f);

    UIDriver::Tap("GameUI/Surrender/Panel/Yes");
    Step(3);
    EXPECT_EQ(aborted, 1);
    EXPECT_FALSE(surrender->Enabled());

    // No match to end: the dialog closes and says so.
    UISurrender::SetAbortMatch({});
    surrender->Show();
    StepSeconds(0.3f);
    // The handler is called directly here, since the point is its behaviour when no abort action
    // is set.
    surrender->OnYesClick();
    EXPECT_FALSE(surrender->Enabled());
    EXPECT_TRUE(Logged(LogType::Warning, "no running match"));
}

TEST_F(ArenaScreensTest, SurrenderNoJustClosesTheDialog) {
    auto* surrender = SceneObject::Find("GameUI/Surrender")->GetComponent<UISurrender>();
    int aborted = 0;
    UISurrender::SetAbortMatch([&aborted] { ++aborted; });
    surrender->Show();
    StepSeconds(0.3f);
    UIDriver::Tap("GameUI/Surrender/Panel/No");
    Step(3);
    // Enabled drops with the tap, and IsShown follows once the fade-out has ended.
    EXPECT_FALSE(surrender->Enabled());
    EXPECT_TRUE(surrender->IsShown()) << "it fades out";
    StepSeconds(0.2f);
    EXPECT_FALSE(surrender->IsShown());
    EXPECT_EQ(aborted, 0);
}

TEST_F(ArenaScreensTest, VersusPanelsSlideInStayFourSecondsAndSlideOut) {
    UIArenaLevelStart* versus = ui->ArenaLevelStart();
    ASSERT_NE(versus, nullptr);
    UICompetitor* player = versus->PlayerCompetitor();
    UICompetitor* rival = versus->RivalCompetitor();
    // Both panels wait off to their own side, 1000 units from their anchors, before the screen is
    // first shown.
    EXPECT_FLOAT_EQ(AnchoredX(player), -1000.f);
    EXPECT_FLOAT_EQ(AnchoredX(rival), 1000.f);
    // The filler is run by Show, so it has to be set beforehand. There is none for the rival,
    // whose placed name must remain.
    UIArenaLevelStart::SetFillPlayerCompetitor(
        [](UICompetitor& panel) { panel.SetCompetitorName("Player04217"); });

    versus->Show();
    EXPECT_EQ(player->CompetitorName(), "Player04217");
    EXPECT_EQ(rival->CompetitorName(), "Rival") << "the rival's panel keeps what was placed";
    StepSeconds(0.25f);
    EXPECT_GT(AnchoredX(player), -1000.f);
    // 0.25 + 0.3 = 0.55 s after Show, both panels have come to rest 80 units either side of their
    // anchors.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(AnchoredX(player), -80.f);
    EXPECT_FLOAT_EQ(AnchoredX(rival), 80.f);
    // Brackets the closing moment: 0.55 + 3.3 = 3.85 s is still open, and 0.3 s later, at 4.15 s,
    // closing has begun.
    StepSeconds(3.3f);
    EXPECT_TRUE(versus->Enabled());
    StepSeconds(0.3f);
    EXPECT_FALSE(versus->Enabled());
    EXPECT_TRUE(versus->IsShown());
    // At 4.75 s the panels are back outside, yet the screen counts as shown until a little later.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(AnchoredX(player), -1000.f);
    EXPECT_FLOAT_EQ(AnchoredX(rival), 1000.f);
    StepSeconds(0.5f);
    EXPECT_FALSE(versus->IsShown());
}

TEST_F(ArenaScreensTest, SearchDotsCycleOnGameTimeAndCancelRestoresTheHub) {
    UIArenaSearching* search = ui->ArenaSearching();
    ASSERT_NE(search, nullptr);
    search->Show();
    Step();
    EXPECT_FALSE(search->Enabled()) << "the search needs its cancel action";

    int cancelled = 0;
    search->Show([&cancelled] { ++cancelled; });
    EXPECT_TRUE(ui->Meta()->IsContentHidden());
    auto* label = SceneObject::Find("GameUI/ArenaSearching/Text")->GetComponent<Label>();
    // Taken right after Show, because the magnifier's path is measured from the moment the screen
    // opens, unlike the dots.
    const float shownAt = Time::GameTime();
    std::vector<std::string> seen;
    for (int i = 0; i < 120; ++i) {
        Step();
        const float now = Time::GameTime();
        // The dots follow the fraction of the total game time, in quarters of a second. At 12.6 s
        // the fraction is 0.6, which gives two dots.
        const float fraction = now - std::floor(now);
        const std::string dots = fraction < 0.25f   ? ""
                                 : fraction < 0.5f  ? "."
                                 : fraction < 0.75f ? ".."
                                                    : "...";
        ASSERT_EQ(label->Text(), "Searching for an opponent" + dots) << now;
        // Records a look only when it changes, so the size of the list counts changes and not
        // frames.
        if (seen.empty() || seen.back() != dots) seen.push_back(dots);
    }
    EXPECT_GE(seen.size(), 4u);

    auto* magnifier = SceneObject::Find("GameUI/ArenaSearching/Globe/Magnifier")->transform();
    const float t = Time::GameTime() - shownAt;
    // Perlin noise of roughly 0 to 1 is stretched to -50 to 50. The axes swap their sample
    // coordinates to move differently: at t = 2, x reads the noise at (2, 1) and y at (1, 2).
    EXPECT_NEAR(magnifier->LocalPosition().x, 100 * Mathf::PerlinNoise(t, 0.5f * t) - 50, 1e-3f);
    EXPECT_NEAR(magnifier->LocalPosition().y, 100 * Mathf::PerlinNoise(0.5f * t, t) - 50, 1e-3f);

    // Stopped game time, still screen.
    Time::SetTimeScale(0);
    const std::string text = label->Text();
    const Vector3 place = magnifier->LocalPosition();
    // In running time, 0.6 s would cross at least two quarter-second marks, so an unchanged text
    // proves that the dots stand still.
    StepSeconds(0.6f);
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(magnifier->LocalPosition(), place);
    Time::SetTimeScale(1);

    UIDriver::Tap("GameUI/ArenaSearching/Cancel");
    Step(3);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(search->Enabled());
    // Cancelling also gives the hub back its content, which Show had hidden.
    EXPECT_FALSE(ui->Meta()->IsContentHidden());
}

TEST_F(ArenaScreensTest, CompetitorHealthDropShowsAtOnceAndTheDelayFillFollows) {
    UICompetitor* panel = ui->ArenaLevelStart()->PlayerCompetitor();
    Image* fill = FillOf(panel, "Fill");
    Image* delay = FillOf(panel, "Delay");
    // Remembered before the drop, because the delay bar flashes white and must return to exactly
    // this colour.
    const Color delayColor = delay->color();
    EXPECT_FLOAT_EQ(panel->HealthFillAmount(), 1.f);

    // A loss from 1 to 0.6 moves the front bar at once, while the delay bar stays at 1 and turns
    // white.
    panel->SetHealthFillAmount(0.6f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 1.f);
    EXPECT_EQ(delay->color(), Color::White());
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 1.f);
    EXPECT_EQ(delay->color(), delayColor);
    // By 1.6 s after the loss, the delay bar has caught up with 0.6.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.6f);

    // A gain has no trace: both bars jump to 0.8. The 2 s wait shows that no earlier animation
    // pulls the delay bar back.
    panel->SetHealthFillAmount(0.8f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.8f);
    StepSeconds(2.f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.8f);

    // Here the roles are reversed: the delay bar jumps to 0.3 and the front bar glides down to it.
    panel->SetHealthSimpleAnimation(0.3f);
    EXPECT_FLOAT_EQ(delay->FillAmount(), 0.3f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
}

} // namespace arena_screens_test

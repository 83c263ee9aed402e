/*
 * Checks the loading spinner and the loading bar, the two indicators placed on the fade screen,
 * while game time stands still. The tests switch each one on and off and sample its alpha and
 * progress at moments chosen around the fades. The bar's text is checked separately, as sizes
 * computed from a total and a share.
 */
#include "../../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UILoadingBar.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"
#include "orvane/FX/ColorOverTime.h"

#include <gtest/gtest.h>

namespace loading_indicators_test {

using game::GameUI;

// The main scene's spinner and bar, with the game time stopped: both run on real time.
class LoadingIndicatorsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        spinner = GameUI::Instance()->LoadingSpinner();
        bar = GameUI::Instance()->LoadingBar();
        // Stopped only after the hub has been reached, so the start-up itself runs in normal time.
        engine::Time::SetTimeScale(0);
    }
    static engine::CanvasGroup* Group(std::string_view path) {
        return engine::SceneObject::Find(path)->GetComponent<engine::CanvasGroup>();
    }
    static std::string BarText() {
        return engine::SceneObject::Find("GameUI/Fade/LoadingBar/Text")
            ->GetComponent<engine::Label>()
            ->Text();
    }

    game::UILoadingSpinner* spinner = nullptr;
    game::UILoadingBar* bar = nullptr;
};

TEST_F(LoadingIndicatorsTest, TheSpinnerFillsTowardsItsETAAndFinishesQuicklyWhenHidden) {
    engine::CanvasGroup* group = Group("GameUI/Fade/Spinner");
    EXPECT_EQ(spinner->ETA(), 20.f);
    EXPECT_EQ(spinner->Progress(), 0.f);
    spinner->SetEnabled(true);
    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    StepSeconds(2);
    const float progress = spinner->Progress();
    // A steady fill would stand near 3.05 / 30 = 0.10 by now, so a value above 0.2 shows that it
    // starts fast and slows down.
    EXPECT_GT(progress, 0.2f);
    EXPECT_LT(progress, 0.6f) << "3 s of a 30 s slowing fill";
    EXPECT_NE(engine::SceneObject::Find("GameUI/Fade/Spinner/Icon")->transform()->LocalRotation(),
              engine::Quaternion::Identity())
        << "it turns";

    spinner->SetEnabled(false);
    // Counted from the switch-off: at 0.20 s the group is still opaque, at 0.27 s the progress is
    // full, and at 0.52 s the group is gone.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f) << "the fade out waits 0.25 s";
    StepSeconds(0.07f);
    EXPECT_FLOAT_EQ(spinner->Progress(), 1.f) << "the rest fills in 0.25 s";
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);

    spinner->SetETA(0);
    spinner->SetEnabled(true);
    EXPECT_FLOAT_EQ(spinner->Progress(), 1.f) << "no expected time: full at once";
}

TEST_F(LoadingIndicatorsTest, TheBarShowsTheDoneShareOfItsTotalAsSizes) {
    bar->SetMaxValue(3 * 1024 * 1024);
    bar->SetPercent(0.5f);
    // Half of 3 * 1024 * 1024 bytes is 1,572,864, or 1.50 MB.
    EXPECT_EQ(BarText(), "1.50 MB / 3.00 MB");
    // The step of 0.0005 is below the threshold, so the stored share keeps its old value.
    bar->SetPercent(0.5005f);
    EXPECT_FLOAT_EQ(bar->Percent(), 0.5f) << "within 0.001 changes nothing";
    bar->SetPercent(0.25f);
    // A quarter is 786,432 bytes. That is less than one megabyte, so it is written as 768 KB: each
    // side picks its own unit.
    EXPECT_EQ(BarText(), "768.00 KB / 3.00 MB");
}

TEST_F(LoadingIndicatorsTest, TheBarFadesInAndOutWithItsColourAnimation) {
    engine::CanvasGroup* group = Group("GameUI/Fade/LoadingBar");
    auto* colour =
        engine::SceneObject::Find("GameUI/Fade/LoadingBar/Fill")->GetComponent<orvane::ColorOverTime>();
    bar->SetEnabled(true);
    EXPECT_TRUE(colour->Enabled());
    StepSeconds(0.2f);
    EXPECT_GT(group->Alpha(), 0.f);
    // Switched off in the middle of the fade-in, which must be cancelled and not just covered by
    // the fade-out.
    bar->SetEnabled(false);
    EXPECT_FALSE(colour->Enabled());
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // Now 0.2 + 0.55 + 0.5 = 1.25 s after the bar was switched on, past the 1.05 s by which an
    // undisturbed fade-in is complete.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f) << "the fade in, cut short, does not come back";
    bar->SetEnabled(true);
    StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
}

} // namespace loading_indicators_test

#include "engine/ui/RectMask2D.h"

#include "UITestSupport.h"
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 400 × 400 mask at the screen's centre (x 340..740, y 760..1160 on the screen).
class RectMask2DTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
        mask =
            MakeRect("Mask", canvas->transform(), {}, {400, 400})->sceneObject()->AddComponent<RectMask2D>();
    }
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
};

TEST_F(RectMask2DTest, PointersOutsideTheMaskDoNotReachWhatItClips) {
    int clicks = 0;
    // Half inside the mask: x 440..840.
    MakeButton("Wide", mask->transform(), clicks, {300, 0}, {400, 100});
    UIDriver::TapAt({700, 960});
    Step(2);
    EXPECT_EQ(clicks, 1);
    UIDriver::TapAt({800, 960});
    Step(2);
    EXPECT_EQ(clicks, 1);
    mask->SetEnabled(false);
    UIDriver::TapAt({800, 960});
    Step(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(RectMask2DTest, TheClippingPassCullsWhatLiesWhollyOutside) {
    Image* inside = MakeImage("Inside", mask->transform(), {}, {100, 100});
    Image* outside = MakeImage("Outside", mask->transform(), {0, 500}, {100, 100});
    auto* inner =
        MakeRect("Inner", mask->transform(), {150, 0}, {200, 200})->sceneObject()->AddComponent<RectMask2D>();
    Image* nested = MakeImage("Nested", inner->transform(), {0, 0}, {50, 50});
    Step();
    EXPECT_FALSE(inside->IsCulled());
    EXPECT_TRUE(outside->IsCulled());
    EXPECT_TRUE(inside->ClipRectValid());
    // Clip rectangles are in the canvas's space (origin at the screen's centre).
    EXPECT_EQ(inside->ClipRect(), Rect(-200, -200, 400, 400));
    // The inner mask clips to its own rectangle within the outer one.
    EXPECT_EQ(nested->ClipRect(), Rect(50, -100, 150, 200));
    EXPECT_FALSE(nested->IsCulled());

    // Moved wholly off the screen, the mask clips everything away.
    mask->rectTransform()->SetAnchoredPosition({2000, 0});
    Step();
    EXPECT_FALSE(inside->ClipRectValid());
    EXPECT_EQ(inside->ClipRect(), Rect());
    EXPECT_TRUE(inside->IsCulled());

    // A graphic that comes back into view is shown again.
    mask->rectTransform()->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_FALSE(inside->IsCulled());
    EXPECT_TRUE(outside->IsCulled());
}

} // namespace

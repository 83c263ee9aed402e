/*
 * Checks how a root canvas sizes itself to the screen, how a scaler turns the screen size into a
 * scale factor, and how nested canvases choose the canvas whose sorting they use. The sizing tests
 * change the screen or the scaler and then refresh the canvases, by stepping a frame or forcing an
 * update, before they read the result. The nesting test reads its answers straight after each
 * change, with no refresh in between.
 */
#include "UITestSupport.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CanvasTest : public ui_test::UITest {};

TEST_F(CanvasTest, AnOverlayRootCanvasCoversTheScreenInPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = canvas->rectTransform();
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));

    // A new resolution is followed from the next frame on.
    Screen::SetResolution(720, 1280);
    Step();
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[2], Vector3(720, 1280, 0));
    EXPECT_EQ(rt->SizeDelta(), Vector2(720, 1280));
}

struct ScalerCase {
    const char* name;
    int width, height;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float weight;
    float expected;
};

TEST_F(CanvasTest, TheScalerSetsTheScaleFactorFromTheScreen) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // Against the 1080 × 1920 reference, a 1080 × 2340 screen has a width ratio of 1 and a height
    // ratio of 2340 / 1920 = 1.21875. Weight 0 takes the first, 1 the second and 0.5 their
    // geometric mean, sqrt(1.21875) = 1.10397. Expand takes the smaller ratio, Shrink the larger.
    const ScalerCase cases[] = {
        {"reference screen", 1080, 1920, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 1},
        {"tall, follow width", 1080, 2340, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 1},
        {"tall, follow height", 1080, 2340, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1,
         1.21875f},
        {"tall, halfway", 1080, 2340, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1.1039701f},
        {"small screen", 720, 1280, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, 0.6666667f},
        {"expand", 1080, 2340, Mode::ScaleWithScreenSize, Match::Expand, 0, 1},
        {"shrink", 1080, 2340, Mode::ScaleWithScreenSize, Match::Shrink, 0, 1.21875f},
        {"constant pixels", 1080, 1920, Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 2},
        {"physical points at 440 dpi", 1080, 1920, Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0,
         440.0f / 72.0f},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Shows up in the constant pixels case alone; the other modes must give their expected factor
    // in spite of it.
    scaler->SetScaleFactor(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        // Applies the new screen size and scaler settings at once, so no frame has to pass between
        // cases.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
        // The canvas's rectangle is the screen in canvas units, scaled back up to pixels.
        EXPECT_NEAR(canvas->rectTransform()->SizeDelta().y * canvas->ScaleFactor(), float(c.height), 1e-2f);
        EXPECT_NEAR(canvas->rectTransform()->LossyScale().x, c.expected, 1e-4f);
    }
    scaler->SetEnabled(false);
    // The last case left the factor at 440 / 72, so reading 1 shows that disabling the scaler
    // resets it.
    EXPECT_EQ(canvas->ScaleFactor(), 1.0f);
}

TEST_F(CanvasTest, NestedCanvasesShareTheirRootsSortingUnlessTheyOverrideIt) {
    Canvas* root = MakeCanvas("Root", 3);
    Canvas* nested = MakeCanvas("Nested", 7, root->transform());
    Canvas* deeper = MakeCanvas("Deeper", 9, nested->transform());
    EXPECT_TRUE(root->IsRootCanvas());
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(deeper->RootCanvas(), root);
    EXPECT_EQ(deeper->SortingCanvas(), root);
    // The override makes the nested canvas a sorting root for its subtree, while it stays a child
    // of the root canvas.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(deeper->SortingCanvas(), nested);

    EXPECT_TRUE(deeper->IsRendered());
    root->SetEnabled(false);
    EXPECT_FALSE(deeper->IsRendered());
    // With the root disabled, the nested canvas is the outermost enabled one.
    EXPECT_TRUE(nested->IsRootCanvas());
    EXPECT_EQ(deeper->RootCanvas(), nested);
}

} // namespace

/*
 * Checks how canvases shown through cameras are placed and how taps find their buttons. The
 * helpers build cameras and canvases, the driver taps a named element or a point, and two steps
 * follow before the click counters are read. Taps go to whatever lies on top at that point, so the
 * counters also reveal the order in which canvases cover each other.
 */
#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIDriver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraCanvasTest : public ui_test::UITest {
protected:
    Camera* MakeCamera(const char* name, Vector3 position, float depth = 0, bool main = false) {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        if (main) object->SetTag("MainCamera");
        return camera;
    }
};

TEST_F(CameraCanvasTest, ACameraCanvasFillsTheViewAtItsPlaneDistance) {
    Camera* camera = MakeCamera("Eye", {0, 0, 0});
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetPlaneDistance(10);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    std::array<Vector3, 4> corners;
    canvas->rectTransform()->GetWorldCorners(corners);
    // Half the view height at distance 10 with a vertical field of view of 60 degrees: 10 *
    // tan(30°), about 5.77. The 1080 by 1920 screen makes the half width 9/16 of that, about 3.25.
    const float halfHeight = 10 * std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(corners[2].y, halfHeight, 1e-3f);
    EXPECT_NEAR(corners[2].x, halfHeight * 1080 / 1920, 1e-3f);
    EXPECT_NEAR(corners[2].z, 10, 1e-3f);
    // Its corners are the screen's corners.
    Vector3 top = camera->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(top.x, 1080, 0.05f);
    EXPECT_NEAR(top.y, 1920, 0.05f);

    int clicks = 0;
    MakeButton("Button", canvas->transform(), clicks, {200, -300});
    // The screen's centre is at x = 540 and the button sits 200 to its right, so the tap lands at
    // 740.
    EXPECT_NEAR(UIDriver::Tap("Canvas/Button").x, 740, 0.05f);
    Step(2);
    EXPECT_EQ(clicks, 1);
    // The centre of the screen lies outside the button, so the count must stay at 1.
    UIDriver::TapAt({540, 960});
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CameraCanvasTest, WorldCanvasesAreSeenThroughTheMainCameraAndDepthOrdersCameras) {
    MakeCamera("Main", {0, 0, -10}, 0, true);
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::WorldSpace);
    // No longer driven: placed like any object, here at the origin, 4 units wide.
    world->rectTransform()->SetPosition(Vector3::Zero());
    world->rectTransform()->SetSizeDelta({400, 400});
    // Scaling by 0.01 turns the 400 units of the rect into 4 world units.
    world->rectTransform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    int worldClicks = 0;
    MakeButton("Card", world->transform(), worldClicks, {0, 0}, {100, 100});
    UIDriver::Tap("World/Card");
    Step(2);
    EXPECT_EQ(worldClicks, 1);

    // A camera canvas of a deeper camera lies over it, whatever the sorting orders.
    Camera* top = MakeCamera("Top", {0, 0, -10}, 5);
    Canvas* screen = MakeCanvas("Screen", -10);
    screen->SetRenderMode(RenderMode::ScreenSpaceCamera);
    screen->SetWorldCamera(top);
    int screenClicks = 0;
    // The button is as large as the screen, so it covers the card wherever that appears.
    MakeButton("Cover", screen->transform(), screenClicks, {}, {1080, 1920});
    // The tap is aimed at the card's place on the screen, but the cover on the deeper camera
    // receives it.
    UIDriver::Tap("World/Card");
    Step(2);
    EXPECT_EQ(worldClicks, 1);
    EXPECT_EQ(screenClicks, 1);
    // Now below the main camera's depth of 0, the cover drops behind the world canvas and the same
    // tap reaches the card again.
    top->SetDepth(-5);
    UIDriver::Tap("World/Card");
    Step(2);
    EXPECT_EQ(worldClicks, 2);
}

} // namespace

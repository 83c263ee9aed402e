/*
 * Checks the camera's conversions between world, viewport, screen and rays, the choice of the main
 * camera, the running of image effects and the loading of camera fields from content. The fixture
 * fixes the screen at 1080 x 1920, and the expected pixel positions and the 0.5625 aspect rest on
 * that size. Effects append to one shared list, which the fixture empties before each test, so a
 * test can compare the exact calls and their order.
 */
#include "engine/render/Camera.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace camera_test {

// The list is static inside the function and outlives a single test, so calls left by an earlier
// test would show up in the next one if SetUp did not clear it.
std::vector<std::string>& Effects() {
    static std::vector<std::string> calls;
    return calls;
}

// Turns the two pointers it receives into text: a source and a null destination give "a from
// buffer to screen" for the label "a". With a destination, the " to screen" part is left out.
class RecordingEffect : public Behaviour, public IRenderImageHandler {
    ENGINE_OBJECT(RecordingEffect, Behaviour)
public:
    std::string label = "effect";
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Effects().push_back(label + (source ? " from buffer" : " from none") +
                            (destination ? "" : " to screen"));
    }
};
ENGINE_REGISTER_TYPE(RecordingEffect)

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        Effects().clear();
    }

    // The default tag keeps a camera out of the search for the main camera unless a test asks for
    // it.
    Camera* MakeCamera(const char* name = "Camera", const char* tag = "Untagged") {
        auto* object = SceneObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, PerspectiveProjectsOntoTheViewport) {
    Camera* camera = MakeCamera();
    // With tan 30° at about 0.577, the view reaches 5.77 units up and 3.25 units sideways at
    // distance 10. At distance 20 it reaches twice as far, so the same height covers half of the
    // upper half and lands at 0.75.
    const float halfHeight = 10.f * std::tan(30.f * Mathf::Deg2Rad); // fov 60 at distance 10
    const float halfWidth = halfHeight * 1080.f / 1920.f;
    struct Case {
        Vector3 world;
        Vector3 viewport;
    } cases[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}},
        {{0, halfHeight, 10}, {0.5f, 1.f, 10}},
        {{-halfWidth, -halfHeight, 10}, {0.f, 0.f, 10}},
        {{halfWidth * 0.5f, 0, 10}, {0.75f, 0.5f, 10}},
        {{0, halfHeight, 20}, {0.5f, 0.75f, 20}},
    };
    // Each pair is checked in both directions, so an error in either conversion shows even if the
    // other is right. The z of a viewport point is the distance along the view, which the way back
    // needs.
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    }
    // The centre column is 0.5 * 1080 = 540 and the top edge is 1920. The tolerance is wider
    // because scaling to pixels also scales the rounding error.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, halfHeight, 10)), Vector3(540, 1920, 10), 0.05f);
    EXPECT_NEAR(camera->Aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, ConversionsFollowTheCameraPose) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition(Vector3(3, 5, -7));
    camera->transform()->SetRotation(Quaternion::Euler(30, 45, 0));
    const Transform* t = camera->transform();
    // Straight ahead lands on the centre at its distance, whatever the pose.
    ExpectNear(camera->WorldToViewportPoint(t->Position() + t->Forward() * 12.f), Vector3(0.5f, 0.5f, 12));
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToViewportPoint(t->Position() - t->Forward() * 2.f).z, 0.f);
    // Going to the screen and back must give the same point in both projections, which holds even
    // for points off the screen since nothing is clamped.
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 9), Vector3(10, -3, 2)}) {
            Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
        }
    }
}

TEST_F(CameraTest, OrthographicViewSpansItsSize) {
    Camera* camera = MakeCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 5, 10)), Vector3(0.5f, 1.f, 10));
    // Half the width is 5 * 0.5625 = 2.8125 units, so this point lies on the left edge, at depth 3
    // just as it would at depth 10.
    ExpectNear(camera->WorldToViewportPoint(Vector3(-5 * 0.5625f, 0, 3)), Vector3(0.f, 0.5f, 3));
    // Depth does not change where an orthographic camera sees a point.
    ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 1, 50)), Vector3(5 * 0.5625f, 5, 50));
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    Camera* camera = MakeCamera();
    camera->SetRect(Rect(0.5f, 0.f, 0.5f, 0.5f));
    // The rect holds fractions of the screen: x starts at 0.5 * 1080 = 540, and the size is 540 by
    // 0.5 * 1920 = 960.
    EXPECT_EQ(camera->PixelRect(), Rect(540, 0, 540, 960));
    EXPECT_EQ(camera->PixelWidth(), 540);
    EXPECT_EQ(camera->PixelHeight(), 960);
    // The centre of the view is now the centre of its part of the screen: 540 + 540 / 2 = 810 and
    // 960 / 2 = 480.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(810, 480, 4));
    ExpectNear(camera->ScreenToViewportPoint(Vector3(540, 960, 1)), Vector3(0, 1, 1));
    // Parts beyond the screen are cut off.
    camera->SetRect(Rect(-0.5f, 0.5f, 1.f, 1.f));
    // The rect spans -0.5 to 0.5 across and 0.5 to 1.5 up. Clipped to 0 to 1 it keeps the left
    // half and the upper half, hence 540 by 960 pixels from (0, 960).
    EXPECT_EQ(camera->PixelRect(), Rect(0, 960, 540, 960));
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition(Vector3(0, 10, 0));
    camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0)); // looking down
    Ray centre = camera->ScreenPointToRay(Vector3(540, 960, 0));
    // The near plane lies 0.3 in front of the camera, which looks down from height 10, so the ray
    // starts at 9.7 and not at the camera itself.
    ExpectNear(centre.origin, Vector3(0, 10 - 0.3f, 0));
    ExpectNear(centre.direction, Vector3(0, -1, 0));
    Ray corner = camera->ViewportPointToRay(Vector3(1, 1, 0));
    ExpectNear(corner.GetPoint(0), camera->ViewportToWorldPoint(Vector3(1, 1, 0.3f)));
    // The pitch of 90 degrees leaves the camera's right along world x, so a ray through the right
    // edge leans towards positive x.
    EXPECT_GT(corner.direction.x, 0.f);
    EXPECT_NEAR(corner.direction.Magnitude(), 1.f, 1e-5f);

    camera->SetOrthographic(true);
    // Without perspective even a corner ray runs along the view direction; its place in the
    // viewport moves the origin alone.
    Ray parallel = camera->ViewportPointToRay(Vector3(1, 1, 0));
    ExpectNear(parallel.direction, Vector3(0, -1, 0));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("Plain");
    Camera* first = MakeCamera("First", "MainCamera");
    Camera* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second) << "re-enabled cameras go to the back";

    // Deactivating the object takes its camera out of the running just as disabling the component
    // does, which leaves the first one as the choice.
    second->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    first->sceneObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);

    untagged->sceneObject()->SetTag("MainCamera");
    // Destruction takes effect during the step. Afterwards the untagged camera is gone and the
    // second is inactive, so the count of 1 is the first camera, which no longer carries the tag.
    Object::Destroy(untagged->sceneObject());
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 1);
}

TEST_F(CameraTest, EachFrameRunsTheEnabledImageEffectsInOrder) {
    Camera* camera = MakeCamera();
    auto* a = camera->sceneObject()->AddComponent<camera_test::RecordingEffect>();
    auto* b = camera->sceneObject()->AddComponent<camera_test::RecordingEffect>();
    a->label = "a";
    b->label = "b";
    Step();
    // The camera has no target texture, so both effects get a null destination. They run in the
    // order in which they were added to the object.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"a from buffer to screen", "b from buffer to screen"}));

    Effects().clear();
    a->SetEnabled(false);
    // Render() runs the effects at once, without a step, and passes over the disabled one.
    camera->Render();
    EXPECT_EQ(Effects(), (std::vector<std::string>{"b from buffer to screen"}));

    Effects().clear();
    camera->SetEnabled(false);
    Step();
    EXPECT_TRUE(Effects().empty()) << "a disabled camera does not render";
}

TEST_F(CameraTest, ContentSetsTheLensAndMasks) {
    // Fields are given by name and enum values as text. The MainCamera tag matters here because
    // the test finds the loaded camera through Camera::Main().
    WriteContent("Scenes/Cam.json", R"({"scene": {"objects": [{"name": "Cam", "tag": "MainCamera",
        "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "orthographic": false,
            "rect": [0, 0, 1, 0.5], "depth": -1, "cullingMask": 5, "depthTextureMode": "Depth",
            "transparencySortMode": "Orthographic"}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Cam");
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.f);
    EXPECT_EQ(camera->rect(), Rect(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(camera->Depth(), -1.f);
    EXPECT_EQ(camera->CullingMask().value, 5u);
    EXPECT_EQ(camera->depthTextureMode(), DepthTextureMode::Depth);
    EXPECT_EQ(camera->transparencySortMode(), TransparencySortMode::Orthographic);
}

} // namespace camera_test

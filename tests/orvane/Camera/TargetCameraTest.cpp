/*
 * Loads a camera rig from scene content and checks how it scales the view, shakes, follows a
 * target inside bounds and lets its pose be set. LoadRig fills in the screen size and smoothing
 * time, loads the scene and hands back the rig's singleton. The tests then move the hero or call
 * the rig, step some frames and compare CurrentPosition, the followed point, with the target
 * transform, which carries the shake on top. A newly loaded rig is already shaking, so tests that
 * measure the position have to allow for that.
 */
#include "orvane/Camera/TargetCamera.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace engine;
using orvane::TargetCamera;

namespace target_camera_test {

// A rig: root with the singleton, target > pivot > position > main camera, a UI camera, and a
// hero it follows.
const char* kRig = R"({"scene": {"objects": [
  {"name": "Hero", "id": "hero", "transform": {"fields": {"localPosition": [1, 0, 2]}}},
  {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {
      "_mainCamera": "#main", "_uiCamera": "#ui", "_targetTransform": "#target", "_pivotTransform": "#pivot",
      "_positionTransform": "#position", "_trackedTargetTransform": "#hero", "_positionSmoothTime": SMOOTH}}],
   "children": [
     {"name": "Target", "id": "target", "children": [
       {"name": "Pivot", "id": "pivot", "transform": {"fields": {"localRotation": [30, 45, 0]}}, "children": [
         {"name": "Position", "id": "position", "transform": {"fields": {"localPosition": [0, 0, -10]}},
          "children": [{"name": "Main", "id": "main", "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]}]}]}]},
     {"name": "UI", "id": "ui", "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]}]}]}})";

class TargetCameraTest : public testing_support::EngineTest {
protected:
    void Configure(EngineSettings& settings) override {
        settings.screenWidth = width;
        settings.screenHeight = height;
    }
    TargetCamera* LoadRig(int w = 1080, int h = 1920, float smoothTime = 0.f) {
        // The size must be stored before UseOwnContent and LoadScene, because Configure reads
        // these fields when the engine asks for its settings.
        width = w;
        height = h;
        std::string scene = kRig;
        // The search is case-sensitive, so it passes over "_positionSmoothTime" and finds the
        // placeholder. The 6 is the length of that word; 0.1 is written as 0.100000.
        scene.replace(scene.find("SMOOTH"), 6, std::to_string(smoothTime));
        WriteContent("Scenes/Rig.json", scene);
        UseOwnContent();
        SceneManager::LoadScene("Rig");
        hero = SceneObject::Find("Hero");
        return TargetCamera::Instance();
    }
    // The shake alone, measured on the y axis: the target transform's height less that of the
    // followed point. It is exactly 0 once the shake has ended.
    static float Offset(TargetCamera* rig) {
        return rig->TargetTransform()->LocalPosition().y - rig->CurrentPosition().y;
    }
    // Steps 10 ms frames until the rig stops shaking; how many frames shook.
    int ShakingFrames(TargetCamera* rig, int limit = 400) {
        int frames = 0;
        // The frame that finds the rig at rest is not counted. A shake that does not end gives
        // back the limit, 4 s at the default of 400.
        for (; frames < limit; ++frames) {
            Step(1, 0.01f);
            if (Offset(rig) == 0.f) break;
        }
        return frames;
    }
    int width = 1080;
    int height = 1920;
    SceneObject* hero = nullptr;
};

TEST_F(TargetCameraTest, TallScreensWidenTheViewOfBothCameras) {
    // The factor is height / width divided by 16 / 9: 2340 / 1080 gives 2.1667 / 1.7778 = 1.21875.
    // The landscape screen would come out below 1 but stays at 1, so the view is not narrowed.
    struct Case {
        int width, height;
        float coefficient;
    } cases[] = {{1080, 1920, 1.f}, {1920, 1080, 1.f}, {1080, 2340, 1.21875f}, {1080, 2400, 1.25f}};
    for (const auto& c : cases) {
        TargetCamera* rig = LoadRig(c.width, c.height);
        EXPECT_FLOAT_EQ(rig->MainCamera()->FieldOfView(), 40.f * c.coefficient) << c.height;
        EXPECT_FLOAT_EQ(rig->UICamera()->FieldOfView(), 40.f * c.coefficient);
        EXPECT_FLOAT_EQ(rig->FOV(), 40.f);
        // The setter takes the unscaled angle, so the factor is applied again to the new value.
        rig->SetFOV(30.f);
        EXPECT_FLOAT_EQ(rig->MainCamera()->FieldOfView(), 30.f * c.coefficient);
    }
}

TEST_F(TargetCameraTest, ShakesNeverGrowLongerAndFadeAfterTheirTime) {
    TargetCamera* rig = LoadRig();
    EXPECT_EQ(ShakingFrames(rig), 15) << "a new rig fades its first 0.25 shake below 0.099";
    rig->Shake(0.5f);
    // 0.5 s at 10 ms is 50 frames at full strength, followed by the same 15 frames of fading as
    // above.
    EXPECT_NEAR(ShakingFrames(rig), 50 + 15, 1);

    // After 70 of 100 frames, 30 are left. Had the second call lengthened the shake, about 115
    // frames would follow; had the third been ignored, about 45. Only the shortened time gives 35.
    rig->Shake(1.f);
    Step(70, 0.01f);
    rig->Shake(1.f);  // 0.3 s are left: not lengthened
    rig->Shake(0.2f); // shortened
    EXPECT_NEAR(ShakingFrames(rig), 20 + 15, 1);

    rig->Shake(0.5f, 0.05f);
    Step(1, 0.01f);
    EXPECT_LE(std::fabs(Offset(rig)), 0.05f + 1e-6f) << "at least magnitude 0.1: within a half either way";
    EXPECT_NE(Offset(rig), 0.f);
}

TEST_F(TargetCameraTest, AStoppedClockFreezesTheRig) {
    TargetCamera* rig = LoadRig();
    rig->Shake(1.f);
    Step(3, 0.01f);
    const Vector3 before = rig->TargetTransform()->LocalPosition();
    Time::SetTimeScale(0.f);
    // Both sources of movement are pending here, a running shake and a hero that has moved away,
    // so an unchanged position shows that neither gets through.
    hero->transform()->SetPosition(Vector3(9, 9, 9));
    Step(20, 0.01f);
    EXPECT_EQ(rig->TargetTransform()->LocalPosition(), before);
}

TEST_F(TargetCameraTest, FollowsItsTargetInsideTheBoundsAndKeepsStillWhenItGoes) {
    TargetCamera* rig = LoadRig();
    EXPECT_EQ(rig->CurrentPosition(), Vector3(1, 0, 2)) << "enabling jumps to the target";
    // A box of size 4 around the origin reaches 2 to either side, so x = 10 is held at 2 while y
    // and z pass unchanged.
    rig->SetScrollBounds(Bounds(Vector3::Zero(), Vector3(4, 4, 4)));
    hero->transform()->SetPosition(Vector3(10, 1, -1));
    Step();
    EXPECT_EQ(rig->CurrentPosition(), Vector3(2, 1, -1)) << "the nearest point of the box";
    // Only x is compared on the target transform, since the first shake of the new rig may still
    // be moving its y.
    EXPECT_EQ(rig->TargetTransform()->LocalPosition().x, 2.f);
    // The warp respects the bounds too and takes effect without a frame. It also swaps the hero
    // for an internal target, so the hero has to be set again below before the rig follows it.
    rig->WarpTo(Vector3(-20, 0, 0));
    EXPECT_EQ(rig->CurrentPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(rig->TrackedTargetTransform()->Name(), "CameraTrackedTarget_Internal");

    rig->SetTrackedTargetTransform(hero->transform());
    rig->SetScrollBounds(std::nullopt);
    Step();
    EXPECT_EQ(rig->CurrentPosition(), Vector3(10, 1, -1));
    Object::Destroy(hero);
    Step(5);
    EXPECT_EQ(rig->CurrentPosition(), Vector3(10, 1, -1))
        << "a followed object that goes leaves the rig in place";
    EXPECT_EQ(rig->TrackedTargetTransform()->Name(), "CameraTrackedTarget_Internal");

    rig->SetTargetPositionOverride(Vector3(0, 5, 0));
    Step();
    EXPECT_EQ(rig->CurrentPosition(), Vector3(0, 5, 0));
}

TEST_F(TargetCameraTest, SmoothingApproachesTheTargetAndPoseSettersTouchOneValue) {
    TargetCamera* rig = LoadRig(1080, 1920, 0.1f);
    hero->transform()->SetPosition(Vector3(11, 0, 2));
    // A single frame of 0.02 s against a smoothing time of 0.1 s must leave the rig on its way
    // between 1 and 11.
    Step(1, 0.02f);
    const float x = rig->CurrentPosition().x;
    EXPECT_GT(x, 1.f);
    EXPECT_LT(x, 11.f);
    // 2.4 s is 24 smoothing times, enough to arrive within the tolerance.
    Step(120, 0.02f);
    EXPECT_NEAR(rig->CurrentPosition().x, 11.f, 1e-3f);

    rig->SetPitch(50.f);
    // The pivot starts at pitch 30 and yaw 45, so setting one angle must leave the other as it
    // was.
    EXPECT_NEAR(rig->Pitch(), 50.f, 1e-3f);
    EXPECT_NEAR(rig->Yaw(), 45.f, 1e-3f);
    rig->SetYaw(10.f);
    EXPECT_NEAR(rig->Pitch(), 50.f, 1e-3f);
    EXPECT_NEAR(rig->Distance(), 10.f, 1e-6f);
    rig->SetDistance(14.f);
    // Distance is positive while the camera's place lies behind the pivot, so 14 is stored as z =
    // -14.
    EXPECT_FLOAT_EQ(rig->PositionTransform()->LocalPosition().z, -14.f);
}

} // namespace target_camera_test

/*
 * Checks the camera's field of view, its shake and the conversion between screen and ground. Each
 * test fills in a scene template, sets the screen size and loads it, because the view is fitted to
 * the screen as the camera starts. The expected widened view is worked out here separately from
 * the camera's own code. The shake moves the holder that carries both cameras, and the conversions
 * run through the main camera. The last test looks at the bundled template instead.
 */
#include "game/Camera/GameCamera.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/Camera/GameCameraUtils.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace engine;
using game::GameCamera;
using game::GameCameraUtils;

namespace game_camera_test {

// The game camera: a shaken holder at POSITION turned by ROTATION, carrying both cameras.
const char* kScene = R"({"scene": {"objects": [
  {"name": "GameCamera", "components": [{"type": "GameCamera", "fields": {
      "_mainCamera": MAIN, "_uiCamera": UI_REF, "_cameraPositionTransform": "#holder"}}],
   "children": [
     {"name": "Holder", "id": "holder", "transform": {"fields": {"localPosition": POSITION, "localRotation": ROTATION}},
      "children": [
        {"name": "Main", "id": "main", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]},
        {"name": "UI", "id": "ui", "components": [{"type": "Camera", "fields": {"fieldOfView": 25}}]}]}]}]}})";

class GameCameraTest : public testing_support::EngineTest {
protected:
    // Position and rotation are JSON text that goes into the scene as it stands. The default
    // screen is 9:16, the reference shape, at which the view stays at 40 degrees.
    struct Rig {
        std::string position = "[0, 0, 0]";
        std::string rotation = "[0, 0, 0]";
        bool withMain = true;
        bool withUI = true;
        int width = 1080;
        int height = 1920;
    };

    GameCamera* Load(const Rig& rig) {
        std::string scene = kScene;
        // The keys are matched by case, so POSITION does not hit localPosition. The UI reference
        // needs a key of its own, as UI is also an object's name in the scene.
        Replace(scene, "POSITION", rig.position);
        Replace(scene, "ROTATION", rig.rotation);
        Replace(scene, "MAIN", rig.withMain ? "\"#main\"" : "null");
        Replace(scene, "UI_REF", rig.withUI ? "\"#ui\"" : "null");
        WriteContent("Scenes/Camera.json", scene);
        UseOwnContent();
        // Has to come before the scene loads: the camera reads the aspect at start-up and does not
        // follow later changes by itself.
        Screen::SetResolution(rig.width, rig.height);
        SceneManager::LoadScene("Camera");
        return GameCamera::Instance();
    }
    // Replaces the first match only. A key that is not in the text makes replace throw, so a
    // misspelt one can't pass unnoticed.
    static void Replace(std::string& text, const std::string& key, const std::string& value) {
        text.replace(text.find(key), key.size(), value);
    }
    // The vertical view that keeps the horizontal view of a 40 degree camera at 9:16.
    static float WidenedFOV(float aspect) {
        // Half of 40 degrees has a tangent of 0.364; times 0.5625 that is 0.205, a horizontal view
        // of about 23.1 degrees. Divided by an aspect of 0.45 it becomes 0.455, which gives a
        // vertical view of about 48.9 degrees.
        const float horizontal = 2.f * std::atan(std::tan(40.f * Mathf::Deg2Rad / 2.f) * 0.5625f);
        return 2.f * std::atan(std::tan(horizontal / 2.f) / aspect) * Mathf::Rad2Deg;
    }
};

TEST_F(GameCameraTest, NarrowScreensKeepTheReferenceHorizontalView) {
    struct Case {
        int width, height;
        float expected;
    };
    // 1080 x 2400 and 720 x 1600 both have an aspect of 0.45 and must give the same view, so only
    // the shape counts. The screens of 3:4 and 1:1 are wider than 9:16 and keep 40 degrees.
    for (const Case& c : {Case{1080, 1920, 40.f}, Case{1080, 2400, WidenedFOV(0.45f)}, Case{1440, 1920, 40.f},
                          Case{1080, 1080, 40.f}, Case{720, 1600, WidenedFOV(0.45f)}}) {
        Rig rig;
        rig.width = c.width;
        rig.height = c.height;
        GameCamera* camera = Load(rig);
        EXPECT_NEAR(camera->FOV(), c.expected, 1e-3f) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(camera->UICamera()->FieldOfView(), camera->FOV()) << "the UI camera follows";
        EXPECT_EQ(camera->MainCamera()->transparencySortMode(), TransparencySortMode::Orthographic);
        EXPECT_EQ(camera->UICamera()->transparencySortMode(), TransparencySortMode::Orthographic);
    }
    // Guards the helper itself: if it gave back 40, the narrow cases would pass without any
    // widening.
    EXPECT_GT(WidenedFOV(0.45f), 48.f);
}

TEST_F(GameCameraTest, TheViewIsCorrectedAtStartUpOnly) {
    GameCamera* camera = Load(Rig{});
    // The new shape alone changes nothing, even after some frames; the view follows only when
    // UpdateFOVForCurrentAspect is called.
    Screen::SetResolution(1080, 2400);
    Step(3);
    EXPECT_FLOAT_EQ(camera->FOV(), 40.f);
    camera->UpdateFOVForCurrentAspect();
    EXPECT_NEAR(camera->FOV(), WidenedFOV(0.45f), 1e-3f) << "asked again, it follows the new screen";

    camera->SetFOV(55.f);
    EXPECT_FLOAT_EQ(camera->MainCamera()->FieldOfView(), 55.f);
    EXPECT_FLOAT_EQ(camera->UICamera()->FieldOfView(), 55.f);
}

TEST_F(GameCameraTest, WorksWithoutAUICameraButNotWithoutAMainOne) {
    Rig rig;
    rig.withUI = false;
    rig.height = 2400;
    GameCamera* camera = Load(rig);
    // The missing UI camera must not stop the start-up correction, nor SetFOV below.
    EXPECT_NEAR(camera->FOV(), WidenedFOV(0.45f), 1e-3f);
    camera->SetFOV(50.f);
    EXPECT_FLOAT_EQ(camera->FOV(), 50.f);

    rig.withMain = false;
    // Loading returns normally here, as the start-up exception ends up in the log. Later use of
    // the camera throws to the caller instead.
    camera = Load(rig);
    EXPECT_TRUE(Logged(LogType::Exception, "has no main camera")) << "the start-up error is reported";
    EXPECT_THROW(camera->FOV(), InvalidOperationException);
    EXPECT_THROW(GameCameraUtils::WorldToScreenPosition(Vector3::Zero()), InvalidOperationException);
}

TEST_F(GameCameraTest, ShakesMostlyUpAndDownFadingBackToRest) {
    Rig rig;
    rig.position = "[1, 2, 3]";
    GameCamera* camera = Load(rig);
    Transform* holder = camera->CameraPositionTransform();
    camera->Shake(1.f, 0.5f, 10, 90.f);
    float firstHalf = 0.f, secondHalf = 0.f, sideways = 0.f;
    // 100 frames of 0.01 s cover the whole shake of 1 s. The peaks of frames 0 to 49 and 50 to 99
    // are kept apart, so that the fading shows as a smaller second one.
    for (int frame = 0; frame < 100; ++frame) {
        Step(1, 0.01f);
        // Measured from the rest position, which is not the origin, so a shake that ignored where
        // the holder stood would show up at once.
        const Vector3 offset = holder->LocalPosition() - Vector3(1, 2, 3);
        EXPECT_FLOAT_EQ(offset.z, 0.f);
        sideways = std::max(sideways, std::fabs(offset.x));
        (frame < 50 ? firstHalf : secondHalf) =
            std::max(frame < 50 ? firstHalf : secondHalf, std::fabs(offset.y));
    }
    EXPECT_GT(firstHalf, 0.2f);
    EXPECT_LE(firstHalf, 0.5f + 1e-4f);
    EXPECT_LT(secondHalf, firstHalf) << "the shake fades";
    // A hundredth of the strength 0.5 is 0.005; the rest is room for rounding.
    EXPECT_LE(sideways, 0.005f + 1e-5f) << "sideways at most a hundredth of the strength";
    // Two frames more, since the summed steps of 0.01 may fall just short of 1 s and leave the
    // tween running.
    Step(2, 0.01f);
    EXPECT_FALSE(Tweens::IsTweening(holder));
    // The shake must leave no drift, or repeated shakes would slowly move the view.
    EXPECT_EQ(holder->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(GameCameraTest, ConvertsBetweenScreenAndGround) {
    Rig rig;
    rig.position = "[0, 10, -10]";
    rig.rotation = "[45, 0, 0]";
    Load(rig);
    // From 10 up and 10 back, a camera tilted down by 45 degrees looks straight at the origin. The
    // origin therefore lies at the middle of a 1080 x 1920 screen, and the middle leads back to
    // it.
    const Vector2 centre = GameCameraUtils::WorldToScreenPosition(Vector3::Zero());
    EXPECT_NEAR(centre.x, 540.f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.f, 1e-2f);
    const Vector3 ground = GameCameraUtils::ScreenToWorldPosition({540.f, 960.f, 0.f});
    EXPECT_NEAR(ground.x, 0.f, 1e-3f);
    EXPECT_NEAR(ground.y, 0.f, 1e-3f);
    EXPECT_NEAR(ground.z, 0.f, 1e-3f);
    // A point off the centre makes the round trip too, where a mistake in the aspect or the view
    // would show. The ground is the plane at height 0.
    const Vector3 side = GameCameraUtils::ScreenToWorldPosition({800.f, 300.f, 0.f});
    EXPECT_NEAR(side.y, 0.f, 1e-3f);
    EXPECT_NEAR(GameCameraUtils::WorldToScreenPosition(side).x, 800.f, 0.05f);
    EXPECT_NEAR(GameCameraUtils::WorldToScreenPosition(side).y, 300.f, 0.05f);
}

TEST_F(GameCameraTest, ARayAlongTheGroundGivesItsOriginAndOneAwayFromItAPointBehind) {
    Rig rig;
    rig.position = "[0, 5, 0]";
    GameCamera* camera = Load(rig);
    const Vector3 centre{540.f, 960.f, 0.f};
    const Vector3 origin = camera->MainCamera()->ScreenPointToRay(centre).origin;
    // A level camera's central ray runs parallel to the ground and never meets it, so the ray's
    // own origin is given back.
    const Vector3 level = GameCameraUtils::ScreenToWorldPosition(centre);
    EXPECT_EQ(level, origin);
    EXPECT_NEAR(level.y, 5.f, 1e-4f) << "the camera's height, at its near plane";

    camera->CameraPositionTransform()->SetLocalEulerAngles({-30.f, 0.f, 0.f}); // looking up
    // The ray climbs away from the ground, so the line is followed backwards: from height 5 at 30
    // degrees it meets height 0 at a z of about -8.7. A caller can't take the result to be in
    // front of the camera.
    const Vector3 behind = GameCameraUtils::ScreenToWorldPosition(centre);
    EXPECT_NEAR(behind.y, 0.f, 1e-3f);
    EXPECT_LT(behind.z, 0.f);
}

TEST_F(GameCameraTest, TheBundledTemplateFilmsWithItsMainCamera) {
    auto* original = Resources::Load<GameCamera>("Prefabs/GameCamera");
    ASSERT_NE(original, nullptr);
    GameCamera* camera = Object::Instantiate(original);
    // Instantiating the template is enough to register the camera as the instance.
    ASSERT_EQ(GameCamera::Instance(), camera);
    EXPECT_EQ(Camera::Main(), camera->MainCamera());
    ASSERT_NE(camera->UICamera(), nullptr);
    EXPECT_GT(camera->UICamera()->Depth(), camera->MainCamera()->Depth())
        << "the interface draws over the field";
    EXPECT_FLOAT_EQ(camera->FOV(), 38.f);
    // Both cameras hang on the holder that the shake moves, so the field and the interface shift
    // together.
    EXPECT_EQ(camera->MainCamera()->transform()->Parent(), camera->CameraPositionTransform());
    EXPECT_EQ(camera->UICamera()->transform()->Parent(), camera->CameraPositionTransform());
}

} // namespace game_camera_test

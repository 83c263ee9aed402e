/*
 * Runs four camera components in a real engine: one widens the view on tall screens, one passes on
 * a depth mode, one fades a flashback material and one builds a trigger volume from what the
 * camera sees. The first two tests make an inactive camera in code, add the component and read
 * back what reaches the camera. The other two write scene content, switch to it with UseOwnContent
 * and then load it, in that order. Tests move time on with Step and StepSeconds, so the frame
 * counts are part of what is checked.
 */
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "orvane/Camera/CameraDepth.h"
#include "orvane/Camera/CameraFrustumCollider.h"
#include "orvane/Camera/CameraPostProcess.h"
#include "orvane/Camera/CameraReferenceAspectRatio.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace orvane;

namespace camera_components_test {

class CameraComponentsTest : public testing_support::EngineTest {
protected:
    Camera* MakeCamera() {
        // The object is made inactive so that a test can add its component and finish the setup
        // before activation. The 40 and 4 are the unscaled values that the aspect ratio test
        // multiplies.
        auto* object = SceneObject::Create("Camera");
        object->SetActive(false);
        auto* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(40.f);
        camera->SetOrthographicSize(4.f);
        return camera;
    }
};

TEST_F(CameraComponentsTest, ReferenceAspectRatioWidensTallScreensOnly) {
    // 2160 / 1080 is 2, and 2 divided by 16 / 9 is 1.125, so a view of 40 becomes 45 and a size of
    // 4 becomes 4.5.
    Screen::SetResolution(1080, 2160);
    Camera* camera = MakeCamera();
    auto* aspect = camera->sceneObject()->AddComponent<CameraReferenceAspectRatio>();
    camera->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.f) << "x 1.125 against 9:16";
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
    // The component answers with the value from before the scaling. Its setter takes an unscaled
    // value as well: 2 goes in and the camera gets 2 x 1.125 = 2.25.
    EXPECT_FLOAT_EQ(aspect->FOV(), 40.f);
    aspect->SetOrthographicSize(2.f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.25f);

    // Exactly 9:16 gives a factor of 1. The resolution changes before the second camera is made,
    // so the result does not depend on a component noticing a later change.
    Screen::SetResolution(1080, 1920);
    Camera* wide = MakeCamera();
    wide->sceneObject()->AddComponent<CameraReferenceAspectRatio>();
    wide->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(wide->FieldOfView(), 40.f);
}

TEST_F(CameraComponentsTest, DepthModeIsAppliedAndReadBack) {
    Camera* camera = MakeCamera();
    auto* depth = camera->sceneObject()->AddComponent<CameraDepth>();
    depth->SetMode(DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
    EXPECT_EQ(camera->depthTextureMode(), DepthTextureMode::Depth | DepthTextureMode::DepthNormals);
    // Changing the camera directly shows that Mode reads from the camera and not from a copy kept
    // by SetMode.
    camera->SetDepthTextureMode(DepthTextureMode::None);
    EXPECT_EQ(depth->Mode(), DepthTextureMode::None);
}

TEST_F(CameraComponentsTest, FlashbackFadesTheMaterialInAndOut) {
    WriteContent("Materials/Flashback.json", R"({"asset": {"type": "Material", "name": "Flashback"}})");
    WriteContent("Scenes/Post.json", R"({"scene": {"objects": [{"name": "Camera", "components": [
        {"type": "Camera"},
        {"type": "CameraPostProcess", "enabled": false, "fields": {"_material": "@Materials/Flashback"}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Post");
    auto* post = Object::FindFirstObjectByType<CameraPostProcess>();
    auto* material = Resources::Load<Material>("Materials/Flashback");
    ASSERT_NE(post, nullptr);
    // A leftover 0.7 gives the later check for 0 its meaning: StartFlashback has to write the
    // start value itself, before a frame has passed.
    material->SetFloat(CameraPostProcess::SepiaIntensity(), 0.7f);
    Step();
    EXPECT_EQ(Graphics::BlitCount(), 0u) << "switched off: no pass";

    post->StartFlashback(0.5f);
    EXPECT_TRUE(post->Enabled());
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 0.f) << "from 0 at once";
    // 12 frames of 0.05 s run a little past the 0.5 s fade, so both values must have come to rest
    // at exactly 1.
    StepSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 1.f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::Vignette1Intensity()), 1.f);
    ASSERT_GT(Graphics::BlitCount(), 0u);
    EXPECT_EQ(Graphics::RecentBlits().back().material.Get(), material);

    post->EndFlashback(0.5f);
    // Half of the fade time. The checks ask just for a value between the ends, which leaves the
    // curve of the fade open.
    StepSeconds(0.25f, 0.05f);
    const float halfway = material->GetFloat(CameraPostProcess::Vignette1Intensity());
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    // 0.25 + 0.35 = 0.6 s is past the end of the fade. The component then switches itself off,
    // which ends the drawing pass too.
    StepSeconds(0.35f, 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 0.f);
    EXPECT_FALSE(post->Enabled());
}

TEST_F(CameraComponentsTest, TheFrustumColliderHoldsWhatTheMainCameraSees) {
    // The rig's camera looks along +z from (0, 0, -10) as far as z = 90; 60 degrees tall on a 9:16
    // screen, so at z = 0 the view reaches 5.77 up and 3.25 sideways from the middle.
    Screen::SetResolution(1080, 1920);
    WriteContent("Scenes/Frustum.json", R"({"scene": {"objects": [
        {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {"_mainCamera": "#main"}}], "children": [
            {"name": "Main", "id": "main", "transform": {"fields": {"localPosition": [0, 0, -10]}},
             "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 100}}]}]},
        {"name": "View", "components": [{"type": "MeshCollider"}, {"type": "CameraFrustumCollider", "fields": {"_margin": 0.2}}]},
        {"name": "Tight", "components": [{"type": "MeshCollider"}, {"type": "CameraFrustumCollider"}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Frustum");
    auto* tight = SceneObject::Find("Tight")->GetComponent<CameraFrustumCollider>();
    auto* wide = SceneObject::Find("View")->GetComponent<CameraFrustumCollider>();
    Step();
    ASSERT_NE(tight->Collider(), nullptr);
    EXPECT_TRUE(tight->Collider()->IsTrigger());
    EXPECT_TRUE(tight->Collider()->Convex());
    EXPECT_EQ(tight->Collider()->SharedMesh(), nullptr) << "built a frame after the start";
    Step();
    ASSERT_NE(tight->Collider()->SharedMesh(), nullptr);
    EXPECT_EQ(tight->Collider()->SharedMesh()->Name(), "CameraFrustumMesh");

    struct Case {
        Vector3 point;
        bool tight;
        bool wide;
    };
    // The points fit a margin that scales the view: sideways 3.25 x 1.2 = 3.9, which takes in 3.5
    // but not 4.5, and upwards 5.77 x 1.2 = 6.9, which takes in 6.5. Adding 0.2 units would reach
    // only 3.45. The points behind the camera and at z = 95 stay outside with the margin as well.
    const Case cases[] = {
        {{0, 0, 0}, true, true},      {{3.0f, 0, 0}, true, true},  {{3.5f, 0, 0}, false, true},
        {{0, 5.5f, 0}, true, true},   {{0, 6.5f, 0}, false, true}, {{0, 0, -10.5f}, false, false},
        {{0, 0, 85}, true, true},     {{0, 0, 95}, false, false},  {{-3.5f, 0, 0}, false, true},
        {{4.5f, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tight->Contains(c.point), c.tight) << "tight " << testing::PrintToString(c.point);
        EXPECT_EQ(wide->Contains(c.point), c.wide) << "with a margin " << testing::PrintToString(c.point);
    }

    // A Ref turns false once its object is destroyed, so it can show that the old mesh is gone and
    // not merely replaced.
    Ref<Mesh> first = tight->Collider()->SharedMesh();
    tight->RefreshMesh();
    Step();
    EXPECT_FALSE(first) << "a rebuilt volume lets go of the old mesh";
}

} // namespace camera_components_test

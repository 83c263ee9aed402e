#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "orvane/Camera/CameraDepth.h"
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
        auto* object = SceneObject::Create("Camera");
        object->SetActive(false);
        auto* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(40.f);
        camera->SetOrthographicSize(4.f);
        return camera;
    }
};

TEST_F(CameraComponentsTest, ReferenceAspectRatioWidensTallScreensOnly) {
    Screen::SetResolution(1080, 2160);
    Camera* camera = MakeCamera();
    auto* aspect = camera->sceneObject()->AddComponent<CameraReferenceAspectRatio>();
    camera->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.f) << "x 1.125 against 9:16";
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
    EXPECT_FLOAT_EQ(aspect->FOV(), 40.f);
    aspect->SetOrthographicSize(2.f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.25f);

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
    material->SetFloat(CameraPostProcess::SepiaIntensity(), 0.7f);
    Step();
    EXPECT_EQ(Graphics::BlitCount(), 0u) << "switched off: no pass";

    post->StartFlashback(0.5f);
    EXPECT_TRUE(post->Enabled());
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 0.f) << "from 0 at once";
    StepSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 1.f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::Vignette1Intensity()), 1.f);
    ASSERT_GT(Graphics::BlitCount(), 0u);
    EXPECT_EQ(Graphics::RecentBlits().back().material.Get(), material);

    post->EndFlashback(0.5f);
    StepSeconds(0.25f, 0.05f);
    const float halfway = material->GetFloat(CameraPostProcess::Vignette1Intensity());
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    StepSeconds(0.35f, 0.05f);
    EXPECT_FLOAT_EQ(material->GetFloat(CameraPostProcess::SepiaIntensity()), 0.f);
    EXPECT_FALSE(post->Enabled());
}

} // namespace camera_components_test

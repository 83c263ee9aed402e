/*
 * Checks two things about pooled images: a reused copy gets back the colour of its original, and
 * world points are turned into screen points through the camera that the rig names. The pool tests
 * rely on getting the same copy back after it was returned.
 */
#include "orvane/UI/UIPoolableImage.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UIPoolableImageTest : public testing_support::EngineTest {
protected:
    // Fixes the screen size, so its centre is (540, 960) in the checks below.
    void Configure(EngineSettings& settings) override {
        settings.screenWidth = 1080;
        settings.screenHeight = 1920;
    }
};

TEST_F(UIPoolableImageTest, AFadedImageIsBackToItsColourWhenSpawnedAgain) {
    auto* rect = RectTransform::Create("Coin");
    // Deactivated before its components are added, so the original serves as a template and does
    // not start itself.
    rect->sceneObject()->SetActive(false);
    rect->sceneObject()->AddComponent<Image>()->SetColor(Color(1, 0.8f, 0, 1));
    auto* original = rect->sceneObject()->AddComponent<orvane::UIPoolableImage>();
    orvane::Pool::Instance()->Preload(original, 1);
    auto* copy = orvane::Pool::Instance()->Spawn(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->Image(), nullptr);
    // Changes the alpha alone, as a fade would, before the copy goes back.
    copy->Image()->SetColor(Color(1, 0.8f, 0, 0.1f));
    orvane::Pool::Instance()->Unspawn(copy);
    auto* again = orvane::Pool::Instance()->Spawn(original);
    // It must be the same copy, or a fresh one would have the right colour without any reset.
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->Image()->color(), Color(1, 0.8f, 0, 1));
}

TEST_F(UIPoolableImageTest, ScreenPositionsComeFromTheRigsMainCamera) {
    // From (0, 10, -10), a pitch of 45 degrees points the camera straight at the world origin.
    WriteContent("Scenes/Rig.json", R"({"scene": {"objects": [
        {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {"_mainCamera": "#main"}}], "children": [
            {"name": "Main", "id": "main", "transform": {"fields": {"localPosition": [0, 10, -10], "localRotation": [45, 0, 0]}},
             "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Rig");
    Step();
    Vector3 centre = orvane::UIPoolableImage::GetScreenPosition(Vector3(0, 0, 0));
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    EXPECT_EQ(centre.z, 0);
    Vector3 right = orvane::UIPoolableImage::GetScreenPosition(Vector3(1, 0, 0));
    EXPECT_GT(right.x, 540);
    // A step along x keeps the same depth and height in the view, so just the horizontal position
    // changes.
    EXPECT_NEAR(right.y, 960, 1e-3f);
    EXPECT_EQ(right.z, 0);
}

} // namespace

/*
 * Checks a world-space UI piece that fades its canvas in and out and scales it up and back. The
 * scene holds a camera rig with a UI camera and a label with a canvas, group and billboard. Tests
 * switch the piece on or off, step game time and read the results from those components.
 */
#include "game/UI/WorldSpace/UIWorldSpaceCanvas.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace world_space_canvas_test {

using namespace engine;
using game::UIWorldSpaceCanvas;

// A camera rig with a UI camera, and a world-space label scaled as placed in the world.
class UIWorldSpaceCanvasTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {"_uiCamera": "#ui"}}],
             "children": [{"name": "UI", "id": "ui", "components": [{"type": "Camera"}]}]},
            {"name": "Label", "transform": {"type": "RectTransform", "fields": {"localScale": [0.01, 0.01, 0.01]}},
             "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}, {"type": "CanvasGroup"},
                            {"type": "Billboard"}, {"type": "UIWorldSpaceCanvas"}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("T");
        SceneObject* object = SceneObject::Find("Label");
        piece = object->GetComponent<UIWorldSpaceCanvas>();
        canvas = object->GetComponent<Canvas>();
        group = object->GetComponent<CanvasGroup>();
        billboard = object->GetComponent<orvane::Billboard>();
    }

    UIWorldSpaceCanvas* piece = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    orvane::Billboard* billboard = nullptr;
};

TEST_F(UIWorldSpaceCanvasTest, ItStartsHiddenAndFadesInAndOutOnGameTime) {
    // The scene gives the canvas no camera, so the piece must have taken it from the rig's
    // _uiCamera field.
    EXPECT_EQ(canvas->worldCamera(), SceneObject::Find("Rig/UI")->GetComponent<Camera>());
    EXPECT_FALSE(piece->Enabled());
    EXPECT_FALSE(billboard->Enabled());
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    piece->SetEnabled(true);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(billboard->Enabled());
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "stopped game time holds the fade";
    Time::SetTimeScale(1);
    // Less real time than the half second above, yet enough to finish the fade, so only the time
    // scale had held it.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    piece->SetEnabled(false);
    EXPECT_FALSE(billboard->Enabled());
    EXPECT_TRUE(canvas->Enabled()) << "the canvas stays on while fading out";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(UIWorldSpaceCanvasTest, EnabledAndDisabledWithinTheFadeItEndsHidden) {
    piece->SetEnabled(true);
    StepSeconds(0.05f);
    // Called 0.05 seconds into the fade in. The fade out must win, with nothing left over that
    // shows the canvas again.
    piece->SetEnable(false);
    EXPECT_FALSE(piece->Enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(UIWorldSpaceCanvasTest, ScalingUpTweensOnceAndScalingDownReturnsToThePlacedScale) {
    piece->SetScaleUp(true);
    StepSeconds(0.2f);
    piece->SetScaleUp(true);
    // The full size is 1.15 times the placed 0.01, or 0.0115. The tween is still short of it after
    // 0.2 seconds, so a restart by the second call would miss it after another 0.2.
    const float midway = piece->transform()->LocalScale().x;
    EXPECT_GT(midway, 0.01f);
    EXPECT_LT(midway, 0.0115f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(piece->transform()->LocalScale().x, 0.0115f) << "the second call restarted nothing";
    piece->SetScaleUp(false);
    StepSeconds(0.4f);
    // The way back ends at the scale the scene gave, not at 1.
    EXPECT_EQ(piece->transform()->LocalScale(), Vector3(0.01f, 0.01f, 0.01f));
}

} // namespace world_space_canvas_test

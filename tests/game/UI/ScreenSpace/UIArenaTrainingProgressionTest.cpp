/*
 * Checks a progress gauge of three steps and a trophy, both when it is set at once and when a step
 * is played over time. The fixture writes a small scene, loads it and keeps the gauge; the tests
 * then read the fill amount and the image colours from the scene objects, not from the gauge. Each
 * step is worth 0.33 of the fill, and the fourth one stands for the trophy.
 */
#include "game/UI/ScreenSpace/UIArenaTrainingProgression.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace training_progression_test {

using namespace engine;
using game::UIArenaTrainingProgression;

// These must equal the colours written in the scene below: S0 carries the active one, S1 and S2
// the inactive one, and the checks compare them exactly.
const Color Active(0, 1, 0, 1);
const Color Inactive(0.3f, 0.3f, 0.3f, 1);

// A gauge of three steps placed with the active colour on the first and the inactive on the rest.
class UIArenaTrainingProgressionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Gauge", "transform": {"type": "RectTransform"},
             "components": [{"type": "CanvasGroup"}, {"type": "UIArenaTrainingProgression", "fields": {
                 "_fillImage": "#fill", "_stepImages": ["#s0", "#s1", "#s2"], "_trophyImage": "#trophy"}}],
             "children": [
                {"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "fill", "fields": {"type": "Filled"}}]},
                {"name": "S0", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "s0", "fields": {"color": [0, 1, 0, 1]}}]},
                {"name": "S1", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "s1", "fields": {"color": [0.3, 0.3, 0.3, 1]}}]},
                {"name": "S2", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "s2", "fields": {"color": [0.3, 0.3, 0.3, 1]}}]},
                {"name": "Trophy", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "trophy"}]}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("T");
        Step();
        // The gauge is fetched after the first step, so the tests start with a scene that has
        // already run one frame.
        gauge = SceneObject::Find("Gauge")->GetComponent<UIArenaTrainingProgression>();
    }
    // The name must be a direct child of Gauge that has an Image, because the lookup is used
    // unchecked.
    static Image* ImageAt(const char* name) {
        return SceneObject::Find(std::string("Gauge/") + name)->GetComponent<Image>();
    }
    static float Fill() { return ImageAt("Fill")->FillAmount(); }

    UIArenaTrainingProgression* gauge = nullptr;
};

TEST_F(UIArenaTrainingProgressionTest, SetShowsTheDoneStepsAndTheTrophyPastTheLast) {
    EXPECT_NE(gauge->CanvasGroup(), nullptr);
    gauge->Set(2);
    // Two steps done give 2 × 0.33 = 0.66.
    EXPECT_FLOAT_EQ(Fill(), 0.66f);
    EXPECT_EQ(ImageAt("S0")->color(), Active);
    EXPECT_EQ(ImageAt("S1")->color(), Active);
    EXPECT_EQ(ImageAt("S2")->color(), Inactive);
    EXPECT_EQ(ImageAt("Trophy")->color(), Color(0, 0, 0, 0));
    gauge->Set(4);
    EXPECT_EQ(ImageAt("S2")->color(), Active);
    EXPECT_EQ(ImageAt("Trophy")->color(), Color::White());
}

TEST_F(UIArenaTrainingProgressionTest, PlayStepFillsThenLightsTheStepOrTheTrophy) {
    // Playing step 3 begins from the state of two steps done, so the fill is 0.66 at once and S2
    // is not lit yet.
    gauge->PlayStep(3);
    EXPECT_FLOAT_EQ(Fill(), 0.66f);
    EXPECT_EQ(ImageAt("S1")->color(), Active);
    EXPECT_EQ(ImageAt("S2")->color(), Inactive);
    StepSeconds(1.05f);
    // After about one second the fill has arrived at 3 × 0.33 = 0.99, yet the step's image still
    // waits for its own change of colour, which is over after the second wait.
    EXPECT_NEAR(Fill(), 0.99f, 1e-5f);
    EXPECT_NE(ImageAt("S2")->color(), Active);
    StepSeconds(1.05f);
    EXPECT_EQ(ImageAt("S2")->color(), Active);
    EXPECT_EQ(ImageAt("Trophy")->color(), Color(0, 0, 0, 0));

    // The fourth step has no step image and lights the trophy. Its fill would be 4 × 0.33 = 1.32,
    // which the image cuts to 1.
    gauge->PlayStep(4);
    StepSeconds(0.5f);
    // A new step completes the one still running first.
    gauge->PlayStep(4);
    EXPECT_EQ(ImageAt("S2")->color(), Active);
    StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(Fill(), 1.f) << "a fill holds at most 1";
    EXPECT_EQ(ImageAt("Trophy")->color(), Color::White());

    // Step 0 has nothing to play: the gauge is empty at once, without a frame passing.
    gauge->PlayStep(0);
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    EXPECT_EQ(ImageAt("S0")->color(), Inactive);
}

} // namespace training_progression_test

/*
 * Runs the same tests on HoldButton and RepeatButton, which must repeat clicks with the same
 * timing. The fixture builds a button on a canvas, and a listener notes the time of each click
 * since the press. Touches are simulated and time moves in fixed frames, so the repetitions fall
 * on frames that can be counted.
 */
#include "orvane/UI/HoldButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "orvane/UI/RepeatButton.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr float Frame = 0.035f;

template <class T>
class HoldButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = RectTransform::Create("Canvas");
        canvas->sceneObject()->AddComponent<Canvas>();
        canvas->sceneObject()->AddComponent<GraphicRaycaster>();
        auto* rect = RectTransform::Create("Plus", canvas);
        rect->SetSizeDelta({200, 200});
        rect->sceneObject()->AddComponent<Image>();
        // HoldButton works on a Button that is already there, so that is added first; RepeatButton
        // supplies its own, which is asked for below.
        if constexpr (std::is_same_v<T, orvane::HoldButton>) rect->sceneObject()->AddComponent<Button>();
        holder = rect->sceneObject()->AddComponent<T>();
        Button* button = rect->sceneObject()->GetComponent<Button>();
        if constexpr (std::is_same_v<T, orvane::RepeatButton>) button = holder->Button();
        button->OnClick().AddListener([this] { clicks.push_back(Time::GameTime() - pressTime); });
    }
    // Presses the button, holds it for `frames` frames and releases it; returns the repetitions'
    // times after the press (the click on release left out).
    std::vector<float> Hold(int frames) {
        clicks.clear();
        Input::TouchDown(0, {540, 960});
        Step(1, Frame);
        pressTime = Time::GameTime();
        Step(frames, Frame);
        // Copied before the release, because letting go adds a click to the list.
        std::vector<float> repeats = clicks;
        Input::TouchUp(0);
        Step(1, Frame);
        return repeats;
    }
    T* holder = nullptr;
    std::vector<float> clicks;
    float pressTime = 0;
};

using Holders = ::testing::Types<orvane::HoldButton, orvane::RepeatButton>;
TYPED_TEST_SUITE(HoldButtonTest, Holders);

TYPED_TEST(HoldButtonTest, HeldDownItRepeatsAfterTheFirstDelayAndThenAtMostOnceAFrame) {
    std::vector<float> repeats = this->Hold(28);
    ASSERT_EQ(repeats.size(), 4u);
    // Repetitions fall on whole frames: 18 * 0.035 = 0.630, then every third frame, 0.105 apart.
    // The next would come at frame 30, after the 28 held here.
    const float expected[] = {0.630f, 0.735f, 0.840f, 0.945f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(repeats[i], expected[i], 1e-3f);
    // The button's own click on release still comes.
    EXPECT_EQ(this->clicks.size(), 5u);

    // 16 frames are 0.56 seconds, short of the first repetition at 0.630, so only the click on
    // release is left.
    EXPECT_TRUE(this->Hold(16).empty());
    EXPECT_EQ(this->clicks.size(), 1u);
}

TYPED_TEST(HoldButtonTest, DisablingOrStoppingTimeStopsTheRepetitions) {
    this->clicks.clear();
    Input::TouchDown(0, {540, 960});
    this->Step(20, Frame);
    EXPECT_EQ(this->clicks.size(), 1u);
    // Switching the component off ends the hold, and switching it on again does not resume it
    // although the finger is still down.
    this->holder->SetEnabled(false);
    this->holder->SetEnabled(true);
    this->Step(20, Frame);
    EXPECT_EQ(this->clicks.size(), 1u);
    Input::TouchUp(0);
    this->Step(1, Frame);

    Time::SetTimeScale(0);
    // 40 frames would be 1.4 seconds, but game time stands still.
    EXPECT_TRUE(this->Hold(40).empty());
}

} // namespace

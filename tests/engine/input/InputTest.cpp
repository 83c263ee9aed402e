/*
 * Drives simulated touch, mouse, wheel, text and key input and reads back what a game would see in
 * each frame. Calls such as TouchDown only queue events; Step advances a frame and makes the
 * queued events visible. Events of one finger or button that would hide each other are spread over
 * successive frames, while independent ones share a frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Exceptions.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, AQueuedGestureOfOneFingerPlaysOneStepAFrame) {
    Input::TouchDown(3, {10, 10});
    Input::TouchMove(3, {10, 30});
    Input::TouchUp(3);
    // Nothing is visible before the first Step, even though the whole gesture has been queued.
    EXPECT_EQ(Input::TouchCount(), 0);

    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move from y 10 to y 30, while the raw position stays where the finger first
    // went down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 20));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(10, 10));
    Step();
    // An ended touch is seen for the frame it ends in.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 30));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
}

TEST_F(InputTest, FingersShareFramesAndHeldFingersStayStationary) {
    Input::TouchDown(0, {0, 0});
    Input::TouchDown(1, {5, 5});
    Input::TouchCancel(0);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    Step();
    // The cancel was queued before the first Step but waits a frame, so that finger 0 is first
    // seen as Began.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes an index, not a finger id: once finger 0 is gone, finger 1 moves to index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // A second press of a finger that is down is ignored with a warning.
    Input::TouchDown(1, {9, 9});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Logged(LogType::Warning, "already down"));
}

TEST_F(InputTest, MouseWheelTextAndKeysLastOneFrame) {
    Input::MouseDown(0, {100, 200});
    Input::Scroll({0, 1});
    Input::TypeText("ab");
    Input::PressKey(KeyCode::Return);
    // The release is queued in the same frame as the press but shows one Step later, so a quick
    // click isn't lost.
    Input::MouseUp(0);
    Step();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 1));
    EXPECT_EQ(Input::InputString(), "ab");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_THROW(Input::MouseDown(3, {}), ArgumentOutOfRangeException);
}

} // namespace

/*
 * Checks the routine that moves a navigator to a target and then turns it, using a
 * ScriptedNavigator that logs requests instead of moving. A test sets framesToMove before the move
 * begins, steps the frames, and reads from calls which requests came and in what order. The
 * position stored with the last request shows where the navigator was sent or told to look, and
 * the routine handle shows whether the sequence is over. One further test covers the move target
 * that the navigator owns.
 */
#include "orvane/Extenders/NavigatorExtender.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/DummyNavigator.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace navigator_extender_test {

// Records its requests and reports moving for a set number of frames after a move.
class ScriptedNavigator : public orvane::DummyNavigator {
    ENGINE_OBJECT(ScriptedNavigator, orvane::DummyNavigator)
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;

    ScriptedNavigator() = default;

    // MoveTo copies this into the countdown, so it has to be set before the move starts. At 0 the
    // navigator never reports moving.
    int framesToMove = 0;
    std::vector<std::string> calls;
    // Holds a copy of the position at the time of the request, so later changes to the target
    // don't alter it.
    Vector3 lastTargetPosition;

    // Declaring this override hides the base overloads of the same name; the using declarations
    // above keep calls such as MoveTo(Vector3, bool) reachable.
    void MoveTo(Transform* target, bool usesPathfinding) override {
        calls.push_back(std::string("MoveTo ") + (usesPathfinding ? "path" : "direct"));
        lastTargetPosition = target->Position();
        _remaining = framesToMove;
    }
    void LookAt(Transform* target, bool autoStop) override {
        calls.push_back(std::string("LookAt ") + (autoStop ? "auto" : "manual"));
        lastTargetPosition = target->Position();
    }
    bool IsMoving() const override { return _remaining > 0; }

protected:
    void Update() override {
        // The countdown stops at 0, where IsMoving turns false.
        if (_remaining > 0) --_remaining;
    }

private:
    int _remaining = 0;
};
ENGINE_REGISTER_TYPE(ScriptedNavigator)

class NavigatorExtenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        navigator = SceneObject::Create("Walker")->AddComponent<ScriptedNavigator>();
        target = SceneObject::Create("Goal")->transform();
        target->SetPosition({4, 0, 2});
        // A turn of 90 degrees about y makes the target's forward axis point along +x, so one unit
        // in front of it is (5, 0, 2).
        target->SetRotation(Quaternion::Euler(0, 90, 0));
    }
    ScriptedNavigator* navigator = nullptr;
    Transform* target = nullptr;
};

TEST_F(NavigatorExtenderTest, TheNavigatorOwnsItsMoveTarget) {
    ASSERT_TRUE(navigator->IsInitialized());
    // A Ref turns false once its object is destroyed, which a raw pointer could not show at the
    // end of the test.
    Ref<Transform> moveTarget = navigator->MoveTarget();
    ASSERT_TRUE(moveTarget);
    EXPECT_EQ(moveTarget->Name(), "Walker_MoveTarget");
    // The overload for a point places the owned move target there and passes it on to the
    // Transform overload, which is the one that logs.
    navigator->MoveTo(Vector3(1, 2, 3), false);
    EXPECT_EQ(moveTarget->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"MoveTo direct"}));
    Object::Destroy(navigator->sceneObject());
    Step();
    EXPECT_FALSE(moveTarget) << "destroyed with the navigator";
}

TEST_F(NavigatorExtenderTest, TurnsAtOnceWhenTheMoveIsOverAtOnce) {
    // With framesToMove at 0 both requests are made inside this call, before any frame is stepped.
    RoutineHandle handle = orvane::NavigatorExtender::MoveAndLookAt(navigator, target);
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"MoveTo path", "LookAt auto"}));
    EXPECT_EQ(navigator->lastTargetPosition, Vector3(5, 0, 2)) << "one unit in front of the target";
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(NavigatorExtenderTest, WaitsForTheMoveThenTurnsTowardTheTargetAsItIsThen) {
    navigator->framesToMove = 3;
    RoutineHandle handle = orvane::NavigatorExtender::MoveAndLookAt(navigator, target);
    // The move goes to the target's own position; the point one unit in front is used only for the
    // turn.
    EXPECT_EQ(navigator->lastTargetPosition, Vector3(4, 0, 2));
    // The target changes in mid-move, with forward now along +z. The turn reads it after the move
    // has ended, so it looks at (0, 0, 1) and not at (5, 0, 2).
    target->SetPosition({0, 0, 0});
    target->SetRotation(Quaternion::Identity());
    // Two of the three frames are used up, so the navigator still reports moving and no turn may
    // have been requested.
    Step(2);
    EXPECT_EQ(navigator->calls.size(), 1u) << "the target's move is not followed";
    Step(2);
    EXPECT_EQ(navigator->calls.back(), "LookAt auto");
    EXPECT_EQ(navigator->lastTargetPosition, Vector3(0, 0, 1));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(NavigatorExtenderTest, DeactivatingTheNavigatorEndsTheRoutineWithoutTheTurn) {
    navigator->framesToMove = 5;
    RoutineHandle handle = orvane::NavigatorExtender::MoveAndLookAt(navigator, target);
    // One frame leaves the countdown at 4, so the navigator is deactivated while the routine is
    // really waiting for the move.
    Step();
    navigator->sceneObject()->SetActive(false);
    Step(10);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(navigator->calls, (std::vector<std::string>{"MoveTo path"}));
}

} // namespace navigator_extender_test

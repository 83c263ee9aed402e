/*
 * Starts AnimationUtils moves and advances them frame by frame, checking where the mover stands at
 * chosen moments. The fixture puts the mover at the origin and the goal at (10, 0, 0). Most moves
 * last 1 second and are stepped by 0.1, so five steps reach the middle and ten the end.
 */
#include "orvane/Utils/AnimationUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace animation_utils_test {

using namespace engine;
using orvane::AnimationUtils;

class AnimationUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mover = SceneObject::Create("Mover")->transform();
        goal = SceneObject::Create("Goal")->transform();
        goal->SetPosition({10, 0, 0});
    }
    Transform* mover = nullptr;
    Transform* goal = nullptr;
};

// Compares each axis with a tolerance, because time added up in steps of 0.1 carries rounding. The
// checks at mid-move pass a wider one.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(AnimationUtilsTest, ADurationOfZeroAppliesTheStartPoseThenTheFinalPose) {
    mover->SetLocalScale({2, 2, 2});
    // The end position is the goal plus the offset, (10, 0, 0) + (0, 1, 0) = (10, 1, 0). Even with
    // no duration the final pose waits for the next frame.
    RoutineHandle move =
        AnimationUtils::MoveTo(mover, goal, {0, 1, 0}, Quaternion::Euler(0, 90, 0), Vector3::One(), 0);
    ExpectNear(mover->Position(), {0, 0, 0});
    ExpectNear(mover->LocalScale(), {2, 2, 2});
    Step();
    ExpectNear(mover->Position(), {10, 1, 0});
    ExpectNear(mover->LocalScale(), {1, 1, 1});
    EXPECT_NEAR(Quaternion::Angle(mover->Rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(AnimationUtilsTest, JumpToPassesItsHeightAboveTheMiddleOfTheLine) {
    AnimationUtils::JumpTo(mover, goal, Vector3::Zero(), std::nullopt, std::nullopt,
                           AnimationUtils::DefaultJumpHeight, 1);
    Step(5, 0.1f);
    // Halfway, x is 10 / 2 = 5 and y is the full jump height, which makes the default height 3.
    ExpectNear(mover->Position(), {5, 3, 0}, 1e-3f);
    Step(5, 0.1f);
    ExpectNear(mover->Position(), {10, 0, 0});
}

TEST_F(AnimationUtilsTest, MoveToFollowsAMovingEndTarget) {
    AnimationUtils::MoveTo(mover, goal, Vector3::Zero(), std::nullopt, std::nullopt, 1);
    Step(5, 0.1f);
    ExpectNear(mover->Position(), {5, 0, 0}, 1e-3f);
    // The goal moves twice after the start. Ending at its last position requires the target to be
    // read again during the move, not stored once.
    goal->SetPosition({0, 0, 20});
    Step(4, 0.1f);
    goal->SetPosition({0, 0, 30});
    Step(1, 0.1f);
    ExpectNear(mover->Position(), {0, 0, 30});
}

TEST_F(AnimationUtilsTest, TheImpulseBendsThePathTowardsItsPoint) {
    // With start (0, 0, 0), control (0, 4, 0) and end (10, 0, 0), the midpoint is x = 10 / 4 = 2.5
    // and y = 2 × 4 / 4 = 2.
    AnimationUtils::MoveToWithImpulse(mover, {0, 4, 0}, goal, Vector3::Zero(), std::nullopt, std::nullopt, 1);
    Step(5, 0.1f);
    // Half way along the quadratic curve: (start + 2 × control + end) / 4.
    ExpectNear(mover->Position(), {2.5f, 2, 0}, 1e-3f);
}

TEST_F(AnimationUtilsTest, AMoveEndsWithItsObjectOrAnotherChosenOne) {
    auto* routineObject = SceneObject::Create("RoutineObject");
    // The last argument ties the jump to another object, while the move below stays tied to the
    // mover. Deactivating either object ends only its own routine, and does so without another
    // frame.
    RoutineHandle jump =
        AnimationUtils::JumpTo(mover, goal, Vector3::Zero(), std::nullopt, std::nullopt, 3, 1, routineObject);
    RoutineHandle move = AnimationUtils::MoveTo(mover, goal);
    Step(2, 0.1f);
    routineObject->SetActive(false);
    EXPECT_FALSE(jump.IsRunning());
    EXPECT_TRUE(move.IsRunning());
    mover->sceneObject()->SetActive(false);
    EXPECT_FALSE(move.IsRunning());
}

} // namespace animation_utils_test

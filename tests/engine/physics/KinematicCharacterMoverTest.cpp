/*
 * Tests a mover that is given a velocity and a time span and shapes a capsule collider of its own.
 * The fixture grounds it on a floor that ends in a small drop, and the tests then walk it over the
 * edge, pause its hold on the ground or send it into a wall. Expected positions include a contact
 * offset, the gap the mover keeps from surfaces.
 */
#include "engine/physics/KinematicCharacterMover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace kinematic_character_mover_test {

class KinematicCharacterMoverTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeFloor(10, 10);
        // A drop of 0.2 beyond z = 5.
        MakeFloor(10, 10, 0, 10)->transform()->SetPosition({0, -0.7f, 10});
        auto* object = SceneObject::Create("Mover");
        object->transform()->SetPosition({0, 0.2f, 0});
        mover = object->AddComponent<KinematicCharacterMover>();
        mover->SetRadius(0.5f);
        mover->SetStepOffset(0.4f);
        // One second at 1 down from a height of 0.2 is more than enough to meet the floor, so
        // tests begin grounded.
        mover->Move({0, -1, 0}, 1);
    }

    // A second's walk at `speed` along z, frame by frame.
    void Walk(float speed) {
        for (int i = 0; i < 60; ++i) {
            // The step comes first so that the delta time used for the move belongs to the current
            // frame.
            Step();
            mover->Move({0, 0, speed}, Time::DeltaTime());
        }
    }

    KinematicCharacterMover* mover = nullptr;
};

TEST_F(KinematicCharacterMoverTest, ShapesItsCapsuleColliderAndGrounds) {
    CapsuleCollider* capsule = mover->Capsule();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
    EXPECT_FLOAT_EQ(capsule->Height(), 2.0f);
    EXPECT_EQ(capsule->Center(), Vector3(0, 1, 0));
    // A later change of radius has to reach the collider that already exists.
    mover->SetRadius(0.6f);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.6f);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(mover->transform()->Position().y, KinematicCharacterMover::ContactOffset, 1e-3f);
}

TEST_F(KinematicCharacterMoverTest, TheGroundConstraintHoldsItDownSmallDrops) {
    // Ends near z = 6. With a radius of 0.5 the capsule has fully left the upper floor once its
    // centre is past 5.5.
    Walk(6);
    EXPECT_GT(mover->transform()->Position().z, 5.5f);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(mover->transform()->Position().y, -0.2f + KinematicCharacterMover::ContactOffset, 1e-3f);
}

TEST_F(KinematicCharacterMoverTest, WithoutTheConstraintItLeavesTheGroundAtADrop) {
    mover->SetConstrainToGround(false);
    Walk(6);
    EXPECT_FALSE(mover->IsGrounded());
    // The velocity has no downward part and nothing else pulls the mover down, so it stays at the
    // upper floor's height.
    EXPECT_NEAR(mover->transform()->Position().y, KinematicCharacterMover::ContactOffset, 1e-3f);
}

TEST_F(KinematicCharacterMoverTest, APausedConstraintUngroundsUntilItRunsOut) {
    mover->PauseGroundConstraint(0.1f);
    EXPECT_TRUE(mover->IsGroundConstraintPaused());
    Step();
    mover->Move({0, 0, 1}, Time::DeltaTime());
    EXPECT_FALSE(mover->IsGrounded());
    // Six frames are about 0.1 seconds; the pause runs out with time alone, without a call to
    // Move.
    Step(6);
    EXPECT_FALSE(mover->IsGroundConstraintPaused());
    mover->Move({0, 0, 1}, Time::DeltaTime());
    EXPECT_TRUE(mover->IsGrounded());
}

TEST_F(KinematicCharacterMoverTest, CollidesUnlessDetectionIsOff) {
    MakeBlock("Wall", {0, 1, 3}, {4, 2, 1});
    // The wall's face is at z = 2.5, so the move of 5 is cut short.
    mover->Move({0, 0, 5}, 1);
    EXPECT_NEAR(mover->transform()->Position().z, 2.5f - 0.5f - KinematicCharacterMover::ContactOffset,
                0.01f);
    mover->SetDetectCollisions(false);
    mover->Move({0, 0, 2}, 1);
    // Two further from where it stopped: the mover has gone through the wall, and its velocity is
    // the one asked for.
    EXPECT_NEAR(mover->transform()->Position().z, 4.0f - KinematicCharacterMover::ContactOffset, 0.01f);
    EXPECT_NEAR(mover->Velocity().z, 2, 0.02f);
}

} // namespace kinematic_character_mover_test

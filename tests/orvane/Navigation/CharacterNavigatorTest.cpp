/*
 * Checks the movement shared by two CharacterNavigator types, one driving a CharacterController
 * and the other a KinematicCharacterMover. The fixture lays a floor but no navigation mesh, so
 * straight moves run without one and the tests that need paths or sampling call BuildMesh
 * themselves. Walker makes a ready character; a test then gives it an order, steps the engine and
 * compares position, heading and speed with what the elapsed time allows. Further tests cover
 * carving, falling, impulses and warping.
 */
#include "orvane/Navigation/CharacterNavigator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicCharacterMover.h"
#include "orvane/Navigation/CapsuleControllerNavigator.h"
#include "orvane/Navigation/MovementComponentNavigator.h"
#include "orvane/Navigation/Navigation.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::CapsuleControllerNavigator;
using orvane::CharacterNavigator;
using orvane::MovementComponentNavigator;
using orvane::Navigation;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace character_navigator_test {

class CharacterNavigatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create("Level")->transform();
        MakeFloor(40, 40, 0, 0, level);
        goal = SceneObject::Create("Goal")->transform();
    }

    // Kept out of SetUp so that a test can first add walls under level; a block added after this
    // call would not be in the mesh.
    void BuildMesh() { Navigation::Instance()->Build(level, LayerMask::Everything()); }

    // The mover goes on before the navigator, which sets itself up from the component it finds.
    // Without one it stays inert, as WithoutItsComponentItStaysInert shows.
    MovementComponentNavigator* Walker(const Vector3& position, const char* name = "Walker") {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<KinematicCharacterMover>();
        return object->AddComponent<MovementComponentNavigator>();
    }

    // Yaw in degrees. Near a half turn the value may be read on either side of 180, so such checks
    // compare it through Mathf::DeltaAngle.
    static float Heading(const CharacterNavigator* navigator) {
        return navigator->transform()->Rotation().EulerAngles().y;
    }

    Transform* level = nullptr;
    Transform* goal = nullptr;
};

TEST_F(CharacterNavigatorTest, ShapesItsComponentFromTheAgentSettings) {
    auto* object = SceneObject::Create("Capsule");
    auto* controller = object->AddComponent<CharacterController>();
    auto* capsule = object->AddComponent<CapsuleControllerNavigator>();
    EXPECT_EQ(capsule->CapsuleController(), controller);
    // The skin lies outside the controller's own shape, so it is taken off the radius once and off
    // the height twice: 0.25 - 0.05 = 0.2 and 2 - 2 * 0.05 = 1.9. ColliderRadius still reports the
    // full 0.25, and setting it to 0.6 gives the controller 0.55.
    EXPECT_FLOAT_EQ(controller->Radius(), 0.2f) << "Small: radius 0.25 less the skin";
    EXPECT_FLOAT_EQ(controller->SkinWidth(), 0.05f);
    EXPECT_FLOAT_EQ(controller->Height(), 1.9f);
    EXPECT_EQ(controller->Center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(controller->SlopeLimit(), 45);
    EXPECT_FLOAT_EQ(controller->StepOffset(), 0.4f);
    EXPECT_TRUE(controller->EnableOverlapRecovery());
    EXPECT_FLOAT_EQ(capsule->ColliderRadius(), 0.25f);
    capsule->SetColliderRadius(0.6f);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.55f);
    // The capsule version ignores this request and keeps reporting false; the mover version passes
    // the setting on to its component.
    capsule->SetConstrainToGround(true);
    EXPECT_FALSE(capsule->ConstrainToGround());
    EXPECT_EQ(capsule->Collider(), controller);
    EXPECT_EQ(capsule->CarvingObstacle()->sceneObject()->Name(), "Capsule_Obstacle");
    // The obstacle sits on an object of its own under a shared parent, not under the character, so
    // it can stay in place while the character walks away.
    EXPECT_EQ(capsule->CarvingObstacle()->transform()->Parent(),
              Navigation::Instance()->ObstaclesTransform());
    EXPECT_FLOAT_EQ(capsule->CarvingObstacle()->Radius(), 0.25f);
    EXPECT_FALSE(capsule->CarvingObstacle()->Enabled());

    MovementComponentNavigator* walker = Walker({0, 0, 0});
    KinematicCharacterMover* mover = walker->MovementComponent();
    // The mover takes the full radius and height, with no skin subtracted.
    EXPECT_FLOAT_EQ(mover->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(mover->Height(), 2);
    EXPECT_FLOAT_EQ(mover->StepOffset(), 0.4f);
    EXPECT_EQ(walker->Collider(), mover->Capsule());
    walker->SetConstrainToGround(false);
    EXPECT_FALSE(mover->ConstrainToGround());
    walker->SetSize(orvane::NavigatorSize::Large);
    EXPECT_FLOAT_EQ(walker->CarvingObstacle()->Radius(), 1.0f);
}

TEST_F(CharacterNavigatorTest, WithoutItsComponentItStaysInert) {
    auto* object = SceneObject::Create("Bare");
    auto* bare = object->AddComponent<MovementComponentNavigator>();
    auto* capsule = SceneObject::Create("BareCapsule")->AddComponent<CapsuleControllerNavigator>();
    goal->SetPosition({0, 0, 5});
    // Both types must behave alike without their component: they report being grounded, create
    // neither move target nor obstacle, and ignore MoveTo. The frames stepped afterwards must not
    // log an error either.
    for (CharacterNavigator* navigator :
         {static_cast<CharacterNavigator*>(bare), static_cast<CharacterNavigator*>(capsule)}) {
        EXPECT_TRUE(navigator->HasNoCharacterComponent());
        EXPECT_TRUE(navigator->IsGrounded());
        EXPECT_EQ(navigator->MoveTarget(), nullptr) << "no set-up at all";
        EXPECT_EQ(navigator->CarvingObstacle(), nullptr);
        navigator->MoveTo(goal, false);
        EXPECT_FALSE(navigator->IsMoving());
    }
    StepSeconds(1);
    EXPECT_EQ(bare->Position(), Vector3::Zero());
    EXPECT_EQ(CountLogs(LogType::Error) + CountLogs(LogType::Exception), 0u);
}

TEST_F(CharacterNavigatorTest, StraightMovesArriveAndStop) {
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    // A hundredth of a unit counts as arrived, so MoveTo finishes and clears its target within the
    // call.
    goal->SetPosition({0.01f, 0, 0});
    walker->MoveTo(goal, false);
    EXPECT_FALSE(walker->IsMoving()) << "already there";
    EXPECT_EQ(walker->Target(), nullptr);

    goal->SetPosition({0, 0, 4});
    walker->MoveTo(goal, false);
    EXPECT_TRUE(walker->IsMoving());
    EXPECT_EQ(walker->NextMoveCorner(), goal->Position());
    StepSeconds(0.5f);
    EXPECT_NEAR(walker->Position().z, 2.5f, 0.1f) << "5 units per second";
    EXPECT_NEAR(walker->ActualSpeed(), 5, 0.1f);
    // The prediction extends the present motion: 0.2 seconds at 5 units per second is 1 unit
    // further on.
    EXPECT_NEAR(walker->GetPredictedPosition(0.2f).z, walker->Position().z + 1, 0.05f);
    StepSeconds(1);
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_NEAR(walker->Position().z, 4, 0.1f);
    EXPECT_TRUE(walker->IsGrounded());

    // The new point lies behind the walker, so with time running it would have to both turn and
    // move; the stopped clock must hold back both.
    walker->MoveTo(Vector3(0, 0, -2), false);
    EXPECT_EQ(walker->CurrentTargetType(), orvane::NavigatorTargetType::Position);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(walker->Position().z, 4, 0.1f) << "nothing moves without game time";
    EXPECT_NEAR(Heading(walker), 0, 0.1f) << "nor turns";
}

TEST_F(CharacterNavigatorTest, TurnsAtItsTurnSpeedWhileSpeedingUp) {
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    walker->SetTurnSpeed(90);
    // The tiny x offset settles which way round the half turn goes. With the goal exactly behind,
    // left and right would be equally short; this one makes the walker pass through 90 degrees, as
    // checked below.
    goal->SetPosition({0.001f, 0, -20});
    walker->MoveTo(goal, false);
    Step();
    // Speed falls with the angle still to turn: none at 180 degrees, 5 * (1 - 90 / 180) = 2.5 at
    // 90, and the full 5 once the walker faces its goal.
    EXPECT_LT(walker->Position().z, 1e-3f) << "no speed with 180 degrees to turn";
    StepSeconds(1);
    const float heading = Heading(walker);
    EXPECT_NEAR(Mathf::DeltaAngle(heading, 90), 0, 2.5f) << heading;
    EXPECT_NEAR(walker->ActualSpeed(), 2.5f, 0.3f) << "half speed with 90 degrees left";
    EXPECT_TRUE(walker->IsTurning());
    // The half turn takes 2 seconds at 90 degrees per second, and 2.1 have now passed.
    StepSeconds(1.1f);
    EXPECT_NEAR(Mathf::DeltaAngle(Heading(walker), 180), 0, 0.5f);
    EXPECT_FALSE(walker->IsTurning());
    EXPECT_NEAR(walker->ActualSpeed(), 5, 0.2f);
}

TEST_F(CharacterNavigatorTest, HoldingTurnsWithoutMoving) {
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    walker->SetTurnSpeed(180);
    // Holding suppresses the steps of a move but not its turn, so the order below works like a
    // look at the goal.
    walker->SetForceHoldPosition(true);
    goal->SetPosition({5, 0, 0});
    walker->MoveTo(goal, false);
    EXPECT_FALSE(walker->IsMoving()) << "held";
    StepSeconds(1);
    EXPECT_NEAR(Heading(walker), 90, 0.5f);
    EXPECT_LT(Vector3::Distance(walker->Position(), Vector3::Zero()), 0.02f);
    Step();
    EXPECT_FALSE(walker->IsTurning()) << "the move ended once it faced the target";
    walker->SetForceHoldPosition(false);
    // Releasing the hold does not revive the order, because the move had already ended; the walker
    // stays where it is.
    StepSeconds(1);
    EXPECT_LT(walker->Position().x, 0.02f);

    // Facing a target already: nothing to do.
    walker->LookAt(Vector3(10, 0, 0.05f), true);
    EXPECT_FALSE(walker->IsTurning());
    walker->LookAt(goal, false);
    // Moved after the order was given. The heading swings from 90 to 180 degrees, so the navigator
    // reads the target's position anew instead of keeping the first direction.
    goal->SetPosition({0, 0, -5});
    StepSeconds(0.5f);
    EXPECT_TRUE(walker->IsTurning());
    EXPECT_FALSE(walker->IsMoving());
    StepSeconds(1);
    EXPECT_NEAR(Mathf::DeltaAngle(Heading(walker), 180), 0, 0.5f) << "keeps facing the moved target";
    EXPECT_FALSE(walker->IsTurning());
    walker->Stop();
    EXPECT_EQ(walker->Target(), nullptr);
}

TEST_F(CharacterNavigatorTest, FollowsComputedPathsAroundWalls) {
    // The wall spans x from -5 to 5 and stands across the straight line to the goal. The direct
    // way would be 6 units; going round one end takes more than 10, which the path length check
    // relies on.
    MakeBlock("Wall", {0, 1, 3}, {10, 2, 1}, level);
    BuildMesh();
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    int changes = 0;
    walker->PathChanged.Subscribe([&](orvane::Navigator*) { ++changes; });
    goal->SetPosition({0, 0, 6});
    walker->MoveTo(goal, true);
    Step();
    EXPECT_EQ(changes, 0) << "the first request is made in the first frame and served in the next";
    Step();
    // Subscribers hear of a path when it is served, not when it is requested.
    EXPECT_EQ(changes, 1);
    EXPECT_GT(walker->PathCornerCount(), 1);
    EXPECT_GT(walker->PathLength(), 10);
    EXPECT_EQ(walker->PathStatus(), NavMeshPathStatus::PathComplete);
    StepSeconds(1);
    EXPECT_GE(changes, 5) << "every 0.2 s";
    StepSeconds(6);
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_LT(Vector3::Distance(walker->Position(), goal->Position()), 0.15f);
    EXPECT_TRUE(walker->UsesPathfinding()) << "until stopped";
    walker->Stop();
    EXPECT_FALSE(walker->UsesPathfinding());
}

TEST_F(CharacterNavigatorTest, CarvesWhereItStops) {
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    // The walker is standing, so carving starts at once without waiting for a move to end.
    walker->SetCarve(true);
    NavMeshObstacle* obstacle = walker->CarvingObstacle();
    EXPECT_TRUE(obstacle->Enabled()) << "standing";
    goal->SetPosition({0, 0, 3});
    walker->MoveTo(goal, false);
    // The obstacle goes off while the walker moves and keeps its old place; it is brought to the
    // walker's position when the walker stops. Left on, it would cut the mesh where the character
    // no longer stands.
    StepSeconds(0.2f);
    EXPECT_FALSE(obstacle->Enabled());
    EXPECT_EQ(obstacle->transform()->Position(), Vector3::Zero()) << "left where it was";
    StepSeconds(1);
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_NEAR(obstacle->transform()->Position().z, 3, 0.1f);
    walker->SetCarve(false);
    EXPECT_FALSE(obstacle->Enabled());
}

TEST_F(CharacterNavigatorTest, FallsAtMostAtItsFallingSpeedAndTakesImpulses) {
    // The floor ends at x = 20, so nothing lies below x = 100 to land on.
    MovementComponentNavigator* faller = Walker({100, 50, 0}, "Faller");
    StepSeconds(2);
    // ActualMotion is the displacement of one frame; dividing by the frame's time gives units per
    // second.
    const float perSecond = faller->ActualMotion().y / Time::DeltaTime();
    EXPECT_NEAR(perSecond, -20, 0.01f);
    EXPECT_FALSE(faller->IsGrounded());
    // Switching gravity off and on drops the fall speed gathered so far. Otherwise the next frame
    // would still show about -20.
    faller->SetUseGravity(false);
    faller->SetUseGravity(true);
    Step();
    EXPECT_GT(faller->ActualMotion().y / Time::DeltaTime(), -1) << "the fall starts again from rest";

    MovementComponentNavigator* walker = Walker({0, 0, 0});
    // With gravity off, the vertical motion measured below comes from the impulse alone.
    walker->SetUseGravity(false);
    Step();
    walker->AddImpulse({0, 5, 0});
    // The constraint has to let go for a while, or it would pull the walker straight back to the
    // floor.
    EXPECT_TRUE(walker->MovementComponent()->IsGroundConstraintPaused());
    // An impulse that is not finite is ignored. Had it been added, the motion could not decay to
    // 0.5 and then to zero.
    walker->AddImpulse({Mathf::Infinity, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(walker->ActualMotion().y / Time::DeltaTime(), 0.5f, 0.05f) << "a tenth after a second";
    // Another second at the same decay would leave 0.05; that is small enough to be cut to exactly
    // zero, so a spent impulse does not creep on.
    StepSeconds(1);
    EXPECT_EQ(walker->ActualMotion(), Vector3::Zero()) << "zeroed once small";

    // The weight is clamped to the range from 0 to 1.
    walker->SetSpeedAngularMalusWeight(2);
    EXPECT_FLOAT_EQ(walker->SpeedAngularMalusWeight(), 1);
    walker->SetSpeedAngularMalusWeight(-1);
    EXPECT_FLOAT_EQ(walker->SpeedAngularMalusWeight(), 0);
}

TEST_F(CharacterNavigatorTest, WarpsAtThePhysicsStepAndSlidesBackOntoTheMesh) {
    BuildMesh();
    MovementComponentNavigator* walker = Walker({0, 0, 0});
    // The warp point floats 2 units above the floor and the rotation carries a pitch of 10
    // degrees. The walker must end on the mesh at y = 0 and upright, with just the yaw of 90 kept.
    walker->WarpTo(Vector3(3, 2, 3), Quaternion::Euler(10, 90, 0), true);
    EXPECT_EQ(walker->Position(), Vector3::Zero()) << "not before the next physics step";
    // Frames as long as the physics interval make sure that a physics step runs, since the warp is
    // applied there.
    Step(2, Time::FixedDeltaTime());
    EXPECT_NEAR(walker->Position().x, 3, 1e-3f);
    EXPECT_NEAR(walker->Position().y, 0, 0.1f) << "sampled on the mesh";
    EXPECT_NEAR(Heading(walker), 90, 0.01f);
    EXPECT_NEAR(walker->Rotation().EulerAngles().x, 0, 0.01f) << "heading only";

    // Off the mesh's edge (kept the agent's radius from the floor's border).
    MovementComponentNavigator* outside = Walker({19.9f, 0, 0}, "Outside");
    // The mesh ends 0.25 short of the floor's border at 20, at about 19.75, so the walker at 19.9
    // stands on the floor but off the mesh. It has to slide inward to between 19.5 and 19.8.
    outside->DepenetrateCharacter();
    StepSeconds(1, Time::FixedDeltaTime());
    EXPECT_LT(outside->Position().x, 19.8f);
    EXPECT_GT(outside->Position().x, 19.5f);
}

} // namespace character_navigator_test

/*
 * Drives an AgentNavigator that steers a NavMeshAgent on the same object, and checks what the
 * navigator passes on to the agent and what it works out itself. The fixture builds a mesh from a
 * flat floor, puts the walker at z = -5 with an agent speed of 4, and puts the target ten units
 * ahead at z = 5. The tests give an order, advance the engine by frames or seconds, then read the
 * outcome from the navigator or straight from the agent. Path finding moves leave the walking to
 * the agent, while straight moves run with the agent switched off.
 */
#include "orvane/Navigation/AgentNavigator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "orvane/Navigation/Navigation.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::AgentNavigator;
using testing_support::MakeFloor;

namespace agent_navigator_test {

class AgentNavigatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* level = SceneObject::Create("Level")->transform();
        MakeFloor(20, 20, 0, 0, level);
        // The floor must already hang under level here, because the mesh is built from that
        // transform.
        orvane::Navigation::Instance()->Build(level, LayerMask::Everything());
        auto* object = SceneObject::Create("Walker");
        object->transform()->SetPosition({0, 0, -5});
        agent = object->AddComponent<NavMeshAgent>();
        // Set before the navigator exists, so that a test can tell whether the navigator takes
        // over the agent's speed.
        agent->SetSpeed(4);
        navigator = object->AddComponent<AgentNavigator>();
        target = SceneObject::Create("Goal")->transform();
        target->SetPosition({0, 0, 5});
    }

    NavMeshAgent* agent = nullptr;
    AgentNavigator* navigator = nullptr;
    Transform* target = nullptr;
};

TEST_F(AgentNavigatorTest, HandsItsSettingsToTheAgent) {
    EXPECT_EQ(navigator->Agent(), agent);
    EXPECT_EQ(agent->AgentTypeID(), 0) << "Small";
    EXPECT_FLOAT_EQ(agent->Radius(), 0.25f);
    navigator->SetSize(orvane::NavigatorSize::Large);
    EXPECT_EQ(agent->AgentTypeID(), 2);
    EXPECT_FLOAT_EQ(agent->Radius(), 1.0f);

    EXPECT_FLOAT_EQ(navigator->MoveSpeed(), 4) << "the agent's own speed until written";
    navigator->SetMoveSpeedMultiplier(0.5f);
    // The agent gets the product, 4 * 0.5 = 2, while MoveSpeed keeps the unscaled 4. Writing 6
    // below keeps the multiplier, hence 3.
    EXPECT_FLOAT_EQ(agent->Speed(), 2);
    EXPECT_FLOAT_EQ(navigator->MoveSpeed(), 4);
    navigator->SetMoveSpeed(6);
    EXPECT_FLOAT_EQ(agent->Speed(), 3);

    navigator->SetTurnSpeed(90);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 90);
    EXPECT_FALSE(navigator->IsFlying());
    navigator->SetIsFlying(true);
    // Flying swaps the agent's whole area mask for bit 4 alone. The mask it had before must be
    // remembered, since -1 comes back afterwards.
    EXPECT_EQ(agent->AreaMask(), 1 << 4);
    EXPECT_TRUE(navigator->IsFlying());
    navigator->SetIsFlying(false);
    EXPECT_EQ(agent->AreaMask(), -1) << "back to the agent's own mask";
}

TEST_F(AgentNavigatorTest, PathFindingMovesGoThroughTheAgent) {
    navigator->MoveTo(target, true);
    EXPECT_TRUE(navigator->UsesPathfinding());
    EXPECT_TRUE(navigator->IsMoving()) << "in the frame of the request";
    EXPECT_EQ(navigator->CurrentTargetType(), orvane::NavigatorTargetType::Transform);
    EXPECT_NEAR(navigator->PathLength(), 10, 0.2);
    // Nothing stands on the floor, so the path is one straight leg and its next corner is the
    // destination.
    EXPECT_NEAR(navigator->NextMoveCorner().z, 5, 1e-3);
    // One second at 4 units per second leads from z = -5 to -1. The 6 units left need another 1.5
    // seconds, well inside the 3 seconds stepped below.
    StepSeconds(1);
    EXPECT_NEAR(navigator->Position().z, -1, 0.1);
    EXPECT_NEAR(navigator->ActualSpeed(), 4, 0.1);
    Time::SetTimeScale(0);
    Step();
    EXPECT_NEAR(navigator->ActualSpeed(), 4, 0.1) << "a frame without time measures no speed";
    Time::SetTimeScale(1);
    StepSeconds(3);
    EXPECT_FALSE(navigator->IsMoving());
    EXPECT_NEAR(navigator->Position().z, 5, 0.01);

    navigator->MoveTo(Vector3(3, 0, 5), true);
    EXPECT_EQ(navigator->CurrentTargetType(), orvane::NavigatorTargetType::Position);
    // The point is 3 units away, which a second at speed 4 would cover, so an x near 0 proves that
    // the order was dropped.
    navigator->Stop();
    EXPECT_EQ(navigator->Target(), nullptr);
    StepSeconds(1);
    EXPECT_NEAR(navigator->Position().x, 0, 0.01) << "stopped";
}

TEST_F(AgentNavigatorTest, AMovingTargetIsHandedOverOnceItHasMovedAHundredthOfAUnit) {
    navigator->MoveTo(target, true);
    Step();
    const Vector3 first = agent->Destination();
    // The distance counts from the destination last handed over, not from the previous frame. Two
    // steps of 0.005 add up to 0.01 and are held back; the third makes 0.015 and passes. A frame
    // by frame comparison would never let such a slow target through.
    for (int frame = 0; frame < 2; ++frame) {
        target->SetPosition(target->Position() + Vector3(0.005f, 0, 0));
        Step();
    }
    EXPECT_EQ(agent->Destination(), first) << "0.01 units is not more than 0.01";
    target->SetPosition(target->Position() + Vector3(0.005f, 0, 0));
    Step();
    EXPECT_NEAR(agent->Destination().x, 0.015f, 1e-5);
}

TEST_F(AgentNavigatorTest, AStraightMoveEndsExactlyOnTheTargetFacingItsHeight) {
    target->SetPosition({0, 2, 0});
    // Fast enough to finish the turn within one frame, so the pitch can be checked after a single
    // Step.
    navigator->SetTurnSpeed(10000);
    navigator->MoveTo(target, false);
    EXPECT_FALSE(agent->Enabled()) << "no path finding: the agent is off";
    EXPECT_TRUE(navigator->IsMoving());
    Step();
    EXPECT_GT(navigator->transform()->Forward().y, 0.1f) << "pitched up toward the target";
    StepSeconds(2);
    // Compared exactly: the last step must land on the target instead of stopping near it. The way
    // is about 5.4 units long, some 1.35 seconds at speed 4.
    EXPECT_EQ(navigator->Position(), Vector3(0, 2, 0));
    EXPECT_FALSE(navigator->IsMoving());
}

TEST_F(AgentNavigatorTest, TurnsInPlaceUntilItFacesTheTarget) {
    navigator->SetTurnSpeed(90);
    // Level with the walker and to its right, so it has to turn 90 degrees: one second at this
    // turn speed. It is still turning after 0.5 seconds and done after 1.1.
    target->SetPosition({5, 0, -5});
    navigator->LookAt(target, false);
    EXPECT_TRUE(navigator->IsTurning());
    EXPECT_TRUE(agent->IsStopped());
    StepSeconds(0.5f);
    EXPECT_TRUE(navigator->IsTurning());
    StepSeconds(0.6f);
    EXPECT_FALSE(navigator->IsTurning());
    EXPECT_GT(Vector3::Dot(navigator->Forward(), Vector3::Right()), 0.999f);

    target->SetPosition(navigator->Position() + Vector3(0, 3, 0));
    navigator->LookAt(target, true);
    EXPECT_FALSE(navigator->IsTurning()) << "straight above: nothing to face";
}

TEST_F(AgentNavigatorTest, CornersSkipTheAgentsOwnPlaceAndClampToThePath) {
    navigator->MoveTo(target, true);
    // Index 0 gives z = 5, not the walker's own -5, so the path's starting point is left out. An
    // index past the end gives the last corner.
    EXPECT_NEAR(navigator->GetCornerAtIndex(0).z, 5, 1e-3);
    EXPECT_EQ(navigator->GetCornerAtIndex(5), navigator->GetCornerAtIndex(0));
    EXPECT_EQ(navigator->GetPredictedPosition(1), Vector3::Zero());
}

TEST_F(AgentNavigatorTest, WarpsTheAgentAndDisablingTurnsItOff) {
    // A yaw of 90 degrees turns forward from +Z to +X, which the dot product below confirms.
    navigator->WarpTo(Vector3(4, 0, 4), Quaternion::Euler(0, 90, 0), true);
    EXPECT_NEAR(navigator->Position().x, 4, 1e-3);
    EXPECT_GT(Vector3::Dot(navigator->Forward(), Vector3::Right()), 0.999f);
    navigator->SetEnabled(false);
    EXPECT_FALSE(agent->Enabled());
    navigator->SetEnabled(true);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_TRUE(agent->IsOnNavMesh());
}

} // namespace agent_navigator_test

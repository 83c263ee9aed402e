/*
 * Runs walking agents on meshes built from simple floors and walls, and checks position, path and
 * mesh membership as time is stepped. Each test lays out geometry under a shared level root,
 * builds the mesh from it and creates an agent, usually in that order. Destinations, moves and
 * warps answer at once, while walking and reacting to added or removed mesh data happen during a
 * step. The agent and the mesh must both use agent type 1.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace nav_mesh_agent_test {

class NavMeshAgentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create("Level")->transform();
    }

    // Collects the level's geometry, builds data from it, then adds that to the live mesh.
    // Geometry made after this call is not included. Dropping the returned handle leaves the mesh
    // in place, so only a test that removes it needs to keep it.
    NavMeshDataInstance Build() {
        std::vector<NavMeshBuildSource> sources;
        NavMeshBuilder::CollectSources(level, LayerMask::Everything(), 0, {}, sources);
        NavMeshData data(1);
        NavMeshBuilder::UpdateNavMeshData(data, NavMesh::GetSettingsByIndex(1), sources,
                                          Bounds({0, 0, 0}, {60, 20, 60}));
        return NavMesh::AddNavMeshData(data);
    }

    // The position is set before the component is added, so the agent starts from there. When a
    // mesh already exists it is on it without a step. The speed of 2 is the basis of the distances
    // expected below.
    NavMeshAgent* MakeAgent(const Vector3& position) {
        auto* object = SceneObject::Create("Walker");
        object->transform()->SetPosition(position);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetAgentTypeID(1);
        agent->SetSpeed(2);
        return agent;
    }

    Transform* level = nullptr;
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAtItsSpeedAndStopsThere) {
    MakeFloor(20, 20, 0, 0, level);
    Build();
    NavMeshAgent* agent = MakeAgent({0, 0.3f, -5});
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->transform()->Position().y, 0, 0.15) << "put on the mesh";
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->RemainingDistance(), 10, 0.2);
    // A straight walk has just the start and the end as corners.
    ASSERT_EQ(agent->Path().Corners().size(), 2u);

    StepSeconds(1.0f);
    EXPECT_NEAR(agent->transform()->Position().z, -3, 0.05) << "2 units in one second";
    EXPECT_NEAR(agent->RemainingDistance(), 8, 0.2);
    EXPECT_GT(Vector3::Dot(agent->transform()->Forward(), Vector3::Forward()), 0.99f)
        << "turned toward the move";

    StepSeconds(5.0f);
    EXPECT_NEAR(agent->transform()->Position().z, 5, 0.01);
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
    // Arriving does not clear the path.
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, FollowsThePathRoundAWall) {
    MakeFloor(20, 20, 0, 0, level);
    // Covers x from -10 to 6, so the only way past is between 6 and the floor's edge at 10.
    MakeBlock("Wall", {-2, 1, 0}, {16, 2, 1}, level);
    Build();
    NavMeshAgent* agent = MakeAgent({0, 0, -5});
    agent->SetSpeed(5);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_GT(agent->Path().Corners().size(), 2u);
    float maxX = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vector3 p = agent->transform()->Position();
        maxX = std::max(maxX, p.x);
        // Tested on every frame, because a check at the end would miss a short cut through the
        // wall.
        ASSERT_FALSE(p.z > -0.5f && p.z < 0.5f && p.x < 6.0f) << "walked through the wall at frame " << frame;
    }
    EXPECT_GT(maxX, 6.0f);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->Position(), {0, 0, 5}), 0, 0.2);
}

TEST_F(NavMeshAgentTest, StoppedAgentsKeepTheirPathAndTimeScaleZeroHoldsThem) {
    MakeFloor(20, 20, 0, 0, level);
    Build();
    NavMeshAgent* agent = MakeAgent({0, 0, -5});
    agent->SetDestination({0, 0, 5});
    // Stopping pauses the walk without dropping the destination, so clearing the flag is enough to
    // resume.
    agent->SetIsStopped(true);
    StepSeconds(1);
    EXPECT_NEAR(agent->transform()->Position().z, -5, 1e-3);
    EXPECT_TRUE(agent->HasPath());
    agent->SetIsStopped(false);
    // With no scaled time passing, the agent must stay put even though it is no longer stopped.
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(agent->transform()->Position().z, -5, 1e-3);
    Time::SetTimeScale(1);
    StepSeconds(1);
    // Only the last second counted: -5 plus 2 units.
    EXPECT_NEAR(agent->transform()->Position().z, -3, 0.05);
}

TEST_F(NavMeshAgentTest, AgentsJoinAndLeaveTheMeshWithItsData) {
    MakeFloor(20, 20, 0, 0, level);
    NavMeshAgent* agent = MakeAgent({1, 0, 1});
    EXPECT_FALSE(agent->IsOnNavMesh());
    // Without a mesh under the agent a destination is refused, not remembered.
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    NavMeshDataInstance instance = Build();
    // The agent looks for the new mesh during the step.
    Step();
    ASSERT_TRUE(agent->IsOnNavMesh()) << "placed once the mesh exists";
    ASSERT_TRUE(agent->SetDestination({1, 0, 5}));
    instance.Remove();
    // Leaving is noticed in a step as well, and the path goes with the mesh.
    Step();
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongEdgesAndWarpPlacesOnTheMesh) {
    MakeFloor(10, 10, 0, 0, level);
    Build();
    NavMeshAgent* agent = MakeAgent({0, 0, 0});
    // Move takes an offset, not a target, and applies it immediately.
    agent->Move({2, 0, 1});
    EXPECT_NEAR(agent->transform()->Position().x, 2, 1e-3);
    EXPECT_NEAR(agent->transform()->Position().z, 1, 1e-3);
    agent->Move({10, 0, 0});
    // Half the floor is 5 wide, less the agent radius of 0.5.
    EXPECT_NEAR(agent->transform()->Position().x, 4.5, 0.2) << "held at the eroded edge";

    EXPECT_TRUE(agent->Warp({-3, 0.5f, -3}));
    EXPECT_NEAR(agent->transform()->Position().x, -3, 1e-3);
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    EXPECT_NEAR(agent->transform()->Position().x, -3, 1e-3) << "a failed warp moves nothing";

    // A disabled agent leaves the mesh; enabling it places it again from wherever its object is by
    // then.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    agent->transform()->SetPosition({2, 0, 2});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->transform()->Position().x, 2, 1e-3);
}

TEST_F(NavMeshAgentTest, AnObjectMovedByOthersKeepsItsDestination) {
    MakeFloor(20, 20, 0, 0, level);
    Build();
    NavMeshAgent* agent = MakeAgent({0, 0, -5});
    agent->SetDestination({0, 0, 5});
    // Moves the object behind the agent's back, 3 units off its line.
    agent->transform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(agent->transform()->Position().x, 3, 0.1);
    // About 5.8 units remain, nearly 3 seconds at speed 2, so 6 seconds are ample.
    StepSeconds(6);
    const Vector3 end = agent->transform()->Position();
    EXPECT_NEAR(end.x, 0, 0.01);
    EXPECT_NEAR(end.z, 5, 0.01);
}

} // namespace nav_mesh_agent_test

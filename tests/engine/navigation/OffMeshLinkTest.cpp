/*
 * Checks that a link across a gap joins two separate floors, both for path queries and for walking
 * agents. The fixture bakes one navigation mesh over both floors and leaves the link on an
 * inactive object, so a test has to activate that object before a route can cross. Path tests then
 * read the status and corners of a computed path, while the agent test steps frames and watches
 * the walker reach, cross and leave the link.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using testing_support::MakeFloor;

namespace off_mesh_link_test {

// Two floors with a gap of 2 between z = 5 and z = 7, and a link across it.
class OffMeshLinkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create("Level")->transform();
        MakeFloor(10, 10, 0, 0, level);
        MakeFloor(10, 10, 0, 12, level);
        std::vector<NavMeshBuildSource> sources;
        NavMeshBuilder::CollectSources(level, LayerMask::Everything(), 0, {}, sources);
        // The same agent type, 1, runs through the mesh data, the query filter and the walkers
        // below; a query for another type would not be asking about this mesh.
        NavMeshData data(1);
        NavMeshBuilder::UpdateNavMeshData(data, NavMesh::GetSettingsByIndex(1), sources,
                                          Bounds({0, 0, 6}, {20, 10, 30}));
        NavMesh::AddNavMeshData(data);
        filter.agentTypeID = 1;

        start = SceneObject::Create("Start")->transform();
        start->SetPosition({0, 0, 4.5f});
        end = SceneObject::Create("End")->transform();
        end->SetPosition({0, 0, 7.5f});
        auto* object = SceneObject::Create("Link");
        // Deactivated before the component is added, so the link is not live until a test
        // activates the object.
        object->SetActive(false);
        link = object->AddComponent<OffMeshLink>();
        link->SetStartTransform(start);
        link->SetEndTransform(end);
    }

    // Asks for a route between the two floor centres, overwriting the path passed in, and reports
    // the status stored in it.
    NavMeshPathStatus PathAcross(NavMeshPath& path) {
        NavMesh::CalculatePath({0, 0, 0}, {0, 0, 12}, filter, path);
        return path.Status();
    }

    Transform* level = nullptr;
    Transform* start = nullptr;
    Transform* end = nullptr;
    OffMeshLink* link = nullptr;
    NavMeshQueryFilter filter;
};

TEST_F(OffMeshLinkTest, PathsCrossTheGapOnlyWhileTheLinkIsLive) {
    NavMeshPath path;
    EXPECT_EQ(PathAcross(path), NavMeshPathStatus::PathPartial);
    link->sceneObject()->SetActive(true);
    ASSERT_EQ(PathAcross(path), NavMeshPathStatus::PathComplete);
    // Stops the test here on a wrong count, since the next lines index corners 1 and 2.
    ASSERT_EQ(path.Corners().size(), 4u) << "start, the link's two ends, end";
    EXPECT_NEAR(path.Corners()[1].z, 4.5f, 0.2f);
    EXPECT_NEAR(path.Corners()[2].z, 7.5f, 0.2f) << "on the mesh, the radius from its edge";

    link->SetActivated(false);
    EXPECT_EQ(PathAcross(path), NavMeshPathStatus::PathPartial);
    // Switched on again first, so that the reverse query can fail only because of the direction.
    link->SetActivated(true);
    link->SetBiDirectional(false);
    NavMesh::CalculatePath({0, 0, 12}, {0, 0, 0}, filter, path);
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial) << "one way only";
    // The forward direction is still allowed here, so the partial result comes from the disabled
    // component.
    link->SetEnabled(false);
    EXPECT_EQ(PathAcross(path), NavMeshPathStatus::PathPartial);
}

TEST_F(OffMeshLinkTest, EndsFollowTheirObjectsOnlyWithAutomaticUpdates) {
    link->sceneObject()->SetActive(true);
    NavMeshPath path;
    // Both ends move 3 along x, but without automatic updates the link keeps the x of 0 it had
    // when it went live.
    start->SetPosition({3, 0, 4.5f});
    end->SetPosition({3, 0, 7.5f});
    Step();
    PathAcross(path);
    EXPECT_NEAR(path.Corners()[1].x, 0, 0.01f) << "kept where it was";
    link->SetAutoUpdatePositions(true);
    // The new positions are picked up during a frame, so a step has to pass before the path is
    // asked for again.
    Step();
    ASSERT_EQ(PathAcross(path), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.Corners()[1].x, 3, 0.01f);
}

TEST_F(OffMeshLinkTest, AgentsCrossLinksByThemselvesOrWhenTold) {
    link->sceneObject()->SetActive(true);
    for (const bool automatic : {true, false}) {
        auto* object = SceneObject::Create("Walker");
        object->transform()->SetPosition({0, 0, 0});
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetAgentTypeID(1);
        agent->SetSpeed(3);
        agent->SetAutoTraverseOffMeshLink(automatic);
        ASSERT_TRUE(agent->SetDestination({0, 0, 12}));
        bool sawLink = false;
        // The link starts 4.5 ahead, about 1.5 seconds at speed 3; the cap of 400 frames ends the
        // loop if the agent never gets there.
        for (int frame = 0; frame < 400 && !sawLink; ++frame) {
            Step();
            sawLink = agent->IsOnOffMeshLink();
        }
        ASSERT_TRUE(sawLink) << automatic;
        // Taken while the agent is on the link, because the end positions are still compared after
        // the crossing is completed.
        const OffMeshLinkData data = agent->CurrentOffMeshLinkData();
        EXPECT_EQ(data.offMeshLink(), link);
        EXPECT_NEAR(data.startPos.z, 4.5f, 0.2f);
        EXPECT_NEAR(data.endPos.z, 7.5f, 0.2f);
        StepSeconds(1.5f);
        if (!automatic) {
            EXPECT_TRUE(agent->IsOnOffMeshLink()) << "waits at the start";
            EXPECT_NEAR(object->transform()->Position().z, data.startPos.z, 0.01f);
            // Puts the agent at the far end at once, with no step in between; the remaining 4.5 to
            // the destination then fits in the 3 seconds below.
            agent->CompleteOffMeshLink();
            EXPECT_NEAR(object->transform()->Position().z, data.endPos.z, 0.01f);
        }
        StepSeconds(3);
        EXPECT_FALSE(agent->IsOnOffMeshLink());
        EXPECT_NEAR(object->transform()->Position().z, 12, 0.05f) << automatic;
        // Removed at once so that the second walker, which starts at the same point, does not meet
        // the first.
        Object::DestroyImmediate(object);
    }
}

} // namespace off_mesh_link_test

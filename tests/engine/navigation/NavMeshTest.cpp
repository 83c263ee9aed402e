/*
 * Builds navigation meshes from colliders and checks what queries against the live mesh return.
 * Colliders under the level root are collected into build sources, turned into mesh data for one
 * agent type, and added to the mesh that sampling and path queries read. The tests cover each
 * stage: which colliders are collected, which surfaces become walkable, how far queries reach, and
 * what removal does. Queries must name the agent type the mesh was built for, so they share one
 * filter.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace nav_mesh_test {

class NavMeshTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create("Level")->transform();
    }

    // Builds the Medium agent type's mesh (radius 0.5) from everything under the level.
    NavMeshDataInstance Build(const std::vector<NavMeshBuildMarkup>& markups = {},
                              LayerMask layers = LayerMask::Everything()) {
        // The sources go into the fixture's member so that a test can inspect what was collected.
        NavMeshBuilder::CollectSources(level, layers, 0, markups, sources);
        NavMeshData data(1);
        // A fatal ASSERT cannot be used here, because it requires a function returning void.
        EXPECT_TRUE(NavMeshBuilder::UpdateNavMeshData(data, NavMesh::GetSettingsByIndex(1), sources,
                                                      Bounds({0, 0, 0}, {60, 20, 60})));
        return NavMesh::AddNavMeshData(data);
    }

    // Matches the type used by Build and leaves the area mask at its default.
    NavMeshQueryFilter Walking() const {
        NavMeshQueryFilter filter;
        filter.agentTypeID = 1;
        return filter;
    }

    // Sums the straight pieces between corners; an empty or single-corner path has length 0.
    static float Length(const std::vector<Vector3>& corners) {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }

    Transform* level = nullptr;
    std::vector<NavMeshBuildSource> sources;
};

TEST_F(NavMeshTest, SamplesTheFloorWithinReachOnly) {
    MakeFloor(20, 20, 0, 0, level);
    Build();
    NavMeshHit hit;
    // The point is 1 above the floor, within the reach of 2, and is brought down onto it.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 1, -2}, hit, 2.0f, Walking()));
    EXPECT_NEAR(hit.position.x, 3, 1e-3);
    EXPECT_NEAR(hit.position.y, 0, 0.15);
    EXPECT_NEAR(hit.position.z, -2, 1e-3);
    // The mask holds one bit, at the index of the area that was hit.
    EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Ground"));

    // Off the floor's eroded edge (9.5): the nearest point is on that edge.
    ASSERT_TRUE(NavMesh::SamplePosition({12, 0, 0}, hit, 5.0f, Walking()));
    EXPECT_NEAR(hit.position.x, 9.5, 0.2);

    // The edge is about 20 away, far past the reach of 5. A failed query still writes to the hit:
    // an infinite position and a false flag.
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 5.0f, Walking()));
    EXPECT_TRUE(std::isinf(hit.position.x));
    EXPECT_FALSE(hit.hit);

    NavMeshQueryFilter flight = Walking();
    flight.areaMask = 1 << NavMesh::GetAreaFromName("Flight");
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 5.0f, flight)) << "the floor is ground, not flight";
    NavMeshQueryFilter otherType = Walking();
    otherType.agentTypeID = 0;
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 5.0f, otherType)) << "built for one agent type only";
}

TEST_F(NavMeshTest, PathsGoAroundWallsAndEndShortOfUnreachableTargets) {
    MakeFloor(20, 20, 0, 0, level);
    MakeBlock("Wall", {-2, 1, 0}, {16, 2, 1}, level); // from x = -10 to 6
    MakeFloor(4, 4, 0, 20, level);                    // an island
    Build();

    NavMeshPath path;
    // The wall blocks the direct line, so the path needs at least one corner between start and
    // end.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, Walking(), path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.Corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -5, 1e-3);
    EXPECT_NEAR(corners.back().z, 5, 1e-3);
    bool passesTheEnd = false;
    for (const Vector3& corner : corners)
        passesTheEnd |= corner.x > 6.0f;
    EXPECT_TRUE(passesTheEnd) << "round the wall's free end";
    // The direct line is 10 long; rounding the wall's end at x = 6 takes more than 15.
    EXPECT_GT(Length(corners), 14.0f);

    // The island begins at z = 18 while the floor ends at 10. A path that gets only part of the
    // way still returns true, so callers must read the status.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 20}, Walking(), path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.Corners().back().z, 10.0f) << "ends on the floor it starts on";

    // The start lies off the mesh, so there is no path at all, and the corners of the previous
    // result are cleared.
    EXPECT_FALSE(NavMesh::CalculatePath({40, 0, 0}, {0, 0, 5}, Walking(), path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());

    Vector3 buffer[2];
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, Walking(), path));
    // The buffer is shorter than the path: it is filled with the leading corners, and the count
    // written is returned.
    EXPECT_EQ(path.GetCornersNonAlloc(buffer), 2);
    EXPECT_EQ(buffer[1], path.Corners()[1]);
}

TEST_F(NavMeshTest, CollectionLeavesOutTriggersOtherLayersAndIgnoredObjects) {
    MakeFloor(10, 10, 0, 0, level);
    MakeFloor(10, 10, 20, 0, level)->GetComponent<BoxCollider>()->SetIsTrigger(true);
    MakeFloor(10, 10, 0, 20, level)->SetLayer(4);
    SceneObject* ignored = MakeFloor(10, 10, 20, 20, level);
    SceneObject* inactive = MakeFloor(10, 10, -20, 0, level);
    inactive->SetActive(false);
    SceneObject* disabled = MakeFloor(10, 10, 0, -20, level);
    disabled->GetComponent<BoxCollider>()->SetEnabled(false);
    auto* ball = SceneObject::Create("Ball", level);
    ball->transform()->SetPosition({-20, 0, -20});
    ball->AddComponent<SphereCollider>()->SetRadius(3);

    // The markup leaves out one object and the mask drops layer 4. Of seven colliders only the
    // first floor and the ball remain.
    Build({{ignored->transform(), true}}, LayerMask(~(1u << 4)));
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].shape, NavMeshBuildSourceShape::Box);
    EXPECT_EQ(sources[1].shape, NavMeshBuildSourceShape::Sphere);
    // A sphere source stores its diameter, twice the radius of 3.
    EXPECT_NEAR(sources[1].size.x, 6, 1e-5);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, Walking()));
    // These are the centres of the five floors left out.
    for (const Vector3& elsewhere :
         {Vector3(20, 0, 0), Vector3(0, 0, 20), Vector3(20, 0, 20), Vector3(-20, 0, 0), Vector3(0, 0, -20)})
        EXPECT_FALSE(NavMesh::SamplePosition(elsewhere, hit, 1, Walking()))
            << elsewhere.x << ", " << elsewhere.z;
    EXPECT_TRUE(NavMesh::SamplePosition({-20, 3, -20}, hit, 0.5f, Walking())) << "the top of the ball";
}

TEST_F(NavMeshTest, MeshCollidersGiveTheirOwnTrianglesAndSteepGroundIsNotWalked) {
    // A flat quad and, beside it, a 60 degree slope, both as written by a modelling tool.
    auto* mesh = Asset::Create<Mesh>("Ground");
    // The slope climbs about 17.3 over a run of 10.
    const float rise = 10.0f * std::tan(60.0f * Mathf::Deg2Rad);
    // The two surfaces meet at x = 5 but have separate vertices there: 0 to 3 are the quad, 4 to 7
    // the slope.
    const std::vector<Vector3> vertices{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5},     {5, 0, -5},
                                        {5, 0, -5},  {5, 0, 5},  {15, rise, 5}, {15, rise, -5}};
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    auto* ground = SceneObject::Create("Ground", level);
    ground->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    Build();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].shape, NavMeshBuildSourceShape::Mesh);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, Walking()));
    // The middle of the slope, so only its steepness can rule it out.
    EXPECT_FALSE(NavMesh::SamplePosition({10, rise / 2, 0}, hit, 0.5f, Walking()));
}

TEST_F(NavMeshTest, RemovedDataLeavesTheLiveMesh) {
    MakeFloor(10, 10, 0, 0, level);
    NavMeshDataInstance instance = Build();
    EXPECT_TRUE(instance.Valid());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, Walking()));
    // Removal also invalidates the handle passed in.
    NavMesh::RemoveNavMeshData(instance);
    EXPECT_FALSE(instance.Valid());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, Walking()));
    instance.Remove(); // again: nothing
}

TEST_F(NavMeshTest, AnEmptyBuildAddsNoGround) {
    NavMeshData data(1);
    // Building from no sources counts as success and yields data without polygons.
    EXPECT_TRUE(NavMeshBuilder::UpdateNavMeshData(data, NavMesh::GetSettingsByIndex(1), {}, Bounds()));
    EXPECT_FALSE(data.HasPolygons());
    // The handle is valid even though there is nothing to walk on.
    EXPECT_TRUE(NavMesh::AddNavMeshData(data).Valid());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, Walking()));
}

TEST_F(NavMeshTest, SettingsAndAreas) {
    ASSERT_EQ(NavMesh::GetSettingsCount(), 3);
    EXPECT_FLOAT_EQ(NavMesh::GetSettingsByIndex(0).agentRadius, 0.25f);
    EXPECT_EQ(NavMesh::GetSettingsByID(2).agentTypeID, 2);
    // Three entries exist, so index 3 is the first one past the end.
    EXPECT_THROW(NavMesh::GetSettingsByIndex(3), ArgumentOutOfRangeException);
    EXPECT_EQ(NavMesh::GetAreaFromName("GroundSlow"), 3);
    // An unknown name gives -1, which must be checked before it is used as a shift count for a
    // mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(3), 3.0f);
    NavMeshQueryFilter filter;
    EXPECT_FLOAT_EQ(filter.GetAreaCost(3), 1.0f) << "a filter's own costs start at 1";
    // Area indices are range checked, and 16 is already too high.
    EXPECT_THROW(filter.SetAreaCost(16, 2), ArgumentOutOfRangeException);
}

} // namespace nav_mesh_test

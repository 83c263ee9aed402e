/*
 * Exercises the navigation manager: building a mesh for each navigator size from a level, sampling
 * positions, calculating paths and serving queued path requests. The fixture gives each test an
 * empty `level` and the manager's instance; most tests put floors under `level`, call Build and
 * then query. The order matters, because before a build samples find nothing and queued requests
 * wait, and Clear leads back to a state without a mesh. One test leaves the manager aside and
 * looks at the pit and area components alone.
 */
#include "orvane/Navigation/Navigation.h"

#include "RecordingNavigator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "orvane/Navigation/CharacterNavigator.h"
#include "orvane/Navigation/NavigationArea.h"
#include "orvane/Navigation/NavigationMeshIgnore.h"
#include "orvane/Navigation/NavigationMeshPit.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using navigation_test_support::RecordingNavigator;
using orvane::Navigation;
using orvane::NavigatorSize;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace navigation_test {

// A character navigator without a component of its own: it never moves nor asks for paths
// itself, and only follows what the manager computes for it.
class PathNavigator : public orvane::CharacterNavigator {
    ENGINE_OBJECT(PathNavigator, orvane::CharacterNavigator)
public:
    PathNavigator() = default;

    // These overrides return constants and drop what they are given, so the navigator stays where
    // the test puts it.
    bool HasNoCharacterComponent() const override { return false; }
    bool CharacterComponentEnabled() const override { return false; }
    engine::Collider* Collider() const override { return nullptr; }
    float ColliderRadius() const override { return 0; }
    void SetColliderRadius(float) override {}
    float StepOffset() const override { return 0; }
    void SetStepOffset(float) override {}
    bool DetectCollisions() const override { return false; }
    void SetDetectCollisions(bool) override {}
    bool ConstrainToGround() const override { return false; }
    void SetConstrainToGround(bool) override {}
    void PauseGroundConstraint(float) override {}
    void ApplyMove(const Vector3&) override {}

protected:
    // Takes the place of the inherited per-frame work, so the path changes counted below stem from
    // the requests the test makes itself.
    void Update() override {}
};
ENGINE_REGISTER_TYPE(PathNavigator)

class NavigationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create("Level")->transform();
        navigation = Navigation::Instance();
    }

    // The reach of 0.5 is short on purpose: in the test with five floors the nearest neighbouring
    // floor is 15 units from a sampled centre and cannot answer for a missing one.
    bool HasGround(const Vector3& position, NavigatorSize size = NavigatorSize::Medium) {
        NavMeshHit hit;
        return navigation->SamplePosition(position, hit, size, false, 0.5f);
    }

    Transform* level = nullptr;
    Navigation* navigation = nullptr;
};

TEST_F(NavigationTest, SetsUpDisabledWithItsContainersAndPerSizeTables) {
    EXPECT_FALSE(navigation->Enabled());
    EXPECT_EQ(navigation->TargetsTransform()->Name(), "[Targets]");
    EXPECT_EQ(navigation->ObstaclesTransform()->Parent(), navigation->transform());
    EXPECT_FLOAT_EQ(navigation->GetAgentRadius(NavigatorSize::Small), 0.25f);
    EXPECT_EQ(navigation->GetAgentTypeID(NavigatorSize::Large), 2);
    // The sizes index tables of three entries, 0 to 2, so 3 is the first value out of range.
    EXPECT_THROW(navigation->GetAgentRadius(static_cast<NavigatorSize>(3)), IndexOutOfRangeException);
    // Caught by hand because the parameter name is checked as well; FAIL covers the case that
    // nothing is thrown. Sampling reports a bad size as an argument error, unlike the table lookup
    // above.
    try {
        NavMeshHit hit;
        navigation->SamplePosition({0, 0, 0}, hit, static_cast<NavigatorSize>(5), false, 1);
        FAIL() << "no such size";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "agentRadiusType");
    }
}

TEST_F(NavigationTest, SamplesGivePositionsBackUntilAMeshIsBuilt) {
    MakeFloor(20, 20, 0, 0, level);
    NavMeshHit hit;
    // Without a hit this form gives the queried point back unchanged, so a caller can tell a miss
    // only from the bool form below.
    EXPECT_EQ(navigation->SamplePosition({3, 2, 3}, NavigatorSize::Small, false, 20), Vector3(3, 2, 3));
    EXPECT_FALSE(navigation->SamplePosition({3, 2, 3}, hit, NavigatorSize::Small, false, 20));

    navigation->Build(level, LayerMask::Everything());
    EXPECT_TRUE(navigation->Enabled());
    // The point at height 2 drops to the floor's surface, which is well within the reach of 20.
    EXPECT_NEAR(navigation->SamplePosition({3, 2, 3}, NavigatorSize::Small, false, 20).y, 0, 0.1);
    // For flight the point is first raised by 15, and a miss gives back that raised point, not the
    // one passed in.
    EXPECT_EQ(navigation->SamplePosition({3, 0, 3}, NavigatorSize::Small, true, 20), Vector3(3, 15, 3))
        << "no flight mesh within reach: the raised position";
    EXPECT_FALSE(navigation->SamplePosition({3, 0, 3}, hit, NavigatorSize::Small, true, 20));
    for (NavigatorSize size : {NavigatorSize::Small, NavigatorSize::Medium, NavigatorSize::Large})
        EXPECT_TRUE(HasGround({0, 0, 0}, size)) << "a mesh per size";

    navigation->Clear();
    EXPECT_FALSE(navigation->Enabled());
    EXPECT_FALSE(HasGround({0, 0, 0}));
}

TEST_F(NavigationTest, TheBuildBoxHoldsTheOriginAndRisesToFlightAltitude) {
    // The block covers 45 to 55 in x and z and -1 to 0 in y.
    MakeBlock("Far", {50, -0.5f, 50}, {10, 1, 10}, level);
    navigation->Build(level, LayerMask::Everything());
    const Bounds& box = navigation->BuildBounds();
    // Zero in x and z although the block begins at 45: the box is stretched to take in the origin.
    // Its top goes up to 15, far above the block's own top at 0.
    EXPECT_EQ(box.Min(), Vector3(0, -1, 0));
    EXPECT_EQ(box.Max(), Vector3(55, 15, 55));
    EXPECT_TRUE(HasGround({50, 0, 50}));

    navigation->Clear();
    // The last argument replaces the lower edge of the box, which would otherwise be the block's
    // bottom at -1.
    navigation->Build(level, LayerMask::Everything(), nullptr, -0.25f);
    EXPECT_FLOAT_EQ(navigation->BuildBounds().Min().y, -0.25f);
}

TEST_F(NavigationTest, LeavesOutObstaclesIgnoredObjectsAndActivePits) {
    MakeFloor(10, 10, 0, 0, level);
    // The five floors are 10 wide and 20 apart, so each rule decides about ground of its own and
    // no floor can hide another's absence.
    SceneObject* obstacle = MakeFloor(10, 10, 20, 0, level);
    obstacle->AddComponent<NavMeshObstacle>();
    SceneObject* ignored = MakeFloor(10, 10, -20, 0, level);
    ignored->AddComponent<orvane::NavigationMeshIgnore>();
    SceneObject* pitGround = MakeFloor(10, 10, 0, 20, level);
    // The pit's ground is a floor elsewhere in the level, tied to it by the field alone. The field
    // is written when the pit is already active, so the build has to read it at build time.
    auto* pit = SceneObject::Create("Pit", level)->AddComponent<orvane::NavigationMeshPit>();
    auto* idleGround = MakeFloor(10, 10, 0, -20, level);
    auto* idlePitObject = SceneObject::Create("IdlePit", level);
    // Set up like the other pit except for being inactive, which alone must keep its ground in the
    // mesh.
    idlePitObject->SetActive(false);
    auto* idlePit = idlePitObject->AddComponent<orvane::NavigationMeshPit>();
    testing_support::SetField(pit, "_groundTransform", "#g", {{"g", pitGround->transform()}});
    testing_support::SetField(idlePit, "_groundTransform", "#g", {{"g", idleGround->transform()}});

    navigation->Build(level, LayerMask::Everything());
    EXPECT_TRUE(HasGround({0, 0, 0}));
    EXPECT_FALSE(HasGround({20, 0, 0})) << "carving obstacle";
    EXPECT_FALSE(HasGround({-20, 0, 0})) << "ignored";
    EXPECT_FALSE(HasGround({0, 0, 20})) << "an active pit's ground";
    EXPECT_TRUE(HasGround({0, 0, -20})) << "an inactive pit is not considered";
}

TEST_F(NavigationTest, APitWidensItsGroundAndAnAreaDrawsInsideItsBox) {
    auto* pitObject = SceneObject::Create("Pit");
    // The ground has to be set before activation, because the box is expected to be wider straight
    // afterwards, without a frame in between.
    pitObject->SetActive(false);
    pitObject->transform()->SetLocalScale({2, 1, 4});
    auto* ground = SceneObject::Create("Ground", pitObject->transform());
    auto* box = ground->AddComponent<BoxCollider>();
    auto* pit = pitObject->AddComponent<orvane::NavigationMeshPit>();
    testing_support::SetField(pit, "_groundTransform", "#g", {{"g", ground->transform()}});
    pitObject->SetActive(true);
    // The box grows by 0.5 in world units along x and z, divided by the pit's scale: 1 + 0.5 / 2 =
    // 1.25 and 1 + 0.5 / 4 = 1.125. The height stays as it was.
    EXPECT_EQ(box->Size(), Vector3(1.25f, 1, 1.125f));

    auto* areaObject = SceneObject::Create("Area");
    areaObject->SetActive(false);
    areaObject->transform()->SetPosition({10, 0, 0});
    auto* area = areaObject->AddComponent<orvane::NavigationArea>();
    testing_support::SetField(area, "_boundsSize", Json::array({4, 2, 6}));
    areaObject->SetActive(true);
    // One draw per axis in the order x, y, z, each used directly as a world coordinate: 8.5 is not
    // added to the area's x of 10.
    Random::Script({8.5, 0.25, -2.0});
    EXPECT_EQ(area->GetRandomPositionInArea(), Vector3(8.5f, 0.25f, -2.0f));
    // Recording shows the ranges asked for. Half of the size 4, 2, 6 on either side of (10, 0, 0)
    // gives x from 8 to 12, y from -1 to 1 and z from -3 to 3.
    Random::StartRecording();
    area->GetRandomPositionInArea();
    const auto draws = Random::StopRecording();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].min, 8);
    EXPECT_EQ(draws[1].max, 1);
    EXPECT_EQ(draws[2].min, -3);
}

TEST_F(NavigationTest, PathsHonourTheNavigatorsSlowCost) {
    // Slow ground across the middle, ordinary ground round its end at x > 6.
    MakeFloor(20, 20, 0, 0, level);
    engine::NavMeshBuildSource slow;
    // Centred on x = -2 with a width of 16, the slow strip reaches from -10 to 6 and leaves 6 to
    // 10 ordinary. Its top is at -0.45 + 0.5 = 0.05, just above the floor, so the slow area is the
    // surface walked on.
    slow.transform = Matrix4x4::TRS({-2, -0.45f, 0}, Quaternion::Identity(), Vector3::One());
    slow.size = {16, 1, 2};
    slow.area = NavMesh::GetAreaFromName("GroundSlow");
    const std::vector<engine::NavMeshBuildSource> extra{slow};
    navigation->Build(level, LayerMask::Everything(), &extra);

    auto* walker = SceneObject::Create("Walker")->AddComponent<RecordingNavigator>();
    walker->SetSize(NavigatorSize::Medium);
    walker->transform()->SetPosition({0, 0, -5});
    // The largest x among the corners tells the routes apart: start and goal both have x = 0, so
    // only a detour to the right raises it.
    auto widest = [](const NavMeshPath& path) {
        float x = 0;
        for (const Vector3& corner : path.Corners())
            x = std::max(x, corner.x);
        return x;
    };
    walker->SetSlowCost(1);
    // This form returns a reference to a path the test does not own, so it is read before the next
    // calculation.
    NavMeshPath& cheap = navigation->CalculatePath(walker, {0, 0, 5});
    EXPECT_EQ(cheap.Status(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(widest(cheap), 1.0f) << "straight across";
    // Straight across now costs about 8 + 2 * 100 = 208, while the way round x = 6 is about 7.2 +
    // 2 + 7.2 = 16.4 units of ordinary ground.
    walker->SetSlowCost(100);
    NavMeshPath path;
    ASSERT_TRUE(navigation->CalculatePath(walker, {0, 0, 5}, path));
    EXPECT_GT(widest(path), 5.9f) << "round the slow ground's end";
    ASSERT_TRUE(navigation->CalculatePath(walker->Position(), {0, 0, 5}, path, NavigatorSize::Medium, false));
    EXPECT_LT(widest(path), 1.0f) << "the two-point form keeps the area's own cost";
}

TEST_F(NavigationTest, ServesQueuedRequestsInOrderOnlyWhileBuilt) {
    MakeFloor(20, 20, 0, 0, level);
    auto* walker = SceneObject::Create("Walker")->AddComponent<PathNavigator>();
    walker->transform()->SetPosition({-5, 0, -5});
    auto* goal = SceneObject::Create("Goal")->transform();
    goal->SetPosition({5, 3, 5});
    walker->MoveTo(goal, true);
    int changes = 0;
    walker->PathChanged.Subscribe([&](orvane::Navigator*) { ++changes; });

    // Made before any mesh exists; it must stay in the queue and not be lost, as the count of two
    // below shows.
    navigation->RequestCalculation(walker);
    Step();
    EXPECT_EQ(changes, 0) << "waits while no mesh is built";
    navigation->Build(level, LayerMask::Everything());
    navigation->RequestCalculation(walker);
    Step();
    // Two requests by the same navigator are not merged into one.
    EXPECT_EQ(changes, 2) << "both requests, in one frame";
    // The path runs from (-5, -5) to (5, 5) in x and z. Its first corner is where the walker
    // already stands and is passed over, so index 0 is the goal.
    EXPECT_EQ(walker->PathCornerCount(), 1) << "two corners, the first one behind";
    EXPECT_NEAR(walker->GetCornerAtIndex(0).x, 5, 1e-3);
    EXPECT_NEAR(walker->GetCornerAtIndex(0).z, 5, 1e-3);

    auto* gone = SceneObject::Create("Gone")->AddComponent<PathNavigator>();
    gone->MoveTo(goal, true);
    navigation->RequestCalculation(gone);
    navigation->RequestCalculation(walker);
    // Destroyed while its request is at the front of the queue; the next step has to get past it
    // to the walker's request behind.
    Object::DestroyImmediate(gone->sceneObject());
    walker->MoveTo(nullptr, true);
    Step();
    EXPECT_EQ(changes, 2) << "without a target the request is dropped";
}

} // namespace navigation_test

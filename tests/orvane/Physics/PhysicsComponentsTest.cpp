/*
 * Runs two physics components in an engine scene and compares them with values worked out by hand.
 * The cone test reads the generated mesh for its counts, corners and index order, then changes
 * angle and radius to see when the mesh is replaced. The gravity test advances a body by one fixed
 * step and turns its change of speed back into an acceleration. Where a private field must hold
 * its test value before the component starts, the object is set up inactive and activated last.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "orvane/Physics/ConeCollider.h"
#include "orvane/Physics/RigidbodyPlus.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using orvane::ConeCollider;
using orvane::RigidbodyPlus;

namespace physics_components_test {

class PhysicsComponentsTest : public testing_support::EngineTest {
protected:
    // The object stays inactive until the angle is written, so the collider wakes with the test's
    // angle and not with its default.
    ConeCollider* MakeCone(float angle) {
        SceneObject* object = SceneObject::Create("View");
        object->SetActive(false);
        object->AddComponent<MeshCollider>();
        auto* cone = object->AddComponent<ConeCollider>();
        testing_support::SetField(cone, "_angle", angle);
        object->SetActive(true);
        return cone;
    }
    static Mesh* MeshOf(ConeCollider* cone) { return cone->meshCollider()->SharedMesh(); }
};

TEST_F(PhysicsComponentsTest, TheWedgeMeshFollowsItsAngle) {
    struct Case {
        float angle;
        int vertices, indices;
    };
    // With n segments the mesh has 2 * (n + 2) vertices, a centre and n + 1 rim points on each of
    // two faces, and 12 * (n + 1) indices. At 30 degrees n is 2, giving 8 and 36; at 50 it is 3,
    // giving 10 and 48; 10 and 25 degrees both come to one segment.
    for (const Case& c : {Case{30.f, 8, 36}, Case{25.f, 6, 24}, Case{10.f, 6, 24}, Case{50.f, 10, 48}}) {
        ConeCollider* cone = MakeCone(c.angle);
        Mesh* mesh = MeshOf(cone);
        EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.angle;
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.indices) << c.angle;
        EXPECT_TRUE(cone->IsTrigger());
        EXPECT_TRUE(cone->meshCollider()->Convex());
    }

    // The default wedge: rim points at -15, 0 and +15 degrees, radius 2, half a unit up and down.
    ConeCollider* cone = MakeCone(30.f);
    const auto& v = MeshOf(cone)->vertices();
    const float s15 = 2.f * std::sin(15.f * Mathf::Deg2Rad), c15 = 2.f * std::cos(15.f * Mathf::Deg2Rad);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[0], Vector3(0.f, 0.5f, 0.f), 1e-5f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[1], Vector3(-s15, 0.5f, c15), 1e-5f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[2], Vector3(0.f, 0.5f, 2.f), 1e-5f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[3], Vector3(s15, 0.5f, c15), 1e-5f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[4], Vector3(0.f, -0.5f, 0.f), 1e-5f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, v[6], Vector3(0.f, -0.5f, 2.f), 1e-5f);
    const std::vector<int> triangles = MeshOf(cone)->triangles();
    const std::vector<int> firstIndices(triangles.begin(), triangles.begin() + 12);
    // The upper face is a fan around vertex 0 and the lower one a fan around vertex 4, with vertex
    // i + 4 under vertex i. The lower triangles are wound the other way round, so the two faces
    // point in opposite directions.
    EXPECT_EQ(firstIndices, (std::vector<int>{2, 1, 0, 3, 2, 0, 6, 4, 5, 7, 4, 6}));

    // Changes within the tolerance keep the mesh; real ones rebuild it, once.
    Mesh* before = MeshOf(cone);
    cone->SetRadius(2.0000005f);
    cone->Set(30.f, 2.f);
    EXPECT_EQ(MeshOf(cone), before);
    // Cleared first, so that the check below shows the rebuild setting the flag again.
    cone->SetIsTrigger(false);
    cone->SetAngle(31.f);
    EXPECT_NE(MeshOf(cone), before);
    EXPECT_TRUE(cone->IsTrigger());
    cone->Set(31.f, 3.f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, MeshOf(cone)->vertices()[2], Vector3(0.f, 0.5f, 3.f),
                        1e-5f);
}

TEST_F(PhysicsComponentsTest, GravityIsScaledOnlyWhileTheBodyMoves) {
    const float dt = Time::FixedDeltaTime();
    struct Case {
        float multiplier;
        float startSpeed;
        float expectedAcceleration;
    };
    const Case cases[] = {
        {2.f, 5.f, -19.62f},  // falling fast: doubled
        {0.5f, 5.f, -4.905f}, // half of gravity added upwards
        {2.f, 0.f, -9.81f},   // resting: plain gravity on the first step
        {1.f, 5.f, -9.81f},   // nothing to do: the component switches itself off
    };
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create("Crate");
        object->SetActive(false);
        auto* body = object->AddComponent<Rigidbody>();
        // A new body starts out kinematic, as the Pillar below relies on, and gravity moves it
        // only once that is switched off.
        body->SetIsKinematic(false);
        body->SetVelocity(Vector3(0.f, -c.startSpeed, 0.f));
        auto* plus = object->AddComponent<RigidbodyPlus>();
        testing_support::SetField(plus, "_gravityMultiplier", c.multiplier);
        testing_support::SetField(plus, "_maxDepenetrationVelocity", 3.f);
        object->SetActive(true);
        EXPECT_EQ(body->MaxDepenetrationVelocity(), 3.f);

        Step(1, dt); // the component starts
        const float before = body->Velocity().y;
        Step(1, dt); // exactly one fixed step
        // The speed gained in one step, divided by the step's length, is the acceleration: with a
        // multiplier of 2 it must be 2 * -9.81 = -19.62.
        EXPECT_NEAR((body->Velocity().y - before) / dt, c.expectedAcceleration, 1e-2f) << c.multiplier;
        EXPECT_EQ(plus->Enabled(), c.multiplier != 1.f);
        Object::Destroy(object);
    }

    // A kinematic body goes nowhere, whatever is asked of it.
    SceneObject* object = SceneObject::Create("Pillar");
    auto* body = object->AddComponent<Rigidbody>();
    body->AddForce(Vector3(0.f, 100.f, 0.f), ForceMode::Acceleration);
    Step(3, dt);
    EXPECT_EQ(object->transform()->Position(), Vector3::Zero());
    auto* plus = object->AddComponent<RigidbodyPlus>();
    plus->SetMaxDepenetrationVelocity(-2.f);
    // The property still reads the -1 it held before the call.
    EXPECT_EQ(plus->MaxDepenetrationVelocity(), -1.f) << "a negative value is ignored";
}

} // namespace physics_components_test

/*
 * Tests the geometry of boxes, spheres, capsules and convex meshes directly, with no scene or
 * physics step. Expected values are worked out by hand for the basic shapes, covering bounds,
 * closest points, overlaps and rays. Convex meshes are then held to the same answers by building a
 * box as a mesh and comparing the two. A pyramid, built with its triangles wound either way,
 * covers a shape that is not a box. Many figures sit just on either side of a contact, so a small
 * change in the geometry code shows up as a flipped result.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/ConvexHull.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The vector holds half extents, so the sides are 1 long and a face lies 0.5 from the centre.
CollisionShape UnitBox(const Vector3& center, const Quaternion& rotation = Quaternion::Identity()) {
    return CollisionShape::Box(center, rotation, Vector3(0.5f, 0.5f, 0.5f));
}

// The same unit box as a convex mesh: its eight corners and twelve triangles.
CollisionShape UnitHull(const Vector3& center, const Quaternion& rotation = Quaternion::Identity()) {
    return CollisionShape::Convex(ConvexHull::FromBox(center, rotation, Vector3(0.5f, 0.5f, 0.5f)));
}

// A pyramid with its square base (side 2) on y = 0 and its apex at (0, 2, 0); triangles are
// listed with either winding.
CollisionShape Pyramid(bool reversed = false) {
    // Points 0 to 3 are the base corners and 4 is the apex; the first two triangles form the base
    // and the other four the sides.
    std::vector<Vector3> points = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}};
    std::vector<int> triangles = {0, 1, 2, 0, 2, 3, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0};
    // Swapping two indices of a triangle turns its normal round. Triangle 0, 1, 2 has the cross
    // product (0, -4, 0), pointing down and out of the solid; as 1, 0, 2 it points up into it.
    if (reversed)
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            std::swap(triangles[i], triangles[i + 1]);
    return CollisionShape::Convex(ConvexHull(points, triangles));
}

// Compares by component with a tolerance, because turned shapes go through sines and cosines and
// seldom give exact floats.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CollisionShapeTest, BoundsEncloseTurnedBoxesAndRoundedSegments) {
    // Turned by 45 degrees about y, the box reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.7071 along x
    // and z; its height is unchanged.
    Bounds turned = UnitBox(Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0)).AxisAlignedBounds();
    ExpectNear(turned.center, Vector3(1, 2, 3));
    ExpectNear(turned.extents, Vector3(0.70710677f, 0.5f, 0.70710677f));

    // The bounds of the segment grow by the radius on every side: -1 - 0.5 = -1.5 along x and 0.5
    // across.
    Bounds capsule = CollisionShape::Capsule(Vector3(-1, 0, 0), Vector3(1, 0, 0), 0.5f).AxisAlignedBounds();
    ExpectNear(capsule.Min(), Vector3(-1.5f, -0.5f, -0.5f));
    ExpectNear(capsule.Max(), Vector3(1.5f, 0.5f, 0.5f));
}

TEST(CollisionShapeTest, ClosestPointKeepsInsidePointsAndProjectsOutsideOnes) {
    CollisionShape box = UnitBox(Vector3::Zero(), Quaternion::Euler(0, 0, 45));
    // An inside point comes back unchanged rather than being pushed to the surface.
    ExpectNear(box.ClosestPoint(Vector3(0.1f, 0.2f, 0)), Vector3(0.1f, 0.2f, 0));
    // Along the turned box's local x axis, the face lies 0.5 from the centre.
    Vector3 along = Quaternion::Euler(0, 0, 45) * Vector3::Right();
    ExpectNear(box.ClosestPoint(along * 3.0f), along * 0.5f);

    CollisionShape sphere = CollisionShape::Sphere(Vector3(0, 1, 0), 2.0f);
    // Centre height 1 plus radius 2 puts the top of the sphere at y = 3.
    ExpectNear(sphere.ClosestPoint(Vector3(0, 10, 0)), Vector3(0, 3, 0));
    ExpectNear(sphere.ClosestPoint(Vector3(0.5f, 1, 0)), Vector3(0.5f, 1, 0));

    CollisionShape capsule = CollisionShape::Capsule(Vector3(0, 0, 0), Vector3(0, 2, 0), 0.5f);
    // The nearest point of the segment is (0, 1, 0), and the surface lies 0.5 from it towards the
    // query point.
    ExpectNear(capsule.ClosestPoint(Vector3(3, 1, 0)), Vector3(0.5f, 1, 0));
    // Beyond the segment's end the rounded cap takes over: 2 + 0.5 = 2.5.
    ExpectNear(capsule.ClosestPoint(Vector3(0, 5, 0)), Vector3(0, 2.5f, 0));
}

TEST(CollisionShapeTest, OverlapCasesCountTouchingAsOverlap) {
    // One pair of shapes with the expected answer; the name is printed on failure to tell which
    // row went wrong.
    struct Case {
        const char* name;
        CollisionShape a;
        CollisionShape b;
        bool overlap;
    };
    const Quaternion diamond = Quaternion::Euler(0, 0, 45);
    // The margins are narrow. Along the diagonal the fixed box reaches 0.707; the turned box at
    // (1, 1) begins at 1.414 - 0.5 = 0.914, and at (0.8, 0.8) at 0.631. Two ridges each reach
    // 0.707, so they part above 1.414, between 1.38 and 1.45. The capsules beside an edge run 0.2
    // * 1.414 = 0.283 from it, between the radiuses 0.25 and 0.3.
    const Case cases[] = {
        {"boxes touching faces", UnitBox({0, 0, 0}), UnitBox({1, 0, 0}), true},
        {"boxes apart", UnitBox({0, 0, 0}), UnitBox({1.01f, 0, 0}), false},
        // The bounds of the turned box reach the other box; the box itself stops short.
        {"turned box near a corner", UnitBox({0, 0, 0}), UnitBox({1.0f, 1.0f, 0}, diamond), false},
        {"turned box over a corner", UnitBox({0, 0, 0}), UnitBox({0.8f, 0.8f, 0}, diamond), true},
        // Crossed ridges: only the axis across both edges separates these two.
        {"ridges apart", UnitBox({0, 0, 0}, Quaternion::Euler(45, 0, 0)),
         UnitBox({0, 1.45f, 0}, Quaternion::Euler(0, 0, 45)), false},
        {"ridges crossing", UnitBox({0, 0, 0}, Quaternion::Euler(45, 0, 0)),
         UnitBox({0, 1.38f, 0}, Quaternion::Euler(0, 0, 45)), true},
        {"sphere near box corner", UnitBox({0, 0, 0}), CollisionShape::Sphere({0.9f, 0.9f, 0}, 0.5f), false},
        {"sphere on box face", UnitBox({0, 0, 0}), CollisionShape::Sphere({0.9f, 0, 0}, 0.5f), true},
        {"sphere inside box", UnitBox({0, 0, 0}), CollisionShape::Sphere({0, 0, 0}, 0.1f), true},
        {"spheres touching", CollisionShape::Sphere({0, 0, 0}, 1), CollisionShape::Sphere({2, 0, 0}, 1),
         true},
        {"crossing capsules", CollisionShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
         CollisionShape::Capsule({0, -2, 0.15f}, {0, 2, 0.15f}, 0.1f), true},
        {"skew capsules apart", CollisionShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
         CollisionShape::Capsule({0, -2, 0.25f}, {0, 2, 0.25f}, 0.1f), false},
        {"capsule through a box", UnitBox({0, 0, 0}), CollisionShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.01f),
         true},
        {"capsule passing a box edge", UnitBox({0, 0, 0}),
         CollisionShape::Capsule({-3, 0.7f, 0.7f}, {3, 0.7f, 0.7f}, 0.25f), false},
        {"capsule grazing a box edge", UnitBox({0, 0, 0}),
         CollisionShape::Capsule({-3, 0.7f, 0.7f}, {3, 0.7f, 0.7f}, 0.3f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionShape::Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on the order of the arguments, even where the two shapes are
        // of different kinds.
        EXPECT_EQ(CollisionShape::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(CollisionShapeTest, AConvexMeshOfABoxAnswersAsTheBoxDoes) {
    // Here a row holds no expected answer, just the other shape and the pose in which the hull is
    // placed.
    struct Case {
        const char* name;
        CollisionShape other;
        Vector3 hullCenter;
        Quaternion hullRotation;
    };
    const Quaternion diamond = Quaternion::Euler(0, 0, 45);
    const Quaternion ridge = Quaternion::Euler(45, 0, 0);
    // These rows repeat poses from the overlap test above, so the borderline distances there apply
    // here too.
    const Case cases[] = {
        {"touching faces", UnitBox({1, 0, 0}), {0, 0, 0}, Quaternion::Identity()},
        {"apart", UnitBox({1.01f, 0, 0}), {0, 0, 0}, Quaternion::Identity()},
        {"turned box near a corner", UnitBox({1.0f, 1.0f, 0}, diamond), {0, 0, 0}, Quaternion::Identity()},
        {"turned box over a corner", UnitBox({0.8f, 0.8f, 0}, diamond), {0, 0, 0}, Quaternion::Identity()},
        {"ridges apart", UnitBox({0, 1.45f, 0}, diamond), {0, 0, 0}, ridge},
        {"ridges crossing", UnitBox({0, 1.38f, 0}, diamond), {0, 0, 0}, ridge},
        {"hull against hull apart", UnitHull({0, 1.45f, 0}, diamond), {0, 0, 0}, ridge},
        {"sphere near a corner",
         CollisionShape::Sphere({0.9f, 0.9f, 0}, 0.5f),
         {0, 0, 0},
         Quaternion::Identity()},
        {"sphere on a face", CollisionShape::Sphere({0.9f, 0, 0}, 0.5f), {0, 0, 0}, Quaternion::Identity()},
        {"sphere inside", CollisionShape::Sphere({0, 0, 0}, 0.1f), {0, 0, 0}, Quaternion::Identity()},
        {"capsule through",
         CollisionShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.01f),
         {0, 0, 0},
         Quaternion::Identity()},
        {"capsule passing an edge",
         CollisionShape::Capsule({-3, 0.7f, 0.7f}, {3, 0.7f, 0.7f}, 0.25f),
         {0, 0, 0},
         Quaternion::Identity()},
        {"capsule grazing an edge",
         CollisionShape::Capsule({-3, 0.7f, 0.7f}, {3, 0.7f, 0.7f}, 0.3f),
         {0, 0, 0},
         Quaternion::Identity()},
    };
    for (const Case& c : cases) {
        // The expectation is computed with a real box in the hull's pose, so the test checks
        // agreement between the two kinds of shape.
        const bool expected = CollisionShape::Overlap(UnitBox(c.hullCenter, c.hullRotation), c.other);
        const CollisionShape hull = UnitHull(c.hullCenter, c.hullRotation);
        EXPECT_EQ(CollisionShape::Overlap(hull, c.other), expected) << c.name;
        EXPECT_EQ(CollisionShape::Overlap(c.other, hull), expected) << c.name << " (swapped)";
    }

    const CollisionShape hull = UnitHull({0, 0, 0}, diamond);
    const CollisionShape box = UnitBox({0, 0, 0}, diamond);
    // Covers an inside point, one level with a ridge, one off a corner region and one below the
    // lowest ridge.
    for (const Vector3& p :
         {Vector3(0.1f, 0.2f, 0), Vector3(3, 0, 0), Vector3(2, 2, 2), Vector3(0, -4, 0.3f)})
        ExpectNear(hull.ClosestPoint(p), box.ClosestPoint(p));
    ExpectNear(hull.AxisAlignedBounds().extents, box.AxisAlignedBounds().extents);
    float hullDistance = 0, boxDistance = 0;
    Vector3 hullNormal, boxNormal;
    // Starting at y = 0.3 and rising slightly, the ray meets the upper left face at about y =
    // 0.39. That is well away from the ridge at y = 0, where two faces meet and either normal
    // would do.
    const Ray slanted(Vector3(-5, 0.3f, 0.2f), Vector3(1, 0.02f, 0));
    ASSERT_TRUE(hull.Raycast(slanted, 100, hullDistance, hullNormal));
    ASSERT_TRUE(box.Raycast(slanted, 100, boxDistance, boxNormal));
    EXPECT_NEAR(hullDistance, boxDistance, 1e-4f);
    ExpectNear(hullNormal, boxNormal);
}

// Runs the same checks on both windings. If the listed order decided which way a face looks,
// inside and outside would change places in one of the runs.
TEST(CollisionShapeTest, ConvexMeshesIgnoreTheirWinding) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed winding" : "listed winding");
        const CollisionShape pyramid = Pyramid(reversed);
        ExpectNear(pyramid.ClosestPoint(Vector3(0, 0.5f, 0)), Vector3(0, 0.5f, 0));
        // Straight below, the closest point is the middle of the base, inside a face rather than
        // at a corner.
        ExpectNear(pyramid.ClosestPoint(Vector3(0, -3, 0)), Vector3(0, 0, 0));
        ExpectNear(pyramid.ClosestPoint(Vector3(0, 5, 0)), Vector3(0, 2, 0)); // the apex
        ExpectNear(pyramid.ClosestPoint(Vector3(3, 0, 3)), Vector3(1, 0, 1)); // a base corner
        float distance = 0;
        Vector3 normal;
        // From y = -5 upwards the base is met after 5, and its normal must point out of the solid,
        // towards the ray.
        ASSERT_TRUE(pyramid.Raycast(Ray({0, -5, 0}, Vector3::Up()), 100, distance, normal));
        EXPECT_FLOAT_EQ(distance, 5.0f);
        ExpectNear(normal, Vector3::Down());
        EXPECT_FALSE(pyramid.Raycast(Ray({0, 0.5f, 0}, Vector3::Up()), 100, distance, normal))
            << "from inside";
        EXPECT_TRUE(CollisionShape::Overlap(pyramid, CollisionShape::Sphere({0, 1.9f, 0}, 0.05f)));
        // The sloping face satisfies 2x + y = 2, so the sphere's centre is (1.8 + 1.5 - 2) / 2.236
        // = 0.58 from it, far more than the radius of 0.1.
        EXPECT_FALSE(CollisionShape::Overlap(pyramid, CollisionShape::Sphere({0.9f, 1.5f, 0}, 0.1f)))
            << "beside a sloping face, inside the bounds";
    }
}

TEST(CollisionShapeTest, RaysEnterFromOutsideAndMissFromInside) {
    float distance = 0;
    Vector3 normal;
    const Ray down(Vector3(0, 5, 0), Vector3::Down());

    // From y = 5 down to the top face at 0.5 makes 4.5.
    ASSERT_TRUE(UnitBox({0, 0, 0}).Raycast(down, 100, distance, normal));
    EXPECT_FLOAT_EQ(distance, 4.5f);
    ExpectNear(normal, Vector3::Up());

    // A box turned about z: the ray meets the upper corner first.
    ASSERT_TRUE(UnitBox({0, 0, 0}, Quaternion::Euler(0, 0, 45)).Raycast(down, 100, distance, normal));
    // The upper corner of the turned box stands 0.7071 above its centre.
    EXPECT_NEAR(distance, 5.0f - 0.70710677f, 1e-4f);

    ASSERT_TRUE(CollisionShape::Sphere({0, 0, 0}, 1).Raycast(down, 100, distance, normal));
    EXPECT_FLOAT_EQ(distance, 4.0f);
    ExpectNear(normal, Vector3::Up());

    const Ray side(Vector3(-5, 1, 0), Vector3::Right());
    CollisionShape capsule = CollisionShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f);
    // At y = 1 the ray meets the straight part of the capsule, at x = -0.5.
    ASSERT_TRUE(capsule.Raycast(side, 100, distance, normal));
    EXPECT_FLOAT_EQ(distance, 4.5f);
    ExpectNear(normal, Vector3::Left());
    ASSERT_TRUE(capsule.Raycast(down, 100, distance, normal)) << "from above, onto the upper cap";
    // The cap's top is at 2 + 0.5, which leaves 2.5 of the way down from 5.
    EXPECT_FLOAT_EQ(distance, 2.5f);

    EXPECT_FALSE(UnitBox({0, 0, 0}).Raycast(down, 4.4f, distance, normal)) << "beyond the reach";
    // A ray that starts inside a shape reports no hit on the way out; the capsule below follows
    // the same rule.
    EXPECT_FALSE(UnitBox({0, 0, 0}).Raycast(Ray({0, 0, 0}, Vector3::Up()), 100, distance, normal));
    EXPECT_FALSE(capsule.Raycast(Ray({0, 1, 0}, Vector3::Up()), 100, distance, normal));
    // The box lies behind the ray's origin, so it must not be found at a negative distance.
    EXPECT_FALSE(UnitBox({0, 0, 0}).Raycast(Ray({0, 5, 0}, Vector3::Up()), 100, distance, normal));
    // At y = 3.2 the ray passes above the cap, whose top is at 2.5.
    EXPECT_FALSE(capsule.Raycast(Ray({-5, 3.2f, 0}, Vector3::Right()), 100, distance, normal));
    // With an infinite reach no distance limit can reject the ray, so the miss has to come from
    // the geometry itself.
    EXPECT_FALSE(capsule.Raycast(Ray({-5, 3.2f, 0}, Vector3::Right()), Mathf::Infinity, distance, normal));
}

} // namespace

/*
 * Checks planes stored as a unit normal and an offset, where a point p lies on the plane when
 * dot(normal, p) + distance is 0. Most tests share one constant floor at y = 2, so expected values
 * can be read off as heights above or below it. A parameterised suite casts rays at that floor,
 * and the remaining tests cover the other constructors, flipping and translation.
 */
#include "engine/math/Plane.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The floor raised to y = 2, facing up.
const Plane kFloor{Vector3(0.0f, 5.0f, 0.0f), Vector3(7.0f, 2.0f, -3.0f)};

TEST(Plane, NormalisesAndMeasuresSignedDistance) {
    EXPECT_NEAR_V(kFloor.normal, Vector3::Up(), 0.0f);
    // The offset is minus the dot product of normal and point, so a floor at height 2 stores -2.
    // At height 5 the signed distance is then 5 - 2 = 3.
    EXPECT_EQ(kFloor.distance, -2.0f);
    EXPECT_EQ(kFloor.GetDistanceToPoint({4.0f, 5.0f, 1.0f}), 3.0f);
    EXPECT_EQ(kFloor.GetDistanceToPoint({4.0f, -1.0f, 1.0f}), -3.0f);
    EXPECT_TRUE(kFloor.GetSide({0.0f, 2.5f, 0.0f}));
    // A point exactly on the plane does not count as being on the positive side.
    EXPECT_FALSE(kFloor.GetSide({0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(kFloor.SameSide({0.0f, 3.0f, 0.0f}, {9.0f, 30.0f, -9.0f}));
    EXPECT_FALSE(kFloor.SameSide({0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
    EXPECT_NEAR_V(kFloor.ClosestPointOnPlane({4.0f, -1.0f, 1.0f}), Vector3(4.0f, 2.0f, 1.0f), 0.0f);

    // Only the normal is normalised. The 4 is taken as it is and not divided by 3, so the plane
    // sits at z = 4, where -4 + 4 = 0.
    const Plane byDistance{Vector3(0.0f, 0.0f, -3.0f), 4.0f};
    EXPECT_NEAR_V(byDistance.normal, Vector3::Back(), 0.0f);
    EXPECT_EQ(byDistance.GetDistanceToPoint({0.0f, 0.0f, 4.0f}), 0.0f);
}

TEST(Plane, ThreePointsGiveTheNormalOfTheirClockwiseSide) {
    // The edges from the first point are (0, 0, 1) and (1, 0, 0), and their cross product is (0,
    // 1, 0). Swapping two of the points would turn the normal over.
    const Plane plane{Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 1.0f), Vector3(1.0f, 1.0f, 0.0f)};
    EXPECT_NEAR_V(plane.normal, Vector3::Up(), 1e-6f);
    EXPECT_NEAR(plane.distance, -1.0f, 1e-6f);
}

// The enter value is checked for misses too: negative when the plane lies behind the origin, zero
// when the ray is parallel.
struct RaycastCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float enter;
};

class PlaneRaycast : public ::testing::TestWithParam<RaycastCase> {};

TEST_P(PlaneRaycast, ReportsEntryDistanceAlongTheRay) {
    const RaycastCase c = GetParam();
    // A start value that no case expects, so a Raycast that left enter untouched on a miss would
    // fail.
    float enter = 99.0f;
    EXPECT_EQ(kFloor.Raycast(Ray(c.origin, c.direction), enter), c.hit) << c.name;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
}

// The slanted ray drops 3 units. Its direction has length 5 and is normalised to a y of -0.6, so
// it enters after 3 / 0.6 = 5. The ray from below shows that the back of the plane can be hit as
// well.
INSTANTIATE_TEST_SUITE_P(
    Values, PlaneRaycast,
    ::testing::Values(RaycastCase{"straight down", {1.0f, 7.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, true, 5.0f},
                      RaycastCase{"slanted", {0.0f, 5.0f, 0.0f}, {0.0f, -3.0f, 4.0f}, true, 5.0f},
                      RaycastCase{"from below", {0.0f, -2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, true, 4.0f},
                      RaycastCase{"pointing away", {0.0f, 7.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, false, -5.0f},
                      RaycastCase{"parallel", {0.0f, 7.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f},
                      RaycastCase{
                          "parallel in the plane", {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false, 0.0f}));

TEST(Plane, FlipsAndTranslates) {
    Plane plane = kFloor;
    plane.Flip();
    EXPECT_NEAR_V(plane.normal, Vector3::Down(), 0.0f);
    // Turning the normal over negates the offset too, so the plane stays in place and only the
    // signs of distances change.
    EXPECT_EQ(plane.GetDistanceToPoint({0.0f, 5.0f, 0.0f}), -3.0f);
    EXPECT_EQ(kFloor.Flipped().distance, 2.0f);

    // Only the part along the normal moves the plane: 2 + 1.5 = 3.5. The sideways parts slide it
    // within itself.
    const Vector3 offset{3.0f, 1.5f, -2.0f};
    const Plane moved = Plane::Translate(kFloor, offset);
    const Vector3 onFloor{1.0f, 2.0f, 1.0f};
    EXPECT_NEAR(moved.GetDistanceToPoint(onFloor + offset), 0.0f, 1e-6f);
    EXPECT_NEAR(moved.GetDistanceToPoint({0.0f, 3.5f, 0.0f}), 0.0f, 1e-6f);
}

} // namespace
} // namespace engine

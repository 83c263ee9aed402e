/*
 * Checks an axis-aligned box against rays, points and other boxes, and checks how it grows. The
 * query tests share one constant box, while the growth test changes its own box step by step, so
 * each expected value there depends on the calls before it. Boxes are constructed from a centre
 * and a full size, but store half sizes as extents.
 */
#include "engine/math/Bounds.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 2 x 4 x 6 box centred on (1, 2, 3): x in [0, 2], y in [0, 4], z in [0, 6].
const Bounds kBox{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}};

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hit;
    float distance;
};

class BoundsRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(BoundsRay, HitsByTheSlabMethod) {
    const RayCase c = GetParam();
    // Starts at a value that no case expects, so a miss must actively write 0 to pass.
    float distance = -1.0f;
    EXPECT_EQ(kBox.IntersectRay(Ray(c.origin, c.direction), distance), c.hit) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
    EXPECT_EQ(kBox.IntersectRay(Ray(c.origin, c.direction)), c.hit) << c.name;
}

// Distances are in world units whatever the direction's length: a direction of 5 along x still
// gives 3. The diagonal ray covers 1 unit in both x and y to reach the corner edge, so its
// distance is the square root of 2. The skew ray reaches x = 0 at y = 1 + 2 * 3 = 7, above the box
// top at 4, and misses. Starting inside or on a face is a hit at 0.
INSTANTIATE_TEST_SUITE_P(
    Values, BoundsRay,
    ::testing::Values(RayCase{"from the left", {-3.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, true, 3.0f},
                      RayCase{"unnormalised direction", {-3.0f, 1.0f, 1.0f}, {5.0f, 0.0f, 0.0f}, true, 3.0f},
                      RayCase{"diagonal", {-1.0f, -1.0f, 1.0f}, {1.0f, 1.0f, 0.0f}, true, 1.41421354f},
                      RayCase{"from inside", {1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, -1.0f}, true, 0.0f},
                      RayCase{"from a face outwards", {2.0f, 2.0f, 3.0f}, {1.0f, 0.0f, 0.0f}, true, 0.0f},
                      RayCase{"pointing away", {-3.0f, 1.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}, false, 0.0f},
                      RayCase{"passing beside", {-3.0f, 5.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f},
                      RayCase{"skew miss", {-3.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 0.0f}, false, 0.0f},
                      RayCase{
                          "parallel outside a slab", {-3.0f, 1.0f, 7.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f},
                      RayCase{"grazing an edge", {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true, 1.0f}));

TEST(Bounds, ContainsInclusivelyAndMeasuresDistance) {
    EXPECT_TRUE(kBox.Contains({0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(kBox.Contains({2.0f, 4.0f, 6.0f}));
    EXPECT_FALSE(kBox.Contains({2.001f, 1.0f, 1.0f}));
    // Each axis is clamped separately: x 5 becomes 2, y 1 stays and z -2 becomes 0. The squared
    // distance below is therefore 3 * 3 + 2 * 2 = 13.
    EXPECT_NEAR_V(kBox.ClosestPoint({5.0f, 1.0f, -2.0f}), Vector3(2.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_NEAR_V(kBox.ClosestPoint({1.5f, 1.0f, 2.0f}), Vector3(1.5f, 1.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(kBox.SqrDistance({5.0f, 1.0f, -2.0f}), 9.0f + 4.0f);
    EXPECT_EQ(kBox.SqrDistance({1.0f, 1.0f, 1.0f}), 0.0f);
}

TEST(Bounds, GrowsByEncapsulatingAndExpanding) {
    // A box of zero size still holds its centre, so the origin remains inside after the first
    // point is added.
    Bounds b{Vector3::Zero(), Vector3::Zero()};
    b.Encapsulate({2.0f, -1.0f, 0.0f});
    EXPECT_NEAR_V(b.Min(), Vector3(0.0f, -1.0f, 0.0f), 0.0f);
    EXPECT_NEAR_V(b.Max(), Vector3(2.0f, 0.0f, 0.0f), 0.0f);
    b.Encapsulate(Bounds({5.0f, 5.0f, 5.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_NEAR_V(b.Max(), Vector3(6.0f, 6.0f, 6.0f), 0.0f);
    EXPECT_NEAR_V(b.Min(), Vector3(0.0f, -1.0f, 0.0f), 0.0f);
    // The amount is added to the full size, half on each side: (6, 7, 6) grows to (8, 9, 8).
    b.Expand(2.0f);
    EXPECT_NEAR_V(b.Size(), Vector3(8.0f, 9.0f, 8.0f), 0.0f);
    b.Expand({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR_V(b.Size(), Vector3(8.0f, 10.0f, 8.0f), 0.0f);
    b.SetMinMax({1.0f, 1.0f, 1.0f}, {3.0f, 5.0f, 2.0f});
    EXPECT_NEAR_V(b.center, Vector3(2.0f, 3.0f, 1.5f), 0.0f);
    EXPECT_NEAR_V(b.extents, Vector3(1.0f, 2.0f, 0.5f), 0.0f);
}

TEST(Bounds, IntersectsIncludingTouchingFaces) {
    // This box starts at x = 2, exactly on the face of the shared box; the next one starts at 2.1
    // and misses.
    EXPECT_TRUE(kBox.Intersects(Bounds({3.0f, 2.0f, 3.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_FALSE(kBox.Intersects(Bounds({3.1f, 2.0f, 3.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_TRUE(kBox.Intersects(Bounds({1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(kBox.Intersects(Bounds({1.0f, 9.0f, 3.0f}, {0.5f, 0.5f, 0.5f})));
}

} // namespace
} // namespace engine

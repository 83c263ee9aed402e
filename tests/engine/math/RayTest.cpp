/*
 * Checks that a ray stores its direction at unit length, so GetPoint takes a distance, in both the
 * 3D and the 2D form.
 */
#include "engine/math/Ray.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ray, NormalisesItsDirectionAndWalksAlongIt) {
    const Ray ray{{1.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 4.0f}};
    EXPECT_NEAR_V(ray.direction, Vector3(0.0f, 0.6f, 0.8f), 1e-6f);
    // Ten units along (0, 0.6, 0.8) add (0, 6, 8) to the origin.
    EXPECT_NEAR_V(ray.GetPoint(10.0f), Vector3(1.0f, 6.0f, 8.0f), 1e-5f);
    EXPECT_NEAR_V(ray.GetPoint(-5.0f), Vector3(1.0f, -3.0f, -4.0f), 1e-5f);

    const Ray2D ray2D{{1.0f, 1.0f}, {-2.0f, 0.0f}};
    EXPECT_NEAR_V(ray2D.direction, Vector2::Left(), 0.0f);
    EXPECT_NEAR_V(ray2D.GetPoint(3.0f), Vector2(-2.0f, 1.0f), 0.0f);
}

} // namespace
} // namespace engine

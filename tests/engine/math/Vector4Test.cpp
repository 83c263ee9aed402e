/*
 * Checks that w takes part in the products, lengths, interpolation and equality of a 4D vector
 * like the other components.
 */
#include "engine/math/Vector4.h"

#include "support/MathTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector4, UsesAllFourComponents) {
    const Vector4 a{1.0f, 2.0f, 3.0f, 4.0f};
    const Vector4 b{0.0f, 0.0f, 0.0f, 2.0f};
    EXPECT_EQ(Vector4::Dot(a, b), 8.0f);
    EXPECT_FLOAT_EQ(a.Magnitude(), std::sqrt(30.0f));
    // The dot product 8 over the squared length 4 scales b by 2.
    EXPECT_NEAR_V(Vector4::Project(a, b), Vector4(0.0f, 0.0f, 0.0f, 4.0f), 1e-6f);
    // Moves w from 2 toward 6 by one unit.
    EXPECT_NEAR_V(Vector4::MoveTowards(b, b * 3.0f, 1.0f), Vector4(0.0f, 0.0f, 0.0f, 3.0f), 1e-6f);
    EXPECT_NEAR_V(Vector4::Lerp(a, b, 0.5f), Vector4(0.5f, 1.0f, 1.5f, 3.0f), 0.0f);
    EXPECT_FALSE(a == a + Vector4(0.0f, 0.0f, 0.0f, 1e-4f));
    EXPECT_TRUE(a == a + Vector4(0.0f, 0.0f, 0.0f, 1e-6f));
    EXPECT_NEAR_V(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).Normalized(), Vector4::Zero(), 0.0f);
}

} // namespace
} // namespace engine

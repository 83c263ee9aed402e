/*
 * Checks the float 2D vector: tolerant equality, signed angles, component-wise operators and
 * damped motion. Exact expectations use a tolerance of zero, and only results that pass through
 * trigonometry or many steps are given slack.
 */
#include "engine/math/Vector2.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

TEST(Vector2, EqualityToleratesDifferencesBelowAboutOneHundredThousandth) {
    const Vector2 v{-3.0f, 8.0f};
    // The offset is about 9.9e-6 long, just under the limit.
    EXPECT_TRUE(v == v + Vector2(7e-6f, 7e-6f));
    EXPECT_FALSE(v == v + Vector2(0.0f, 1.1e-5f));
    EXPECT_TRUE(v != Vector2(-3.0f, 8.001f));
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    // The shorter way round is clockwise, hence -135 rather than 225.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2(-1.0f, -1.0f)), -135.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-1.0f, -1.0f)), 135.0f, 1e-4f);
    // A zero vector has no direction, and its angle is defined as 0.
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector2, PerpendicularReflectAndComponentWiseOperators) {
    // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
    EXPECT_NEAR_V(Vector2::Perpendicular(Vector2(2.0f, 1.0f)), Vector2(-1.0f, 2.0f), 0.0f);
    EXPECT_NEAR_V(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::Up()), Vector2(1.0f, 2.0f), 0.0f);
    EXPECT_NEAR_V(Vector2(2.0f, 3.0f) * Vector2(4.0f, -1.0f), Vector2(8.0f, -3.0f), 0.0f);
    EXPECT_NEAR_V(Vector2(2.0f, 3.0f) / Vector2(4.0f, -1.0f), Vector2(0.5f, -3.0f), 0.0f);
    EXPECT_NEAR_V(Vector2::Scale(Vector2(2.0f, 3.0f), Vector2(4.0f, -1.0f)), Vector2(8.0f, -3.0f), 0.0f);
    EXPECT_NEAR_V(Vector2::Min(Vector2(1.0f, 5.0f), Vector2(2.0f, -5.0f)), Vector2(1.0f, -5.0f), 0.0f);
    EXPECT_NEAR_V(Vector2::Max(Vector2(1.0f, 5.0f), Vector2(2.0f, -5.0f)), Vector2(2.0f, 5.0f), 0.0f);
    EXPECT_NEAR_V(Vector2(4.0f, 0.0f).Normalized(), Vector2::Right(), 0.0f);
    // Too short to normalise reliably, so the result is zero instead of a unit vector.
    EXPECT_NEAR_V(Vector2(4e-6f, 0.0f).Normalized(), Vector2::Zero(), 0.0f);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(Vector2, SmoothDampArrivesWithoutOvershoot) {
    const Vector2 target{-4.0f, 3.0f};
    Vector2 position = Vector2::Zero();
    Vector2 velocity = Vector2::Zero();
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is updated by the call and must be carried into the next frame.
        position = Vector2::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        // Progress measured along the target direction may not exceed the target's length, 5.
        ASSERT_LE(Vector2::Dot(position, target.Normalized()), target.Magnitude() + 1e-5f)
            << "frame " << frame;
    }
    EXPECT_NEAR_V(position, target, 1e-4f);
}

} // namespace
} // namespace engine

/*
 * Checks the float 3D vector, from equality and conversions through angles and projections to the
 * functions that move a vector over time. The expected values fix the conventions callers depend
 * on: left-handed axes, signed angles in degrees, turn limits in radians, and interpolation
 * clamped unless the name says otherwise. Degenerate input such as zero, tiny, parallel or
 * opposite vectors must give a finite, defined result. The damping tests feed each returned
 * position and velocity into the next step.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Vector4.h"
#include "support/MathTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

TEST(Vector3, EqualityToleratesDifferencesBelowAboutOneHundredThousandth) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(v == v + Vector3(5e-6f, 0.0f, 0.0f));
    // Three offsets of 5e-6 make a length of about 8.7e-6, still below the limit.
    EXPECT_TRUE(v == v + Vector3(5e-6f, 5e-6f, 5e-6f));
    EXPECT_FALSE(v == v + Vector3(1.1e-5f, 0.0f, 0.0f));
    EXPECT_TRUE(v != v + Vector3(0.0f, 0.0f, 1e-4f));
    EXPECT_FALSE(v != v + Vector3(0.0f, 0.0f, 1e-6f));
    // The tolerance is absolute, so large coordinates must match almost exactly.
    EXPECT_FALSE(Vector3(1e5f, 0.0f, 0.0f) == Vector3(1e5f + 0.01f, 0.0f, 0.0f));
}

TEST(Vector3, ConstructsAndConvertsBetweenDimensions) {
    EXPECT_EQ(Vector3(1.0f, 2.0f).z, 0.0f);
    const Vector3 fromVector2 = Vector2(4.0f, 5.0f);
    EXPECT_NEAR_V(fromVector2, Vector3(4.0f, 5.0f, 0.0f), 0.0f);
    const Vector2 dropped = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_NEAR_V(dropped, Vector2(1.0f, 2.0f), 0.0f);
    // The added w is 0, so the result behaves as a direction rather than a point.
    const Vector4 direction = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_NEAR_V(direction, Vector4(1.0f, 2.0f, 3.0f, 0.0f), 0.0f);
    // The w of 4 is simply dropped; x, y and z are not divided by it.
    const Vector3 fromVector4 = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_NEAR_V(fromVector4, Vector3(1.0f, 2.0f, 3.0f), 0.0f);
}

TEST(Vector3, IndexesComponentsAndRejectsOthers) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    // The cast selects the const overload of the index operator, which a plain v[1] would not
    // reach.
    EXPECT_EQ(static_cast<const Vector3&>(v)[1], 2.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // Each axis crossed with the next gives the third, and swapping the operands flips the sign,
    // as the last line shows.
    EXPECT_NEAR_V(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward(), 0.0f);
    EXPECT_NEAR_V(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right(), 0.0f);
    EXPECT_NEAR_V(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up(), 0.0f);
    EXPECT_NEAR_V(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back(), 0.0f);
}

TEST(Vector3, NormalizesAndGivesZeroForTinyVectors) {
    EXPECT_NEAR_V(Vector3(3.0f, 0.0f, 4.0f).Normalized(), Vector3(0.6f, 0.0f, 0.8f), 1e-6f);
    // A length of 1e-6 is under the cutoff, so no division by it takes place.
    EXPECT_NEAR_V(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero(), 0.0f);
    Vector3 v{0.0f, -2.0f, 0.0f};
    v.Normalize();
    EXPECT_NEAR_V(v, Vector3::Down(), 0.0f);
    EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).Magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {3.0f, 4.0f, 7.0f}), 7.0f);
}

// One pair of vectors with the unsigned angle between them and the signed angle about the up axis,
// both in degrees.
struct AngleCase {
    Vector3 from;
    Vector3 to;
    float angle;
    float signedAboutUp;
};

class Vector3Angle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(Vector3Angle, MeasuresUnsignedAndSignedAngles) {
    const AngleCase c = GetParam();
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
}

// Two cases have no natural sign. Forward to Back has a zero cross product, and Forward to Up has
// one at right angles to the up axis; both count as positive.
INSTANTIATE_TEST_SUITE_P(Values, Vector3Angle,
                         ::testing::Values(AngleCase{Vector3::Forward(), Vector3::Right(), 90.0f, 90.0f},
                                           AngleCase{Vector3::Right(), Vector3::Forward(), 90.0f, -90.0f},
                                           AngleCase{{0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 1.0f}, 45.0f, 45.0f},
                                           AngleCase{Vector3::Forward(), Vector3::Back(), 180.0f, 180.0f},
                                           AngleCase{Vector3::Forward(), Vector3::Up(), 90.0f, 90.0f},
                                           AngleCase{Vector3::Zero(), Vector3::Up(), 0.0f, 0.0f}));

TEST(Vector3, AngleBetweenParallelVectorsIsZeroNotNaN) {
    for (const Vector3 v :
         {Vector3(0.1f, 0.2f, 0.3f), Vector3(1e-3f, 7.0f, -3.3f), Vector3(123.4f, -0.7f, 9.1f)}) {
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN, so the cosine has to be limited first.
        const float angle = Vector3::Angle(v, v * 3.0f);
        EXPECT_FALSE(std::isnan(angle));
        // Near a cosine of 1 a single rounding step already shifts the angle by hundredths of a
        // degree, hence the wide tolerance.
        EXPECT_NEAR(angle, 0.0f, 0.05f);
        EXPECT_NEAR(Vector3::Angle(v, -v), 180.0f, 0.05f);
    }
}

TEST(Vector3, ProjectsAndReflects) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_NEAR_V(Vector3::Project(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(0.0f, 2.0f, 0.0f), 1e-6f);
    // The dot product is 3 and the squared length of the axis is 2, so the axis is scaled by 1.5.
    // It need not be a unit vector.
    EXPECT_NEAR_V(Vector3::Project(v, Vector3(1.0f, 1.0f, 0.0f)), Vector3(1.5f, 1.5f, 0.0f), 1e-6f);
    // A zero axis yields zero rather than a division by zero.
    EXPECT_NEAR_V(Vector3::Project(v, Vector3::Zero()), Vector3::Zero(), 0.0f);
    // Removes the part along the normal, here y, and again accepts a normal that is not of unit
    // length.
    EXPECT_NEAR_V(Vector3::ProjectOnPlane(v, Vector3(0.0f, 3.0f, 0.0f)), Vector3(1.0f, 0.0f, 3.0f), 1e-6f);
    EXPECT_NEAR_V(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.5f), Vector3::Up()), Vector3(1.0f, 1.0f, 0.5f),
                  0.0f);
}

TEST(Vector3, MovesAndClampsWithoutOvershooting) {
    const Vector3 from{0.0f, 0.0f, 0.0f};
    const Vector3 to{3.0f, 0.0f, 4.0f};
    // The target is 5 away, so one unit covers a fifth of (3, 0, 4).
    EXPECT_NEAR_V(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.6f, 0.0f, 0.8f), 1e-6f);
    // A step longer than the distance lands exactly on the target.
    EXPECT_NEAR_V(Vector3::MoveTowards(from, to, 10.0f), to, 0.0f);
    EXPECT_NEAR_V(Vector3::MoveTowards(to, to, 1.0f), to, 0.0f);
    // The length 5 is cut to 2.5, which halves each component and keeps the direction.
    EXPECT_NEAR_V(Vector3::ClampMagnitude(to, 2.5f), Vector3(1.5f, 0.0f, 2.0f), 1e-6f);
    EXPECT_NEAR_V(Vector3::ClampMagnitude(to, 6.0f), to, 0.0f);
    EXPECT_NEAR_V(Vector3::Lerp(from, to, 2.0f), to, 0.0f);
    EXPECT_NEAR_V(Vector3::LerpUnclamped(from, to, 2.0f), to * 2.0f, 0.0f);
}

TEST(Vector3, SlerpFollowsTheArcAndBlendsLength) {
    const Vector3 a = Vector3::Forward();
    const Vector3 b = Vector3::Right() * 3.0f;
    const float h = std::sqrt(0.5f);
    // Halfway means 45 degrees round and a length midway between 1 and 3, so 2.
    EXPECT_NEAR_V(Vector3::Slerp(a, b, 0.5f), Vector3(h, 0.0f, h) * 2.0f, 1e-5f);
    EXPECT_NEAR_V(Vector3::Slerp(a, b, 0.0f), a, 1e-6f);
    EXPECT_NEAR_V(Vector3::Slerp(a, b, 1.0f), b, 1e-5f);
    EXPECT_NEAR_V(Vector3::Slerp(a, b, 1.5f), b, 1e-5f);
    // A factor of 2 doubles the quarter turn to Right into a half turn, ending at Back.
    EXPECT_NEAR_V(Vector3::SlerpUnclamped(a, Vector3::Right(), 2.0f), Vector3::Back(), 1e-5f);

    // Opposite directions still turn along some arc, keeping the length.
    for (const Vector3 axis : {Vector3::Forward(), Vector3::Right(), Vector3::Up()}) {
        // Opposite vectors do not determine a plane, so only the length and the right angle to the
        // start are checked, not which way it turned.
        const Vector3 half = Vector3::Slerp(axis * 2.0f, axis * -2.0f, 0.5f);
        EXPECT_NEAR(half.Magnitude(), 2.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(half, axis), 0.0f, 1e-5f);
    }
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthChange) {
    const float h = std::sqrt(0.5f);
    // The turn limit is in radians and the last argument limits the change in length.
    EXPECT_NEAR_V(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), Mathf::PI / 4.0f, 0.0f),
                  Vector3(h, 0.0f, h), 1e-6f);
    EXPECT_NEAR_V(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10.0f, 0.0f), Vector3::Right(),
                  1e-6f);
    // The turn completes, but the length may grow by only 1, from 1 to 2, although the target is 5
    // long.
    EXPECT_NEAR_V(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 5.0f, 10.0f, 1.0f),
                  Vector3::Right() * 2.0f, 1e-5f);
    // Any perpendicular direction is acceptable here, as the turning plane is arbitrary.
    const Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), Mathf::PI / 2.0f, 0.0f);
    EXPECT_NEAR(away.Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(away, Vector3::Forward()), 0.0f, 1e-6f);
    // With no direction to turn from, it moves in a straight line.
    EXPECT_NEAR_V(Vector3::RotateTowards(Vector3::Zero(), Vector3::Up() * 3.0f, 0.1f, 1.0f), Vector3::Up(),
                  1e-6f);
}

TEST(Vector3, SmoothDampArrivesWithoutOvershootAndRespectsMaxSpeed) {
    const Vector3 target{6.0f, 0.0f, 8.0f};
    const float dt = 1.0f / 60.0f;
    const float maxSpeed = 4.0f;
    Vector3 position = Vector3::Zero();
    Vector3 velocity = Vector3::Zero();
    float previousDistance = Vector3::Distance(position, target);
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, maxSpeed, dt);
        // The factor 1.0001 leaves room for float rounding in the measured step.
        ASSERT_LE(Vector3::Distance(position, next), maxSpeed * dt * 1.0001f) << "frame " << frame;
        const float distance = Vector3::Distance(next, target);
        // The distance may never grow, which rules out both overshooting and swinging back.
        ASSERT_LE(distance, previousDistance) << "frame " << frame;
        // Stays on the line to the target: no sideways drift.
        ASSERT_LT(Vector3::Cross(next, target.Normalized()).Magnitude(), 1e-4f) << "frame " << frame;
        previousDistance = distance;
        position = next;
        // Equality is tolerant, so this ends the loop on arrival within about 1e-5.
        if (position == target) break;
    }
    EXPECT_NEAR_V(position, target, 1e-3f);
}

TEST(Vector3, SmoothDampStopsOnTheTargetInsteadOfPassingIt) {
    // Fast enough that one step would carry it well past the target.
    Vector3 velocity{100.0f, 0.0f, 0.0f};
    const Vector3 target{1.0f, 0.0f, 0.0f};
    // At speed 100, a step of 0.1 seconds could cover about 10 units while the target is 1 away.
    EXPECT_NEAR_V(Vector3::SmoothDamp(Vector3::Zero(), target, velocity, 0.1f, Mathf::Infinity, 0.1f), target,
                  0.0f);
    // The leftover speed is cleared too; otherwise the next call would start by leaving the
    // target.
    EXPECT_NEAR_V(velocity, Vector3::Zero(), 0.0f);
}

} // namespace
} // namespace engine

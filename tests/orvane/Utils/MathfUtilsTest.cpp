/*
 * Checks clamping, rounding, quaternion algebra, matrix clean-up, easing and ray queries against
 * values worked out by hand. The tests share no state and can run in any order. Several helpers
 * exist for both float and double and differ in how they treat ties and very small inputs, so the
 * literal's type decides which behaviour is under test.
 */
#include "orvane/Utils/MathfUtils.h"

#include "engine/core/Exceptions.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Ray;
using engine::Vector3;
using orvane::MathfUtils;

namespace {

// Compares component by component, so q and -q count as different although they describe the same
// rotation. The Slerp checks depend on that.
void ExpectQuatNear(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

TEST(MathfUtilsTest, ClampsFromWideNumbers) {
    EXPECT_EQ(MathfUtils::ClampToInt(3000000000LL), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit in an int, so the minimum can't be
    // spelled as one negated int literal.
    EXPECT_EQ(MathfUtils::ClampToInt(-3000000000LL), -2147483647 - 1);
    EXPECT_EQ(MathfUtils::ClampToInt(-5), -5);
    EXPECT_EQ(MathfUtils::ClampToFloat(1e39), FLT_MAX);
    EXPECT_EQ(MathfUtils::ClampToFloat(-1e39), -FLT_MAX);
    // Infinities and NaN pass through unchanged; only finite values too large for a float, such as
    // 1e39, are pulled back to FLT_MAX.
    EXPECT_EQ(MathfUtils::ClampToFloat(INFINITY), INFINITY);
    EXPECT_EQ(MathfUtils::ClampToFloat(-INFINITY), -INFINITY);
    EXPECT_TRUE(std::isnan(MathfUtils::ClampToFloat(NAN)));
    EXPECT_EQ(MathfUtils::ClampToFloat(0.1), 0.1f);
}

TEST(MathfUtilsTest, RoundingsToMultiplesPowersAndDecimals) {
    EXPECT_EQ(MathfUtils::RoundToMultipleOf(7, 2), 8) << "3.5 rounds to even";
    EXPECT_EQ(MathfUtils::RoundToMultipleOf(5, 2), 4) << "2.5 rounds to even";
    // A multiple of zero or less returns the value as it is, which also avoids dividing by zero.
    EXPECT_EQ(MathfUtils::RoundToMultipleOf(5.3f, 0), 5.3f);
    EXPECT_EQ(MathfUtils::RoundToMultipleOf(5.3f, -1), 5.3f);

    // Nearest is meant on the logarithmic scale: log10(0.04) is about -1.4 and rounds to -1,
    // log10(0.02) is about -1.7 and rounds to -2. For the same reason 4 goes to 10, although 1 is
    // closer by plain distance.
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(0.04f), 0.1f);
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(0.02f), 0.01f);
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(3), 1);
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(4), 10);
    // Zero has no logarithm, and 1 is the agreed answer.
    EXPECT_FLOAT_EQ(MathfUtils::GetClosestPowerOfTen(0), 1);

    // log10(0.05) is about -1.3, rounded down to -2, so 2 decimals. For 50 the same step gives -1,
    // which is raised to 0. The float version stops at 15 decimals, while the double version goes
    // on to 20.
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(0.05f), 2);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(50.0f), 0);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(1e-20f), 15);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(0.0f), 0) << "log10(0) is -inf";
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(1e-20), 20);
    EXPECT_EQ(MathfUtils::GetNumberOfDecimalsForMinimumDifference(0.0), 0);

    EXPECT_FLOAT_EQ(MathfUtils::RoundBasedOnMinimumDifference(3.14159f, 0.05f), 3.14f);
    // With no minimum difference to go by, about five significant digits are kept.
    EXPECT_FLOAT_EQ(MathfUtils::RoundBasedOnMinimumDifference(3.14159f, 0.0f), 3.1416f);
    EXPECT_FLOAT_EQ(MathfUtils::RoundBasedOnMinimumDifference(2.5f, 1.0f), 3.0f) << "away from zero";
    EXPECT_FLOAT_EQ(MathfUtils::RoundBasedOnMinimumDifference(-2.5f, 1.0f), -3.0f);
    EXPECT_FLOAT_EQ(MathfUtils::RoundBasedOnMinimumDifference(1.0f, 1e-20f), 1.0f) << "capped at 15 decimals";
    EXPECT_DOUBLE_EQ(MathfUtils::RoundBasedOnMinimumDifference(2.5, 1.0), 3.0);
    EXPECT_DOUBLE_EQ(MathfUtils::RoundBasedOnMinimumDifference(1.23456, 1e-15), 1.23456);
    // 1e-15 needs 15 decimals and is accepted; 9e-16 needs 16 and throws. The float version above
    // caps the count instead of throwing.
    EXPECT_THROW(MathfUtils::RoundBasedOnMinimumDifference(1.0, 9e-16), engine::ArgumentOutOfRangeException);

    EXPECT_FLOAT_EQ(MathfUtils::DiscardLeastSignificantDecimal(123456.7f), 123457.0f);
    EXPECT_FLOAT_EQ(MathfUtils::DiscardLeastSignificantDecimal(0.5f), 0.5f);
    // As a float this tiny value survives, while the double version below returns zero for it, so
    // the two can't be swapped freely.
    EXPECT_FLOAT_EQ(MathfUtils::DiscardLeastSignificantDecimal(1e-12f), 1e-12f);
    EXPECT_FLOAT_EQ(MathfUtils::DiscardLeastSignificantDecimal(0.0f), 0.0f);
    EXPECT_DOUBLE_EQ(MathfUtils::DiscardLeastSignificantDecimal(1e-12), 0.0) << "over 15 decimals";
    EXPECT_DOUBLE_EQ(MathfUtils::DiscardLeastSignificantDecimal(0.0), 0.0);
    // 1234.25 is exact in binary and keeps one decimal, so it is a true tie and shows the
    // different tie rules of the two versions.
    EXPECT_DOUBLE_EQ(MathfUtils::DiscardLeastSignificantDecimal(1234.25), 1234.2) << "half to even";
    EXPECT_FLOAT_EQ(MathfUtils::DiscardLeastSignificantDecimal(1234.25f), 1234.3f) << "away from zero";
}

TEST(MathfUtilsTest, QuaternionAlgebra) {
    const Quaternion p = Quaternion::Euler(10, 20, 30);
    const Quaternion q = Quaternion::Euler(-40, 80, 5);
    // The square root of 1 + 4 + 4 + 16.
    EXPECT_FLOAT_EQ(MathfUtils::GetQuatLength(Quaternion(1, 2, 2, 4)), 5.0f);
    ExpectQuatNear(MathfUtils::GetQuatConjugate(Quaternion(1, 2, 3, 4)), Quaternion(-1, -2, -3, 4));
    // Length 5, so dividing by it in place gives 3/5 and 4/5.
    Quaternion scaled(0, 0, 3, 4);
    MathfUtils::QuaternionNormalize(scaled);
    ExpectQuatNear(scaled, Quaternion(0, 0, 0.6f, 0.8f));

    ExpectQuatNear(MathfUtils::QuaternionFromMatrix(engine::Matrix4x4::Rotate(q)), q);
    ExpectQuatNear(MathfUtils::GetQuatExp(MathfUtils::GetQuatLog(p)), p);

    ExpectQuatNear(MathfUtils::Slerp(p, q, 0), p);
    ExpectQuatNear(MathfUtils::Slerp(p, q, 1), q);
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // No flip to p's side.
    ExpectQuatNear(MathfUtils::Slerp(p, negated, 1), negated);
    ExpectQuatNear(MathfUtils::Slerp(p, negated, 0), p);
    // The dot product with p is -1 here, so the sine of the angle is zero and the usual weights
    // would divide by it. The blend heads for a quaternion perpendicular to p instead, and at 1 it
    // ends there and not at the given target.
    const Quaternion opposite(-p.x, -p.y, -p.z, -p.w);
    ExpectQuatNear(MathfUtils::Slerp(p, opposite, 0), p);
    ExpectQuatNear(MathfUtils::Slerp(p, opposite, 1), Quaternion(-p.y, p.x, -p.w, p.z));
    // Not normalised: halfway through a linear blend of equal rotations stays the same length.
    EXPECT_NEAR(
        MathfUtils::GetQuatLength(MathfUtils::Slerp(Quaternion(0, 0, 0, 2), Quaternion(0, 0, 0, 2), 0.5f)),
        2.0f, 1e-5f);

    // At either end of the curve the missing neighbour is replaced by the end itself: p, p, q for
    // the first helper and p, q, q for the second.
    const Quaternion a0 = MathfUtils::GetSquadIntermediate(p, p, q);
    const Quaternion a1 = MathfUtils::GetSquadIntermediate(p, q, q);
    ExpectQuatNear(MathfUtils::GetQuatSquad(0, p, q, a0, a1), p);
    ExpectQuatNear(MathfUtils::GetQuatSquad(1, p, q, a0, a1), q);
    EXPECT_NEAR(MathfUtils::GetQuatLength(MathfUtils::GetQuatSquad(0.3f, p, q, a0, a1)), 1.0f, 1e-5f);
}

TEST(MathfUtilsTest, OrthogonalizeKeepsForwardAndDropsTranslation) {
    engine::Matrix4x4 m = engine::Matrix4x4::Identity();
    // A tilted up axis and a forward axis of length 5. Forward keeps its direction and is scaled
    // to 1, and right becomes up x forward: (0.3, 1, 0) x (0, 0, 1) = (1, -0.3, 0), then
    // normalised.
    m.SetColumn(1, engine::Vector4(0.3f, 1, 0, 0));
    m.SetColumn(2, engine::Vector4(0, 0, 5, 0));
    m.SetColumn(3, engine::Vector4(7, 8, 9, 1));
    const engine::Matrix4x4 r = MathfUtils::OrthogonalizeMatrix(m);
    EXPECT_EQ(Vector3(r.GetColumn(2)), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3(r.GetColumn(0)), Vector3(1, -0.3f, 0).Normalized()) << "up x forward";
    EXPECT_NEAR(Vector3(r.GetColumn(1)).Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(Vector3(r.GetColumn(1)), Vector3(r.GetColumn(0))), 0.0f, 1e-5f);
    EXPECT_EQ(r.GetColumn(3), engine::Vector4(0, 0, 0, 1));
}

TEST(MathfUtilsTest, EaseRunsFromZeroToOneThroughItsThreeParts) {
    // The limits 0.5 and 0.5 leave the middle part without any length, and 0.1 and 0.3 place it
    // off centre.
    for (auto [k1, k2] : {std::pair{0.2f, 0.8f}, std::pair{0.5f, 0.5f}, std::pair{0.1f, 0.3f}}) {
        EXPECT_FLOAT_EQ(MathfUtils::Ease(0, k1, k2), 0.0f);
        EXPECT_NEAR(MathfUtils::Ease(1, k1, k2), 1.0f, 1e-6f);
        float previous = 0;
        for (int i = 1; i <= 20; ++i) {
            const float value = MathfUtils::Ease(i / 20.0f, k1, k2);
            // Strictly greater, so a flat stretch or a backward jump at a joint fails.
            EXPECT_GT(value, previous) << k1 << " " << k2 << " " << i;
            previous = value;
        }
    }
}

TEST(MathfUtilsTest, RayAgainstTriangles) {
    const Vector3 v0(0, 0, 0), v1(0, 1, 0), v2(1, 0, 0); // clockwise seen from -z
    const Ray ray(Vector3(0.25f, 0.25f, -2), Vector3::Forward());
    auto hit = MathfUtils::IntersectRayTriangle(ray, v0, v1, v2, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_FLOAT_EQ(hit->distance, 2.0f);
    EXPECT_EQ(hit->point, Vector3(0.25f, 0.25f, 0));
    EXPECT_EQ(hit->normal, Vector3(0, 0, -1));
    // The weights follow the order v0, v1, v2: the point (0.25, 0.25) takes 0.25 from v1 and 0.25
    // from v2, which leaves 0.5 for v0.
    EXPECT_EQ(hit->barycentricCoordinate, Vector3(0.5f, 0.25f, 0.25f));
    EXPECT_EQ(hit->collider(), nullptr);

    // Swapping two corners reverses the winding, so the ray now meets the side that is ignored.
    EXPECT_FALSE(MathfUtils::IntersectRayTriangle(ray, v0, v2, v1, false)) << "the back side";
    EXPECT_FALSE(
        MathfUtils::IntersectRayTriangle(Ray(Vector3(2, 2, -2), Vector3::Forward()), v0, v1, v2, false));
    // Starts one unit beyond the plane. The last argument decides whether a hit behind the origin
    // counts, and its distance is then negative.
    const Ray past(Vector3(0.25f, 0.25f, 1), Vector3::Forward());
    EXPECT_FALSE(MathfUtils::IntersectRayTriangle(past, v0, v1, v2, false));
    auto behind = MathfUtils::IntersectRayTriangle(past, v0, v1, v2, true);
    ASSERT_TRUE(behind.has_value());
    EXPECT_FLOAT_EQ(behind->distance, -1.0f);
}

TEST(MathfUtilsTest, SegmentAgainstRayAndRayAgainstSphere) {
    float squared = 0, s = 0;
    Vector3 onRay;
    const Ray ray(Vector3::Zero(), Vector3::Forward());
    // The segment crosses above the ray at height 2, so its midpoint is nearest, s is 0.5 and the
    // squared distance is 4.
    Vector3 point = MathfUtils::ClosestPtSegmentRay({-1, 2, 5}, {1, 2, 5}, ray, squared, s, onRay);
    EXPECT_EQ(point, Vector3(0, 2, 5));
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_EQ(onRay, Vector3(0, 0, 5));
    EXPECT_FLOAT_EQ(squared, 4.0f);
    // Both ends are equal, so the segment has no length to divide by. The distance from (3, 0, -5)
    // to the ray's start is 9 + 25 squared.
    point = MathfUtils::ClosestPtSegmentRay({3, 0, -5}, {3, 0, -5}, ray, squared, s, onRay);
    EXPECT_EQ(onRay, Vector3::Zero()) << "behind the origin, the ray's start is nearest";
    EXPECT_FLOAT_EQ(squared, 34.0f);

    float t = -1;
    Vector3 q(9, 9, 9);
    EXPECT_FALSE(MathfUtils::IntersectRaySphere(ray, {0, 3, 5}, 1, t, q));
    EXPECT_EQ(t, -1.0f) << "untouched on a miss";
    // The centre is 5 away and the radius is 1, so the near side is hit at 4.
    EXPECT_TRUE(MathfUtils::IntersectRaySphere(ray, {0, 0, 5}, 1, t, q));
    EXPECT_FLOAT_EQ(t, 4.0f);
    EXPECT_TRUE(MathfUtils::IntersectRaySphere(ray, {0, 0, 0.5f}, 1, t, q));
    EXPECT_FLOAT_EQ(t, 0.0f) << "inside";
    EXPECT_FALSE(MathfUtils::IntersectRaySphere(ray, {0, 0, -5}, 1, t, q));

    // Unlike the intersection test, this succeeds although the ray passes 3 units from the centre;
    // it then reports the nearest point on the ray.
    EXPECT_TRUE(MathfUtils::ClosestPtRaySphere(ray, {0, 3, 5}, 1, t, q));
    EXPECT_FLOAT_EQ(t, 5.0f);
    EXPECT_EQ(q, Vector3(0, 0, 5));
    EXPECT_TRUE(MathfUtils::ClosestPtRaySphere(ray, {0, 0, -5}, 1, t, q));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(q, Vector3::Zero());
}

} // namespace

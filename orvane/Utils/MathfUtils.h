#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace orvane {

// Numeric helpers: clamps from wide numbers, decimal roundings, quaternion algebra, an ease
// curve and ray tests. Single-precision roundings round midpoints away from zero; the
// double-precision DiscardLeastSignificantDecimal rounds them to even.
class MathfUtils {
public:
    MathfUtils() = delete;

    static constexpr int KMaxDecimals = 15;
    // Square roots rounded to 32-bit floats.
    static constexpr float Sqrt2 = 1.41421354f;
    static constexpr float Sqrt3 = 1.73205078f;

    static float ClampToFloat(double value);
    static int ClampToInt(std::int64_t value);
    // Half to even; `value` unchanged for a roundingValue of 0 or less.
    static float RoundToMultipleOf(float value, float roundingValue);
    // The nearest power of ten on a logarithmic scale; 1 for numbers of 0 or less.
    static float GetClosestPowerOfTen(float positiveNumber);
    static int GetNumberOfDecimalsForMinimumDifference(float minDifference);
    static int GetNumberOfDecimalsForMinimumDifference(double minDifference);
    static float RoundBasedOnMinimumDifference(float valueToRound, float minDifference);
    // Raises ArgumentOutOfRangeException when minDifference asks for more than 15 decimals.
    static double RoundBasedOnMinimumDifference(double valueToRound, double minDifference);
    // Keeps about five significant digits.
    static float DiscardLeastSignificantDecimal(float v);
    // 0 when more than 15 decimals would be needed.
    static double DiscardLeastSignificantDecimal(double v);

    static float GetQuatLength(const engine::Quaternion& q);
    static engine::Quaternion GetQuatConjugate(const engine::Quaternion& q);
    static void QuaternionNormalize(engine::Quaternion& q);
    // The rotation of the upper 3x3 part.
    static engine::Quaternion QuaternionFromMatrix(const engine::Matrix4x4& m);
    static engine::Quaternion GetQuatLog(const engine::Quaternion& q);
    static engine::Quaternion GetQuatExp(const engine::Quaternion& q);
    // Neither takes the short way round nor normalises the result.
    static engine::Quaternion Slerp(const engine::Quaternion& p, const engine::Quaternion& q, float t);
    static engine::Quaternion GetQuatSquad(float t, const engine::Quaternion& q0,
                                           const engine::Quaternion& q1, const engine::Quaternion& a0,
                                           const engine::Quaternion& a1);
    static engine::Quaternion GetSquadIntermediate(const engine::Quaternion& q0, const engine::Quaternion& q1,
                                                   const engine::Quaternion& q2);
    // An orthonormal rotation matrix from the forward (column 2) and up (column 1) of `m`; the
    // translation is dropped.
    static engine::Matrix4x4 OrthogonalizeMatrix(const engine::Matrix4x4& m);
    // Sine ease-in until k1, linear until k2, sine ease-out to 1.
    static float Ease(float t, float k1, float k2);

    // Single-sided: a triangle seen from its back (clockwise from the ray) is not hit. With
    // `bidirectional`, a triangle behind the origin is still hit, at a negative distance.
    static std::optional<engine::RaycastHit>
    IntersectRayTriangle(const engine::Ray& ray, const engine::Vector3& v0, const engine::Vector3& v1,
                         const engine::Vector3& v2, bool bidirectional);
    // The closest points of segment [p1, q1] and the ray, taken as 10000 units long.
    static engine::Vector3 ClosestPtSegmentRay(const engine::Vector3& p1, const engine::Vector3& q1,
                                               const engine::Ray& ray, float& squaredDist, float& s,
                                               engine::Vector3& closestRay);
    // False (t and q untouched) when the ray misses or points away from outside; 0 inside.
    static bool IntersectRaySphere(const engine::Ray& ray, const engine::Vector3& sphereOrigin,
                                   float sphereRadius, float& t, engine::Vector3& q);
    // Always true: a missing ray gives its point nearest to the sphere.
    static bool ClosestPtRaySphere(const engine::Ray& ray, const engine::Vector3& sphereOrigin,
                                   float sphereRadius, float& t, engine::Vector3& q);
};

} // namespace orvane

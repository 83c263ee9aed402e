/*
 * Holds stateless numeric helpers that build on one another. The decimal roundings turn a minimum
 * step or the size of a value into a count of decimals, then leave the rounding to RoundDecimals.
 * The quaternion logarithm, exponential and conjugate give the control rotations that GetQuatSquad
 * blends through three Slerp calls. The ray tests write a point on the ray as origin plus
 * direction times t and settle misses before they fill in a result.
 */
#include "orvane/Utils/MathfUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace orvane {

namespace {

// Conversions to int as the phone's processor makes them: NaN and values outside the range
// give the smallest int instead of undefined behaviour.
int TruncateToInt(double value) {
    // The test is negated so that NaN, which fails both comparisons, also takes this branch.
    if (!(value >= -2147483648.0 && value < 2147483648.0)) return INT_MIN;
    return static_cast<int>(value);
}

// Subtracts in unsigned arithmetic because negating INT_MIN as an int would overflow; here INT_MIN
// gives INT_MIN again, which callers clamp to 0.
int NegateWrapping(int value) {
    return static_cast<int>(0u - static_cast<unsigned>(value));
}

// Rounds to `digits` decimals by scaling, rounding the whole part and scaling back, for
// magnitudes below 1e16; larger values have no decimals to round.
double RoundDecimals(double value, int digits, bool awayFromZero) {
    if (digits < 0 || digits > 15) throw engine::ArgumentOutOfRangeException("digits");
    if (std::fabs(value) >= 1e16) return value;
    const double power10 = std::pow(10.0, digits);
    value *= power10;
    // The fraction keeps the sign of the value, so negative midpoints move down. With one decimal,
    // 1.25 scales to 12.5 and gives 1.3, and -1.25 gives -1.3; the other branch, under the default
    // rounding mode, gives 1.2 and -1.2.
    if (awayFromZero) {
        double whole = 0.0;
        const double fraction = std::modf(value, &whole);
        if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1.0 : -1.0;
        value = whole;
    } else {
        value = std::nearbyint(value);
    }
    return value / power10;
}

Quaternion Scaled(const Quaternion& q, float k) {
    return {q.x * k, q.y * k, q.z * k, q.w * k};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

} // namespace

// Infinities stay infinite, while finite values too large for a float stop at the largest finite
// one. NaN fails both comparisons and stays NaN.
float MathfUtils::ClampToFloat(double value) {
    if (std::isinf(value)) return static_cast<float>(value);
    if (value < -FLT_MAX) return -FLT_MAX;
    if (value > FLT_MAX) return FLT_MAX;
    return static_cast<float>(value);
}

int MathfUtils::ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Counts in units of roundingValue: 12.5 in steps of 5 is 2.5 units, which rounds to 2 and gives
// 10, while 17.5 is 3.5 units and gives 20.
float MathfUtils::RoundToMultipleOf(float value, float roundingValue) {
    if (roundingValue <= 0.0f) return value;
    return Mathf::Round(value / roundingValue) * roundingValue;
}

// The rounding applies to the exponent, so the switch from 10 to 100 comes near 31.6, not at 55:
// 30 gives 10 and 40 gives 100.
float MathfUtils::GetClosestPowerOfTen(float positiveNumber) {
    if (positiveNumber <= 0.0f) return 1.0f;
    return Mathf::Pow(10.0f, Mathf::Round(Mathf::Log10(positiveNumber)));
}

// The position of the first significant digit gives the count: 0.05 has a logarithm of about -1.3,
// floored to -2, hence 2 decimals. Steps of 1 or more give 0, and so does a step of 0, whose
// infinite logarithm becomes INT_MIN.
int MathfUtils::GetNumberOfDecimalsForMinimumDifference(float minDifference) {
    const int floor = TruncateToInt(std::floor(Mathf::Log10(Mathf::Abs(minDifference))));
    return std::clamp(NegateWrapping(floor), 0, KMaxDecimals);
}

// Unlike the float overload this has no upper limit, so a step such as 3e-20 gives 20, which
// RoundDecimals refuses.
int MathfUtils::GetNumberOfDecimalsForMinimumDifference(double minDifference) {
    return std::max(0, TruncateToInt(-std::floor(std::log10(std::fabs(minDifference)))));
}

float MathfUtils::RoundBasedOnMinimumDifference(float valueToRound, float minDifference) {
    if (minDifference <= 0.0f) return DiscardLeastSignificantDecimal(valueToRound);
    return static_cast<float>(
        RoundDecimals(valueToRound, GetNumberOfDecimalsForMinimumDifference(minDifference), true));
}

double MathfUtils::RoundBasedOnMinimumDifference(double valueToRound, double minDifference) {
    if (minDifference <= 0.0) return DiscardLeastSignificantDecimal(valueToRound);
    return RoundDecimals(valueToRound, GetNumberOfDecimalsForMinimumDifference(minDifference), true);
}

// Larger values keep fewer decimals: 123.456 has a logarithm of about 2.09, so 2 decimals remain
// and the result is 123.46. For 0 the infinite difference becomes INT_MIN, clamped to 0 decimals.
float MathfUtils::DiscardLeastSignificantDecimal(float v) {
    const int decimals = std::clamp(TruncateToInt(5.0f - Mathf::Log10(Mathf::Abs(v))), 0, KMaxDecimals);
    return static_cast<float>(RoundDecimals(v, decimals, true));
}

double MathfUtils::DiscardLeastSignificantDecimal(double v) {
    const int decimals = std::max(0, TruncateToInt(5.0 - std::log10(std::fabs(v))));
    // The count is not capped at 15 here. A value of 2e-12 asks for 16 decimals, and the exception
    // raised for it becomes the result 0.
    try {
        return RoundDecimals(v, decimals, false);
    } catch (const engine::ArgumentOutOfRangeException&) {
        return 0.0;
    }
}

float MathfUtils::GetQuatLength(const Quaternion& q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

Quaternion MathfUtils::GetQuatConjugate(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

// Needs a quaternion of non-zero length, since the inverse of a zero length is infinite.
void MathfUtils::QuaternionNormalize(Quaternion& q) {
    const float inverse = 1.0f / GetQuatLength(q);
    q.x *= inverse;
    q.y *= inverse;
    q.z *= inverse;
    q.w *= inverse;
}

// Takes the size of each component from the diagonal and the signs from the off-diagonal
// differences, with w kept at 0 or above. The max calls stop rounding errors from putting a
// negative number under the root. A quarter turn about z gives w and z of about 0.707; turning the
// other way makes m10 - m01 negative and flips z.
Quaternion MathfUtils::QuaternionFromMatrix(const engine::Matrix4x4& m) {
    Quaternion q;
    q.w = std::sqrt(std::max(0.0f, 1.0f + m.m00 + m.m11 + m.m22)) / 2.0f;
    q.x = std::sqrt(std::max(0.0f, 1.0f + m.m00 - m.m11 - m.m22)) / 2.0f;
    q.y = std::sqrt(std::max(0.0f, 1.0f - m.m00 + m.m11 - m.m22)) / 2.0f;
    q.z = std::sqrt(std::max(0.0f, 1.0f - m.m00 - m.m11 + m.m22)) / 2.0f;
    if (q.x * (m.m21 - m.m12) < 0.0f) q.x = -q.x;
    if (q.y * (m.m02 - m.m20) < 0.0f) q.y = -q.y;
    if (q.z * (m.m10 - m.m01) < 0.0f) q.z = -q.z;
    QuaternionNormalize(q);
    return q;
}

// For a unit quaternion, gives the rotation axis times half the rotation angle, with w at 0. Near
// the identity the sine is too small to divide by, and the vector part is already close to the
// answer, so it is kept.
Quaternion MathfUtils::GetQuatLog(const Quaternion& q) {
    Quaternion result(q.x, q.y, q.z, 0.0f);
    if (Mathf::Abs(q.w) < 1.0f) {
        const float theta = Mathf::Acos(q.w);
        const float sinTheta = Mathf::Sin(theta);
        if (std::fabs(static_cast<double>(sinTheta)) > 0.0001) {
            const float coefficient = theta / sinTheta;
            result.x = q.x * coefficient;
            result.y = q.y * coefficient;
            result.z = q.z * coefficient;
        }
    }
    return result;
}

// Undoes GetQuatLog: the length of the vector part is the half angle, and the w of the input is
// ignored. The threshold also avoids dividing by zero for a zero vector.
Quaternion MathfUtils::GetQuatExp(const Quaternion& q) {
    const float theta = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float sinTheta = Mathf::Sin(theta);
    Quaternion result(q.x, q.y, q.z, Mathf::Cos(theta));
    if (std::fabs(static_cast<double>(sinTheta)) > 0.0001) {
        const float coefficient = sinTheta / theta;
        result.x = q.x * coefficient;
        result.y = q.y * coefficient;
        result.z = q.z * coefficient;
    }
    return result;
}

Quaternion MathfUtils::Slerp(const Quaternion& p, const Quaternion& q, float t) {
    const float dot = Quaternion::Dot(p, q);
    if (static_cast<double>(1.0f + dot) > 0.00001) {
        float k0 = 1.0f - t;
        float k1 = t;
        // Nearly equal inputs keep the linear weights, as the sine of their angle would be too
        // close to 0 to divide by.
        if (static_cast<double>(1.0f - dot) > 0.00001) {
            const float theta = Mathf::Acos(dot);
            const float sinTheta = Mathf::Sin(theta);
            k0 = Mathf::Sin((1.0f - t) * theta) / sinTheta;
            k1 = Mathf::Sin(t * theta) / sinTheta;
        }
        return Sum(Scaled(p, k0), Scaled(q, k1));
    }
    // Opposite rotations: turn through the quaternion perpendicular to p instead.
    const Quaternion perpendicular(-p.y, p.x, -p.w, p.z);
    const float k0 = Mathf::Sin((1.0f - t) * Mathf::PI / 2.0f);
    const float k1 = Mathf::Sin(t * Mathf::PI / 2.0f);
    return Sum(Scaled(p, k0), Scaled(perpendicular, k1));
}

Quaternion MathfUtils::GetQuatSquad(float t, const Quaternion& q0, const Quaternion& q1, const Quaternion& a0,
                                    const Quaternion& a1) {
    // This weight is 0 at both ends and peaks at 0.5 when t is 0.5, so the curve meets q0 and q1
    // exactly while a0 and a1 bend it only in between.
    const float slerpT = 2.0f * t * (1.0f - t);
    Quaternion result = Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), slerpT);
    QuaternionNormalize(result);
    return result;
}

Quaternion MathfUtils::GetSquadIntermediate(const Quaternion& q0, const Quaternion& q1,
                                            const Quaternion& q2) {
    // The conjugate stands in for the inverse, which holds only for unit quaternions. Both
    // neighbours are expressed relative to q1; when they lie evenly on either side, their
    // logarithms cancel and the result is q1 itself.
    const Quaternion inverse = GetQuatConjugate(q1);
    const Quaternion sum = Sum(GetQuatLog(inverse * q0), GetQuatLog(inverse * q2));
    return q1 * GetQuatExp(Scaled(sum, -1.0f / 4.0f));
}

engine::Matrix4x4 MathfUtils::OrthogonalizeMatrix(const engine::Matrix4x4& m) {
    // Forward keeps its direction and up gives way: up only fixes the plane from which right is
    // found, then is rebuilt square to both. An up parallel to forward leaves right without a
    // direction.
    const Vector3 forward = Vector3(m.m02, m.m12, m.m22).Normalized();
    const Vector3 up(m.m01, m.m11, m.m21);
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    const Vector3 newUp = Vector3::Cross(forward, right).Normalized();
    engine::Matrix4x4 result = engine::Matrix4x4::Identity();
    result.SetColumn(0, engine::Vector4(right.x, right.y, right.z, 0.0f));
    result.SetColumn(1, engine::Vector4(newUp.x, newUp.y, newUp.z, 0.0f));
    result.SetColumn(2, engine::Vector4(forward.x, forward.y, forward.z, 0.0f));
    return result;
}

float MathfUtils::Ease(float t, float k1, float k2) {
    constexpr float kPi = Mathf::PI;
    constexpr float kTwoOverPi = 0.63661975f;
    constexpr float kHalfPi = 1.5707964f;
    // The unscaled length of the whole curve; dividing by it makes the result end at 1. The
    // factors of 2 / pi match the slopes where the pieces meet. With k1 = 0.25 and k2 = 0.75 the
    // total is about 0.818, and t = 0.5 gives 0.409 / 0.818 = 0.5.
    const float total = 2.0f * k1 / kPi + k2 - k1 + 2.0f * (1.0f - k2) / kPi;
    float s;
    if (t < k1)
        s = k1 * kTwoOverPi * (Mathf::Sin((t / k1) * kHalfPi - kHalfPi) + 1.0f);
    else if (t < k2)
        s = 2.0f * k1 / kPi + t - k1;
    else
        s = 2.0f * k1 / kPi + k2 - k1 +
            (1.0f - k2) * kTwoOverPi * Mathf::Sin(((t - k2) / (1.0f - k2)) * kHalfPi);
    return s / total;
}

std::optional<engine::RaycastHit> MathfUtils::IntersectRayTriangle(const engine::Ray& ray, const Vector3& v0,
                                                                   const Vector3& v1, const Vector3& v2,
                                                                   bool bidirectional) {
    const Vector3 e1 = v1 - v0;
    const Vector3 e2 = v2 - v0;
    const Vector3 n = Vector3::Cross(e1, e2);
    // Positive only when the ray runs against the normal; 0 means a parallel ray or a triangle
    // without area. It also scales t, v and w, so the bounds are checked against d and the
    // division waits until a hit is certain.
    const float d = -Vector3::Dot(ray.direction, n);
    if (d <= 0.0f) return std::nullopt;
    const Vector3 a = ray.origin - v0;
    const float t = Vector3::Dot(a, n);
    if (t < 0.0f && !bidirectional) return std::nullopt;
    const Vector3 e = Vector3::Cross(a, ray.direction);
    const float v = Vector3::Dot(e2, e);
    if (v < 0.0f || v > d) return std::nullopt;
    const float w = -Vector3::Dot(e1, e);
    if (w < 0.0f || v + w > d) return std::nullopt;

    const float k = 1.0f / d;
    engine::RaycastHit hit;
    hit.distance = t * k;
    hit.point = ray.origin + ray.direction * hit.distance;
    hit.barycentricCoordinate = Vector3(1.0f - v * k - w * k, v * k, w * k);
    hit.normal = n.Normalized();
    return hit;
}

Vector3 MathfUtils::ClosestPtSegmentRay(const Vector3& p1, const Vector3& q1, const engine::Ray& ray,
                                        float& squaredDist, float& s, Vector3& closestRay) {
    const Vector3 p2 = ray.origin;
    const Vector3 q2 = ray.origin + ray.direction * 10000.0f;
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    constexpr float kEpsilon = Mathf::Epsilon;
    float t = 0.0f;
    // Squared lengths near 0 mean that the segment, the ray or both are a single point. Each case
    // is split off so that neither a nor e divides when it is 0.
    if (a <= kEpsilon && e <= kEpsilon) {
        s = 0.0f;
        closestRay = p2;
        squaredDist = Vector3::Dot(r, r);
        return p1;
    }
    if (a <= kEpsilon) {
        s = 0.0f;
        t = Mathf::Clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kEpsilon) {
            t = 0.0f;
            s = Mathf::Clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            // Solves for the nearest points of the two lines, then limits s to the segment.
            // Parallel lines have no single answer, so s starts from p1.
            s = denominator > 0.0f ? Mathf::Clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the ray, it is pinned to that end and s must be found again for the
            // fixed point. For a segment from (0,0,0) to (10,0,0) and a ray from (4,3,0) going up
            // y, t is pinned to 0, s is 0.4 and the squared distance 9.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 onSegment = p1 + d1 * s;
    closestRay = p2 + d2 * t;
    squaredDist = Vector3::Dot(onSegment - closestRay, onSegment - closestRay);
    return onSegment;
}

bool MathfUtils::IntersectRaySphere(const engine::Ray& ray, const Vector3& sphereOrigin, float sphereRadius,
                                    float& t, Vector3& q) {
    const Vector3 m = ray.origin - sphereOrigin;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = Vector3::Dot(m, m) - sphereRadius * sphereRadius;
    if (c > 0.0f && b > 0.0f) return false;
    // Relies on a direction of unit length, since the quadratic leaves out its leading factor.
    // From 5 units before the centre of a sphere of radius 2, b is -5 and c is 21, so the root is
    // 2 and t is 3. From inside, the nearer solution is negative and becomes 0.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    q = ray.origin + ray.direction * t;
    return true;
}

bool MathfUtils::ClosestPtRaySphere(const engine::Ray& ray, const Vector3& sphereOrigin, float sphereRadius,
                                    float& t, Vector3& q) {
    const Vector3 m = ray.origin - sphereOrigin;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = Vector3::Dot(m, m) - sphereRadius * sphereRadius;
    if (c > 0.0f && b > 0.0f) {
        t = 0.0f;
        q = ray.origin;
        return true;
    }
    // Raising a negative discriminant to 0 leaves t = -b, the point of the ray nearest to the
    // centre, so a miss needs no branch of its own.
    const float discriminant = std::max(0.0f, b * b - c);
    t = std::max(0.0f, -b - std::sqrt(discriminant));
    q = ray.origin + ray.direction * t;
    return true;
}

} // namespace orvane

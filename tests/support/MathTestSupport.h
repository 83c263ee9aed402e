/*
 * Compares engine math values within a tolerance and prints them readably when a comparison fails.
 * The macros at the end hand GoogleTest a checking function, which receives the source text and
 * the value of its arguments and answers with success or a message describing the difference. Near
 * works component by component through the Components overloads. Rotations and angles have checks
 * of their own, because different numbers can stand for the same turn.
 */
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace engine {

// Readable failure messages for the value types.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Vector2Int& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3Int& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Unary plus widens each channel to int, since a stream would write an 8-bit channel as a
// character.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

namespace test {

// Components gives Near one indexable shape for each supported type, so a new type needs an
// overload here. The array order decides the component index shown in a failure.
inline std::array<float, 2> Components(const Vector2& v) {
    return {v.x, v.y};
}
inline std::array<float, 3> Components(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline std::array<float, 4> Components(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}
inline std::array<float, 4> Components(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Component-wise |a - b| <= tolerance; use with EXPECT_PRED_FORMAT3.
template <typename T>
::testing::AssertionResult Near(const char* aText, const char* bText, const char*, const T& a, const T& b,
                                float tolerance) {
    const auto ca = Components(a);
    const auto cb = Components(b);
    for (std::size_t i = 0; i < ca.size(); ++i) {
        // Written as a negated <= so that a NaN difference fails, where a plain > would let it
        // pass. With a tolerance of 0.1, (1, 2) and (1, 2.5) stop at component 1, as 0.5 is too
        // far.
        if (!(std::fabs(ca[i] - cb[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << aText << " = " << ::testing::PrintToString(a) << " and " << bText << " = "
                   << ::testing::PrintToString(b) << " differ by more than " << tolerance << " in component "
                   << i;
        }
    }
    return ::testing::AssertionSuccess();
}

// The same rotation (q and -q included) to within `degrees`.
inline ::testing::AssertionResult SameRotation(const char* aText, const char* bText, const char*,
                                               const Quaternion& a, const Quaternion& b, float degrees) {
    // The turn from a to b, conj(a) * b, in double: acos of a float dot cannot resolve small angles.
    const double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    const double w = aw * bw + ax * bx + ay * by + az * bz;
    const double x = aw * bx - ax * bw - ay * bz + az * by;
    const double y = aw * by - ay * bw - az * bx + ax * bz;
    const double z = aw * bz - az * bw - ax * by + ay * bx;
    // atan2 of the vector length and |w| gives half the angle. From the identity to 90 degrees
    // about z, z and w are both about 0.7071, so 45 degrees doubled is 90. Negating b flips both
    // signs, which leaves the length and |w| as they were.
    const double angle =
        2.0 * std::atan2(std::sqrt(x * x + y * y + z * z), std::fabs(w)) * 180.0 / 3.14159265358979;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << aText << " = " << ::testing::PrintToString(a) << " and " << bText << " = "
           << ::testing::PrintToString(b) << " are " << angle << " degrees apart";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(const char* aText, const char* bText, const char*, float a,
                                            float b, float degrees) {
    // 359 and 1 are 2 degrees apart, not 358; fabs drops the direction of the turn.
    const float delta = std::fabs(Mathf::DeltaAngle(a, b));
    if (delta <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << aText << " = " << a << " and " << bText << " = " << b << " are " << delta << " degrees apart";
}

} // namespace test
} // namespace engine

// Fully qualified names let the macros work from other namespaces. Both values must have the same
// type, because Near deduces a single T from them.
#define EXPECT_NEAR_V(a, b, tolerance) EXPECT_PRED_FORMAT3(::engine::test::Near, a, b, tolerance)
#define EXPECT_SAME_ROTATION(a, b, degrees) EXPECT_PRED_FORMAT3(::engine::test::SameRotation, a, b, degrees)
#define EXPECT_SAME_ANGLE(a, b, degrees) EXPECT_PRED_FORMAT3(::engine::test::SameAngle, a, b, degrees)

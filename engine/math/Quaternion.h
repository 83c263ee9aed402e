#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees. In this left-handed space a positive angle
// turns clockwise as seen from the tip of the axis, so AngleAxis(90, Up) turns Forward into Right.
struct Quaternion {
    // A default quaternion is the identity rather than the all-zero value, which rotates nothing
    // sensibly.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotates z degrees about Z, then x about X, then y about Y (all about the fixed axes).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles that Euler turns back into this rotation, each in [0, 360), with x in [0, 90] or
    // [270, 360). At (and within about 0.06 degrees of) x = 90 or 270, gimbal lock, only y and z
    // together are defined; z is then reported as 0 so the split does not follow rounding noise.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // angle in [0, 360]; for (near) identity the axis is Right.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Turns Forward onto `forward` and Up as close to `upwards` as possible. Identity for a zero
    // forward; when forward is parallel to upwards, the shortest turn from Forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // The shortest turn taking the direction of `from` to that of `to`; for opposite vectors a half turn
    // about an axis perpendicular to `from`. Identity if either is zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::Up()) {
        *this = LookRotation(view, up);
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees of the turn from a to b, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& rotation);
    // Identity for a zero quaternion.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Takes the short way round.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // A normalised straight blend: cheaper than Slerp, not constant speed. Takes the short way round.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, without passing it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // (a * b) rotates by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part: q v q* without building the matrix.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Approximate, and sign-sensitive: q and -q are the same rotation but compare unequal.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
        return Dot(a, b) > 0.999999f;
    }
};

} // namespace engine

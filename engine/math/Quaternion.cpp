#include "engine/math/Quaternion.h"

#include <stdexcept>

namespace engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Quaternion Conjugate(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle wraps to exactly 360 in single precision.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose matrix has the given orthonormal columns, by the largest of w, x, y and z so
// the division stays well conditioned.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// The axis for a half turn when two directions are opposite.
Vector3 AnyPerpendicular(const Vector3& unit) {
    Vector3 perpendicular = Vector3::Cross(unit, Vector3::Right());
    if (perpendicular.SqrMagnitude() < 1e-6f) perpendicular = Vector3::Cross(unit, Vector3::Up());
    return perpendicular.Normalized();
}

} // namespace

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Quaternion index out of range");
    }
}

float Quaternion::operator[](int index) const {
    return const_cast<Quaternion&>(*this)[index];
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

// With R = Ry * Rx * Rz, the third column's y is -sin(x), the third column gives y through its x and z,
// and the second row gives z. Rather than reading z off the matrix, it is taken from what remains once
// the y and x turns are undone, which also absorbs rounding in y and covers the gimbal case.
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float x = std::atan2(sinX, cosX);
    // Near x = +-90 the third column vanishes; y and z then turn about the same axis, so y takes the
    // whole turn, read from the first column.
    const float y = cosX > 1e-3f ? std::atan2(m02, m22) : std::atan2(-m20, m00);

    const float hx = x * 0.5f;
    const float hy = y * 0.5f;
    const Quaternion qyx = Quaternion{0.0f, std::sin(hy), 0.0f, std::cos(hy)} *
                           Quaternion{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion rest = Conjugate(qyx) * q;
    const float z = 2.0f * std::atan2(rest.z, rest.w);

    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
            WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalized();
    const Vector3 vector{q.x, q.y, q.z};
    const float sinHalf = vector.Magnitude();
    // atan2 keeps small angles accurate where acos(w) would not.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = sinHalf > 1e-6f ? vector / sinHalf : Vector3::Right();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 right = Vector3::Cross(upwards.Normalized(), f);
    if (right.Magnitude() < 1e-6f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const Vector3 cross = Vector3::Cross(a, b);
    const float sinAngle = cross.Magnitude();
    const float cosAngle = Vector3::Dot(a, b);
    // Below this the cross product is rounding noise: the vectors are parallel or opposite.
    if (sinAngle < 1e-7f) {
        if (cosAngle > 0.0f) return Identity();
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // atan2 of both keeps the angle exact near 180 degrees, where 1 + cos loses all its digits.
    const float half = 0.5f * std::atan2(sinAngle, cosAngle);
    const Vector3 axis = cross * (std::sin(half) / sinAngle);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
    const float sqrMagnitude = Dot(rotation, rotation);
    if (sqrMagnitude < Mathf::Epsilon) return rotation;
    return Scaled(Conjugate(rotation), 1.0f / sqrMagnitude);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float magnitude = std::sqrt(Dot(q, q));
    if (magnitude < Mathf::Epsilon) return Identity();
    return Scaled(q, 1.0f / magnitude);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion end = b;
    if (dot < 0.0f) {
        end = Scaled(b, -1.0f);
        dot = -dot;
    }
    // Nearly the same rotation: sin(theta) is too small to divide by, and a straight blend is exact enough.
    if (dot > 0.9995f) return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(end, t)));
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    const float weightB = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, weightA), Scaled(end, weightB)));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(end, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace engine

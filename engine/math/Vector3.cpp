/*
 * Holds the longer routines of the three-component float vector, from stepping and easing towards
 * a target to angles, projection and turning along an arc. SlerpUnclamped and RotateTowards split
 * each vector into direction and length, treat the two separately and multiply them together at
 * the end. Both leave the turn to TurnTowards and use a straight-line method where no direction or
 * plane can be found.
 */
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

namespace {

// Below this length a vector has no usable direction for the spherical helpers.
constexpr float kMinDirectionLength = 1e-6f;

// A unit vector perpendicular to `unit`: the axis to turn about when two directions are opposite.
Vector3 AnyPerpendicular(const Vector3& unit) {
    // A unit vector along Right gives a zero cross product here, so Up takes over: for (1, 0, 0)
    // the second product is (0, 0, 1). Nothing can be parallel to both axes, so one of them works.
    Vector3 perpendicular = Vector3::Cross(unit, Vector3::Right());
    if (perpendicular.SqrMagnitude() < 1e-6f) perpendicular = Vector3::Cross(unit, Vector3::Up());
    return perpendicular.Normalized();
}

// Turns unit `from` by `angle` radians in the plane it shares with unit `to` (dot = their cosine).
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float dot, float angle) {
    // Taking away the share of `to` that lies along `from` leaves the part at right angles to it.
    // For nearly opposite directions that remainder is too short to normalise, so any
    // perpendicular axis serves.
    const Vector3 perpendicular =
        dot < -1.0f + kMinDirectionLength ? AnyPerpendicular(from) : (to - from * dot).Normalized();
    // The two axes are unit length and at right angles, so the result is a unit vector too.
    // Turning (1, 0, 0) towards (0, 1, 0) by 30 degrees gives about (0.87, 0.5, 0).
    return from * std::cos(angle) + perpendicular * std::sin(angle);
}

} // namespace

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3 index out of range");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // The sign is checked because squaring would hide a negative step, which moves away from
    // target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The vector form of Mathf::SmoothDamp: the speed limit bounds the offset's length, and the overshoot
// test asks whether the output has passed the target along the direction of travel.
Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = Zero();
    }
    return output;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product is perpendicular to both vectors, and the side of it on which axis lies
    // picks the sign; the length of axis does not change the angle.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMagnitude = Dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude > maxLength * maxLength) return vector / std::sqrt(sqrMagnitude) * maxLength;
    return vector;
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magnitudeA = a.Magnitude();
    const float magnitudeB = b.Magnitude();
    if (magnitudeA < kMinDirectionLength || magnitudeB < kMinDirectionLength) return LerpUnclamped(a, b, t);

    const Vector3 directionA = a / magnitudeA;
    const Vector3 directionB = b / magnitudeB;
    const float length = Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
    const float dot = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    // Nearly parallel: the arc is too short to define a plane, and a straight blend is as good.
    if (dot > 1.0f - kMinDirectionLength)
        return LerpUnclamped(directionA, directionB, t).Normalized() * length;
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5 the length is 2 and the turn 45 degrees, giving about
    // (1.41, 1.41, 0).
    return TurnTowards(directionA, directionB, dot, std::acos(dot) * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentMagnitude = current.Magnitude();
    const float targetMagnitude = target.Magnitude();
    if (currentMagnitude < kMinDirectionLength || targetMagnitude < kMinDirectionLength)
        return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 currentDirection = current / currentMagnitude;
    const Vector3 targetDirection = target / targetMagnitude;
    const float dot = Mathf::Clamp(Dot(currentDirection, targetDirection), -1.0f, 1.0f);
    // Aligned directions leave no plane to turn in, so a straight move handles the change in
    // length.
    if (dot > 1.0f - kMinDirectionLength) return MoveTowards(current, target, maxMagnitudeDelta);

    // Taking the smaller angle stops the turn at target; a negative maxRadiansDelta turns away
    // from it.
    const float angle = Mathf::Min(std::acos(dot), maxRadiansDelta);
    const float length = Mathf::MoveTowards(currentMagnitude, targetMagnitude, maxMagnitudeDelta);
    return TurnTowards(currentDirection, targetDirection, dot, angle) * length;
}

} // namespace engine

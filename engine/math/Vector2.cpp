/*
 * Holds the longer routines of the two-component float vector: index access, normalising, stepping
 * or easing towards a target, angles and length limiting. No routine keeps state between calls.
 * SmoothDamp reads and updates the velocity its caller passes in, so the caller must hand the same
 * variable back on the next step.
 */
#include "engine/math/Vector2.h"

#include <stdexcept>

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2 index out of range");
    }
}

float Vector2::operator[](int index) const {
    // Shares the range check of the writable overload; nothing is written through the cast.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // Returning target itself when it is within reach prevents overshoot and, at zero distance, a
    // division by zero. From (0, 0) to (3, 4) with a step of 2, 25 is more than 4, so the result
    // is (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The vector form of Mathf::SmoothDamp: the speed limit bounds the offset's length, and the overshoot
// test asks whether the output has passed the target along the direction of travel.
Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector2 change = current - target;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    // From here on the motion chases this possibly nearer point; originalTarget keeps the real one
    // for the overshoot test.
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;

    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude > maxLength * maxLength) return vector / std::sqrt(sqrMagnitude) * maxLength;
    return vector;
}

} // namespace engine

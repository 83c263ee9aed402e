/*
 * Damps a rotation one frame at a time by treating it as four plain numbers, then brings the
 * result back to unit length and corrects the velocity to match. The caller passes the same
 * velocity object each frame.
 */
#include "orvane/Utils/QuaternionUtils.h"

#include "engine/core/Time.h"
#include "engine/math/Vector4.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector4;

namespace orvane {

Quaternion QuaternionUtils::SmoothDamp(const Quaternion& current, const Quaternion& target,
                                       Quaternion& currentVelocity, float time, float maxSpeed) {
    const float deltaTime = engine::Time::DeltaTime();
    // With practically no time elapsed, the rotation and the velocity both stay as they were.
    if (deltaTime < Mathf::Epsilon) return current;
    // q and -q are the same rotation, so a target with a negative dot product is negated to lie on
    // the nearer side.
    const float sign = Quaternion::Dot(current, target) > 0.0f ? 1.0f : -1.0f;
    const Quaternion near(target.x * sign, target.y * sign, target.z * sign, target.w * sign);

    const Vector4 damped(Mathf::SmoothDamp(current.x, near.x, currentVelocity.x, time, maxSpeed, deltaTime),
                         Mathf::SmoothDamp(current.y, near.y, currentVelocity.y, time, maxSpeed, deltaTime),
                         Mathf::SmoothDamp(current.z, near.z, currentVelocity.z, time, maxSpeed, deltaTime),
                         Mathf::SmoothDamp(current.w, near.w, currentVelocity.w, time, maxSpeed, deltaTime));
    const Vector4 result = damped.Normalized();

    // The velocity keeps only its part tangent to the unit sphere at the result.
    const float length2 = Vector4::Dot(result, result);
    // Guards the division. For result (0, 0, 0, 1), velocity (1, 0, 0, 2) becomes (1, 0, 0, 0).
    if (length2 > 0.0f) {
        Vector4 velocity(currentVelocity.x, currentVelocity.y, currentVelocity.z, currentVelocity.w);
        velocity = velocity - result * (Vector4::Dot(result, velocity) / length2);
        currentVelocity = Quaternion(velocity.x, velocity.y, velocity.z, velocity.w);
    }
    return {result.x, result.y, result.z, result.w};
}

} // namespace orvane

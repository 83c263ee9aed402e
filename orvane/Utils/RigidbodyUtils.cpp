/*
 * Inverts the closed-form motion equation axis by axis, with gravity entering only y; hitTime must
 * not be 0, since it ends up in the divisors.
 */
#include "orvane/Utils/RigidbodyUtils.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Mathf;
using engine::Vector3;

namespace orvane {

Vector3 RigidbodyUtils::GetVelocityToHitTargetAtTime(const Vector3& origin, const Vector3& target,
                                                     float hitTime, float drag, float gravityMultiplier) {
    const float g = engine::Physics::Gravity().y * gravityMultiplier;
    const float t = hitTime;
    const Vector3 delta = target - origin;
    // Near zero, k and b below would both approach 0, so the drag-free parabola is solved instead.
    if (Mathf::Abs(drag) <= 0.01f) return {delta.x / t, (delta.y - 0.5f * g * t * t) / t, delta.z / t};
    const float k = drag;
    const float b = 1.0f - Mathf::Exp(-k * t);
    return {delta.x * k / b, g / k + (delta.y - g * t / k) * k / b, delta.z * k / b};
}

} // namespace orvane

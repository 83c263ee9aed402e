/*
 * Solves for the distance along a ray at which it meets a plane.
 */
#include "engine/math/Plane.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    const float height = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(approach, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = height / approach;
    // A ray starting on the plane gives enter = 0, so returns false.
    return enter > 0.0f;
}

} // namespace engine

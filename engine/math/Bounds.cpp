#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

// Slab method: the ray is inside the box between the largest entry and the smallest exit distance
// over the three pairs of parallel faces.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    float entry = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this pair of faces: the ray is between them everywhere or nowhere.
            if (origin < min[axis] || origin > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        entry = Mathf::Max(entry, near);
        exit = Mathf::Min(exit, far);
        if (entry > exit) {
            distance = 0.0f;
            return false;
        }
    }
    if (exit < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = Mathf::Max(entry, 0.0f);
    return true;
}

} // namespace engine

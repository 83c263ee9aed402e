#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// The result of a position sample. When nothing was found the position and the distance are
// positive infinity.
struct NavMeshHit {
    Vector3 position = Vector3::PositiveInfinity();
    Vector3 normal = Vector3::Zero();
    float distance = Mathf::Infinity;
    int mask = 0; // the area of the point found, as a one-bit area mask
    bool hit = false;
};

} // namespace engine

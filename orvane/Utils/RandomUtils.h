#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Random points, from the engine's generator.
class RandomUtils {
public:
    // Evenly over the ring between radius x and radius y on the horizontal plane; no draw for
    // a zero ring. Draws: u over [(x/y)^2, 1], then the angle's fraction.
    static engine::Vector3 InsideRingXZ(const engine::Vector2& minMaxRadius);
    // x, y, z drawn in that order inside the box.
    static engine::Vector3 InsideBounds(const engine::Bounds& bounds);
    // x then z; y is the centre's.
    static engine::Vector3 InsideBoundsXZ(const engine::Bounds& bounds);
};

} // namespace orvane

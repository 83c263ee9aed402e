#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace orvane {

class ColliderExtender {
public:
    ColliderExtender() = delete;

    // A point drawn uniformly in the collider's world bounds (x, then y, then z), moved to the
    // collider's closest point: inside the collider, or on its surface.
    static engine::Vector3 RandomPoint(const engine::Collider* collider);
};

} // namespace orvane

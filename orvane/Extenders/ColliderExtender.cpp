/*
 * Picks a random point by drawing one in the bounding box and snapping it to the collider, so
 * draws that miss the shape end on its surface.
 */
#include "orvane/Extenders/ColliderExtender.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

namespace orvane {

engine::Vector3 ColliderExtender::RandomPoint(const engine::Collider* collider) {
    const engine::Bounds bounds = collider->WorldBounds();
    const engine::Vector3 min = bounds.Min();
    const engine::Vector3 max = bounds.Max();
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return collider->ClosestPoint({x, y, z});
}

} // namespace orvane

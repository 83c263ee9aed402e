/*
 * Picks a random integer, reading the vector's components as range bounds.
 */
#include "orvane/Extenders/Vector2IntExtender.h"

#include "engine/core/Random.h"

namespace orvane {

int Vector2IntExtender::GetRandom(const engine::Vector2Int& v) {
    return engine::Random::Range(v.x, v.y);
}

} // namespace orvane

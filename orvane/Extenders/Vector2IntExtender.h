#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace orvane {

// Setters return a changed copy.
class Vector2IntExtender {
public:
    Vector2IntExtender() = delete;

    static engine::Vector2Int X(const engine::Vector2Int& v, int x) { return {x, v.y}; }
    static engine::Vector2Int Y(const engine::Vector2Int& v, int y) { return {v.x, y}; }
    static engine::Vector3Int ToVector3XZ(const engine::Vector2Int& v, int y = 0) { return {v.x, y, v.y}; }
    // An integer in [v.x, v.y), the upper bound excluded.
    static int GetRandom(const engine::Vector2Int& v);
};

} // namespace orvane

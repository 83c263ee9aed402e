#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Setters return a changed copy.
class Vector2Extender {
public:
    Vector2Extender() = delete;

    static engine::Vector2 X(const engine::Vector2& v, float x) { return {x, v.y}; }
    static engine::Vector2 Y(const engine::Vector2& v, float y) { return {v.x, y}; }
    // (v.x, y, v.y): the vector laid on the horizontal plane.
    static engine::Vector3 ToVector3XZ(const engine::Vector2& v, float y = 0.0f) { return {v.x, y, v.y}; }
    // Each component to a multiple of `precision`, half to even.
    static engine::Vector2 Round(const engine::Vector2& v, float precision = 1.0f);
    // A real in [v.x, v.y], both ends included.
    static float GetRandom(const engine::Vector2& v);
};

} // namespace orvane

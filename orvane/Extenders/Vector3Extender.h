#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Setters return a changed copy.
class Vector3Extender {
public:
    Vector3Extender() = delete;

    static engine::Vector3 X(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 Y(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 Z(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
    // (v.x, v.z): the vector's footprint on the horizontal plane.
    static engine::Vector2 ToVector2XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    // Each component to a multiple of `precision`, half to even.
    static engine::Vector3 Round(const engine::Vector3& v, float precision = 1.0f);
    static void Deconstruct(const engine::Vector3& v, float& x, float& y, float& z) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
};

} // namespace orvane

/*
 * Small inline helpers that replace one component of an integer vector, flatten it or split it
 * into variables, leaving the input as it was.
 */
#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace orvane {

// Setters return a changed copy.
class Vector3IntExtender {
public:
    Vector3IntExtender() = delete;

    static engine::Vector3Int X(const engine::Vector3Int& v, int x) { return {x, v.y, v.z}; }
    static engine::Vector3Int Y(const engine::Vector3Int& v, int y) { return {v.x, y, v.z}; }
    static engine::Vector3Int Z(const engine::Vector3Int& v, int z) { return {v.x, v.y, z}; }
    // Drops the height: (4, 7, 9) becomes (4, 9), with z in the result's y.
    static engine::Vector2Int ToVector2XZ(const engine::Vector3Int& v) { return {v.x, v.z}; }
    static void Deconstruct(const engine::Vector3Int& v, int& x, int& y, int& z) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
};

} // namespace orvane

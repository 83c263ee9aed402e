/*
 * Inline helpers that replace one component of a four-part vector or split it into variables; the
 * other three components pass through unchanged.
 */
#pragma once

#include "engine/math/Vector4.h"

namespace orvane {

// Setters return a changed copy.
class Vector4Extender {
public:
    Vector4Extender() = delete;

    static engine::Vector4 X(const engine::Vector4& v, float x) { return {x, v.y, v.z, v.w}; }
    static engine::Vector4 Y(const engine::Vector4& v, float y) { return {v.x, y, v.z, v.w}; }
    static engine::Vector4 Z(const engine::Vector4& v, float z) { return {v.x, v.y, z, v.w}; }
    static engine::Vector4 W(const engine::Vector4& v, float w) { return {v.x, v.y, v.z, w}; }
    // Writes through the four references, so the caller's previous values are overwritten.
    static void Deconstruct(const engine::Vector4& v, float& x, float& y, float& z, float& w) {
        x = v.x;
        y = v.y;
        z = v.z;
        w = v.w;
    }
};

} // namespace orvane

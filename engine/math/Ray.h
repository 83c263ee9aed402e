#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The direction is normalised by the constructor; assign it directly only with a unit vector.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The direction is normalised by the constructor; assign it directly only with a unit vector.
struct Ray2D {
    Vector2 origin;
    Vector2 direction;

    constexpr Ray2D() = default;
    Ray2D(const Vector2& origin, const Vector2& direction)
        : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine

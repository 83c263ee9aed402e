#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// Conversions between world and screen points through the game camera's main camera.
class GameCameraUtils {
public:
    GameCameraUtils() = delete;

    // The screen point of a world position, without its depth.
    static engine::Vector2 WorldToScreenPosition(const engine::Vector3& position);
    // Where the ray through a screen point meets the ground plane (up through the origin); the
    // ray's origin when the ray runs parallel to the ground. A point behind the camera when the
    // ray points away from the ground.
    static engine::Vector3 ScreenToWorldPosition(const engine::Vector3& position);
};

} // namespace game

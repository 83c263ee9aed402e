/*
 * Converts points through the main camera, which must be set or the lookup throws; the way back to
 * the world intersects a camera ray with the ground plane.
 */
#include "game/Camera/GameCameraUtils.h"

#include "engine/math/Mathf.h"
#include "game/Camera/GameCamera.h"

namespace game {

namespace {
engine::Camera& MainCamera() {
    return GameCamera::Instance()->RequireMainCamera();
}
} // namespace

engine::Vector2 GameCameraUtils::WorldToScreenPosition(const engine::Vector3& position) {
    const engine::Vector3 point = MainCamera().WorldToScreenPoint(position);
    return {point.x, point.y};
}

engine::Vector3 GameCameraUtils::ScreenToWorldPosition(const engine::Vector3& position) {
    const engine::Ray ray = MainCamera().ScreenPointToRay(position);
    const engine::Vector3 up = engine::Vector3::Up();
    const float denominator = engine::Vector3::Dot(ray.direction, up);
    // From a height of 10 with a downward slope of -0.5, the distance is -10 / -0.5 = 20. The
    // check avoids dividing by almost zero.
    const float distance = engine::Mathf::Approximately(denominator, 0.f)
                               ? 0.f
                               : -engine::Vector3::Dot(ray.origin, up) / denominator;
    return ray.GetPoint(distance);
}

} // namespace game

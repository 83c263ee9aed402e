#include "game/FX/WaterTrackCameraTargetPosition.h"

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "orvane/Camera/TargetCamera.h"

namespace game {

ENGINE_REGISTER_TYPE(WaterTrackCameraTargetPosition)

void WaterTrackCameraTargetPosition::Start() {
    _startPosition = transform()->Position();
}

void WaterTrackCameraTargetPosition::Update() {
    if (!orvane::TargetCamera::HasInstance()) return;
    const engine::Camera* camera = orvane::TargetCamera::Instance()->MainCamera();
    if (!camera) return;
    const engine::Transform* view = camera->transform();
    const engine::Ray ray(view->Position(), view->Forward());
    const engine::Plane plane(engine::Vector3::Up(), _startPosition);
    // Whatever Raycast answers, enter is where the line meets the plane: 0 when parallel,
    // negative behind the camera.
    float enter = 0.f;
    plane.Raycast(ray, enter);
    transform()->SetPosition(ray.GetPoint(enter));
}

} // namespace game

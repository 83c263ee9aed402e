/*
 * Position and heading come from different sources, the rig and its main camera, so without a main
 * camera the sky still follows the rig but keeps its last heading.
 */
#include "game/FX/SkyboxTracker.h"

#include "orvane/Camera/TargetCamera.h"

namespace game {

ENGINE_REGISTER_TYPE(SkyboxTracker)

void SkyboxTracker::Awake() {
    _transform = transform();
}

void SkyboxTracker::LateUpdate() {
    if (!orvane::TargetCamera::HasInstance()) return;
    orvane::TargetCamera* rig = orvane::TargetCamera::Instance();
    engine::Transform* self = _transform.Get();
    self->SetPosition(rig->CurrentPosition());
    if (const engine::Camera* camera = rig->MainCamera()) {
        engine::Vector3 euler = self->LocalEulerAngles();
        euler.y = camera->transform()->EulerAngles().y;
        self->SetLocalEulerAngles(euler);
    }
}

} // namespace game

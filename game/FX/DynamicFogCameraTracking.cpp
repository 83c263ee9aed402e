/*
 * Start puts the object at the camera pivot, and each Update then probes for ground, copies its x
 * and z, and damps the height. The pivot is looked up again on every call, so a rig that appears
 * later is picked up by the next Update. _velocity carries the damping state from one frame to the
 * next.
 */
#include "game/FX/DynamicFogCameraTracking.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/Utils/Layer.h"
#include "orvane/Camera/TargetCamera.h"

namespace game {

ENGINE_REGISTER_TYPE(DynamicFogCameraTracking)

namespace {
engine::Transform* RigPivot() {
    if (!orvane::TargetCamera::HasInstance()) return nullptr;
    return orvane::TargetCamera::Instance()->PivotTransform();
}
} // namespace

void DynamicFogCameraTracking::DeclareFields(engine::FieldSet<DynamicFogCameraTracking>& fields) {
    fields.Add("OffsetY", &DynamicFogCameraTracking::OffsetY).Add("MinY", &DynamicFogCameraTracking::MinY);
}

void DynamicFogCameraTracking::Start() {
    const engine::Transform* pivot = RigPivot();
    if (!pivot) return;
    transform()->SetPosition(pivot->Position() + engine::Vector3::Up() * OffsetY);
    _velocity = StartVelocity;
}

void DynamicFogCameraTracking::Update() {
    const engine::Transform* pivot = RigPivot();
    if (!pivot) return;
    engine::Vector3 ground = pivot->Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ground, engine::Vector3::Down(), hit, GroundRayLength,
                                 engine::LayerMask(static_cast<std::uint32_t>(Layer::MaskTerrainGround()))))
        ground = hit.point;
    // With both defaults at 1, ground at -2 gives max(-1, 1) = 1, while ground at 3 gives 4.
    const float target = engine::Mathf::Max(ground.y + OffsetY, MinY);
    const float current = transform()->Position().y;
    const float smoothTime = current < target ? RiseSmoothTime : SinkSmoothTime;
    // SmoothDamp updates _velocity in place, so it must not be reset between frames; the infinite
    // limit leaves the speed uncapped.
    const float y = engine::Mathf::SmoothDamp(current, target, _velocity, smoothTime, engine::Mathf::Infinity,
                                              engine::Time::DeltaTime());
    transform()->SetPosition({ground.x, y, ground.z});
}

} // namespace game

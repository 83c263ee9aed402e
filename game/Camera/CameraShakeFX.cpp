/*
 * Binds the shake settings to their field names and passes them to the camera rig; a shake that is
 * off returns before the rig is looked up.
 */
#include "game/Camera/CameraShakeFX.h"

#include "engine/core/Codec.h"
#include "orvane/Camera/TargetCamera.h"

namespace game {

void CameraShakeFX::DeclareFields(engine::FieldSet<CameraShakeFX>& fields) {
    fields.Add("Duration", &CameraShakeFX::Duration)
        .Add("Magnitude", &CameraShakeFX::Magnitude)
        .Add("Interval", &CameraShakeFX::Interval);
}

void CameraShakeFX::Play() const {
    if (Duration <= 0.f) return;
    orvane::TargetCamera::Instance()->Shake(Duration, Magnitude, Interval);
}

} // namespace game

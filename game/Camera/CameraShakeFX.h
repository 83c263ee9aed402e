#pragma once

#include "engine/core/Reflection.h"

namespace game {

// A camera-rig shake set in the editor; a duration of 0 or less means no shake.
struct CameraShakeFX {
    float Duration = -1.f;
    float Magnitude = 0.25f;
    float Interval = 0.25f;

    static void DeclareFields(engine::FieldSet<CameraShakeFX>& fields);

    bool UsesCameraShake() const { return Duration > 0.f; }
    // On gives a short shake of 0.1 s; off switches it off.
    void SetUsesCameraShake(bool value) { Duration = value ? 0.1f : -1.f; }

    // Shakes the camera rig; nothing when the shake is off.
    void Play() const;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"

namespace game {

// Keeps a fog sheet under the camera rig at ground height: it takes the x and z of the ground
// below the rig's pivot at once and eases its height to OffsetY above that ground (never below
// MinY), rising slowly (3 s) and sinking quickly (0.5 s). With no ground within 15 units below
// the pivot, the pivot itself counts as the ground. Does nothing while no rig exists.
class DynamicFogCameraTracking : public engine::Behaviour {
    ENGINE_OBJECT(DynamicFogCameraTracking, engine::Behaviour)
public:
    static constexpr float GroundRayLength = 15.f;
    static constexpr float RiseSmoothTime = 3.f;
    static constexpr float SinkSmoothTime = 0.5f;
    static constexpr float StartVelocity = 10.f;

    DynamicFogCameraTracking() = default;
    static void DeclareFields(engine::FieldSet<DynamicFogCameraTracking>& fields);

    float OffsetY = 1.f;
    float MinY = 1.f;

protected:
    void Start() override;
    void Update() override;

private:
    float _velocity = 0.f;
};

} // namespace game

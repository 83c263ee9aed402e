#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Keeps the sky model around the camera: after every frame it moves to the camera rig's current
// position and turns to the main camera's heading (its own pitch and roll stay). Does nothing
// while no rig exists.
class SkyboxTracker : public engine::Behaviour {
    ENGINE_OBJECT(SkyboxTracker, engine::Behaviour)
public:
    SkyboxTracker() = default;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _transform;
};

} // namespace game

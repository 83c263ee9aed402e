#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Keeps a water plane under the point the camera looks at: every frame it moves, in its own
// horizontal plane, to where the main camera's view axis meets that plane (the camera's
// position for a view parallel to it). Does nothing while no camera rig exists.
class WaterTrackCameraTargetPosition : public engine::Behaviour {
    ENGINE_OBJECT(WaterTrackCameraTargetPosition, engine::Behaviour)
public:
    WaterTrackCameraTargetPosition() = default;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _startPosition;
};

} // namespace game

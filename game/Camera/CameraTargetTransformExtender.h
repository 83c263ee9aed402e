#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Camera/CameraTargetTransform.h"

namespace game {

class CameraTargetTransformExtender {
public:
    CameraTargetTransformExtender() = delete;

    // The transform the value names; an unknown value raises an argument-out-of-range error.
    static engine::Transform* Value(CameraTargetTransform value);
    // Whether the collider's own transform is the one the value names.
    static bool Match(CameraTargetTransform value, const engine::Collider* collider);
};

} // namespace game

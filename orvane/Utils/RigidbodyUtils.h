#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

class RigidbodyUtils {
public:
    RigidbodyUtils() = delete;

    // The launch velocity that carries a body from `origin` to `target` in `hitTime` seconds
    // under the vertical part of the world's gravity (times gravityMultiplier), with a velocity
    // decaying in proportion to `drag`; a drag within 0.01 of 0 counts as none.
    static engine::Vector3 GetVelocityToHitTargetAtTime(const engine::Vector3& origin,
                                                        const engine::Vector3& target, float hitTime,
                                                        float drag = 0.0f, float gravityMultiplier = 1.0f);
};

} // namespace orvane

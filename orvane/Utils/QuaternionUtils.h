#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace orvane {

class QuaternionUtils {
public:
    QuaternionUtils() = delete;

    // Eases `current` towards `target` over about `time` seconds of the frame's game time, as
    // the scalar smooth damp does for each of the four components, taking the short way round.
    // `currentVelocity` is the caller's state between frames.
    static engine::Quaternion SmoothDamp(const engine::Quaternion& current, const engine::Quaternion& target,
                                         engine::Quaternion& currentVelocity, float time,
                                         float maxSpeed = engine::Mathf::Infinity);
};

} // namespace orvane

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <utility>

namespace orvane {

// A world position and rotation, in that order.
using TR = std::pair<engine::Vector3, engine::Quaternion>;

class TRExtender {
public:
    TRExtender() = delete;

    // The pair's rotation applied to the forward axis (0, 0, 1).
    static engine::Vector3 GetForward(const TR& tr) { return tr.second * engine::Vector3::Forward(); }
};

} // namespace orvane

#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

// Which transform a camera trigger reacts to.
enum class CameraTargetTransform : int {
    // The camera rig's target.
    CameraTarget = 0,
};

} // namespace game

namespace engine {
template <>
struct EnumNames<game::CameraTargetTransform> {
    static constexpr std::array<std::pair<game::CameraTargetTransform, std::string_view>, 1> values{{
        {game::CameraTargetTransform::CameraTarget, "CameraTarget"},
    }};
};
} // namespace engine

#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

// How far a computed path goes: to the target, to the reachable point nearest to it, or nowhere.
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

template <>
struct EnumNames<NavMeshPathStatus> {
    static constexpr std::array<std::pair<NavMeshPathStatus, std::string_view>, 3> values{{
        {NavMeshPathStatus::PathComplete, "PathComplete"},
        {NavMeshPathStatus::PathPartial, "PathPartial"},
        {NavMeshPathStatus::PathInvalid, "PathInvalid"},
    }};
};

} // namespace engine

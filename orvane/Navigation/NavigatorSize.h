#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// A navigator's size class: the index of its agent type among the engine's navigation agent
// settings, and of the navigation manager's per-size tables and query filters.
enum class NavigatorSize { Small = 0, Medium = 1, Large = 2 };

} // namespace orvane

template <>
struct engine::EnumNames<orvane::NavigatorSize> {
    static constexpr std::array<std::pair<orvane::NavigatorSize, std::string_view>, 3> values{{
        {orvane::NavigatorSize::Small, "Small"},
        {orvane::NavigatorSize::Medium, "Medium"},
        {orvane::NavigatorSize::Large, "Large"},
    }};
};

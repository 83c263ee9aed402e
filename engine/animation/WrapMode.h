#pragma once

#include "engine/core/Codec.h"

namespace engine {

// How a clip or a curve continues outside its own time range. Once and Clamp are one mode.
enum class WrapMode : int { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

template <>
struct EnumNames<WrapMode> {
    static constexpr std::array<std::pair<WrapMode, std::string_view>, 6> values{{
        {WrapMode::Default, "Default"},
        {WrapMode::Once, "Once"},
        {WrapMode::Clamp, "Clamp"},
        {WrapMode::Loop, "Loop"},
        {WrapMode::PingPong, "PingPong"},
        {WrapMode::ClampForever, "ClampForever"},
    }};
};

} // namespace engine

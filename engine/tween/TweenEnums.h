#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

// How a tween with several loops plays them: each from the start, back and forth, or each
// carrying on from where the last ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// The frame phase that advances a tween: Normal after the Update routines, Late after the
// LateUpdate routines, Fixed once per fixed step.
enum class TweenUpdateType : std::uint8_t { Normal, Late, Fixed };

// How a rotation tween reads its end: Fast turns to the end angles the short way on each axis;
// FastBeyond360 turns through the given angles as written (720 is two turns); WorldAxisAdd and
// LocalAxisAdd turn by the given angles about the world or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Shake directions: Full draws each swing's deviation anew; Harmonic narrows the deviation as the
// shake fades, for a steadier, more even shake.
enum class ShakeRandomnessMode { Full, Harmonic };

template <>
struct EnumNames<LoopType> {
    static constexpr std::array<std::pair<LoopType, std::string_view>, 3> values{{
        {LoopType::Restart, "Restart"},
        {LoopType::Yoyo, "Yoyo"},
        {LoopType::Incremental, "Incremental"},
    }};
};

} // namespace engine

#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

// The part of the frame in which a routine's steps run, each with its own clock:
//   Update        after the Update hooks, on game time (scaled);
//   FixedUpdate   once per fixed step, after the FixedUpdate hooks, on fixed game time;
//   LateUpdate    after the LateUpdate hooks, on game time;
//   RealtimeUpdate  after the Update routines, on unscaled time (runs while the time scale is 0);
//   EndOfFrame    after everything else, before deferred destruction, on game time.
enum class RoutinePhase { Update, FixedUpdate, LateUpdate, RealtimeUpdate, EndOfFrame };

inline constexpr int kRoutinePhaseCount = 5;

template <>
struct EnumNames<RoutinePhase> {
    static constexpr std::array<std::pair<RoutinePhase, std::string_view>, 5> values{{
        {RoutinePhase::Update, "Update"},
        {RoutinePhase::FixedUpdate, "FixedUpdate"},
        {RoutinePhase::LateUpdate, "LateUpdate"},
        {RoutinePhase::RealtimeUpdate, "RealtimeUpdate"},
        {RoutinePhase::EndOfFrame, "EndOfFrame"},
    }};
};

} // namespace engine

#pragma once

#include "engine/routines/RoutinePhase.h"

#include <cstdint>

namespace engine {

// The scheduler's handle of a routine: a small value, safe to keep after the routine has ended
// (it then reads as not running). An empty handle never ran anything.
class RoutineHandle {
public:
    constexpr RoutineHandle() noexcept = default;

    bool IsRunning() const;
    // Ends the routine; safe from inside it, from a routine it waits for, during the destruction
    // of its object, and on a handle whose routine has already ended.
    void Kill() const;
    // The phase the routine was started in.
    RoutinePhase Phase() const noexcept { return _phase; }
    // Whether the handle was ever given a routine (running or not).
    bool IsValid() const noexcept { return _generation != 0; }

    friend constexpr bool operator==(const RoutineHandle&, const RoutineHandle&) noexcept = default;

private:
    friend class RoutineScheduler;
    constexpr RoutineHandle(std::uint32_t index, std::uint32_t generation, RoutinePhase phase) noexcept
        : _index(index), _generation(generation), _phase(phase) {}

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
    RoutinePhase _phase = RoutinePhase::Update;
};

} // namespace engine

#pragma once

#include "engine/routines/CustomWaitInstruction.h"
#include "engine/routines/Routine.h"

#include <limits>
#include <memory>

namespace engine {

// Runs a routine step by step from inside another routine, which passes the waits on: each
// MoveNext runs it (nested routines included) up to its next wait, and the caller yields Wait()
// or Custom(). Waits registered with Routines::Wait* during a step belong to the routine whose
// step is running, which must yield the value at once.
class RoutineStepper {
public:
    explicit RoutineStepper(Routine routine) : _top(routine.Release()) {}
    RoutineStepper(const RoutineStepper&) = delete;
    RoutineStepper& operator=(const RoutineStepper&) = delete;
    ~RoutineStepper();

    // False once the routine has ended (or was empty). What the routine raises is rethrown, and
    // the routine has then ended.
    bool MoveNext();
    // The last wait the routine yielded: a time on the running phase's clock, or a wait object.
    float Wait() const { return _wait; }
    const std::shared_ptr<CustomWaitInstruction>& Custom() const { return _custom; }

private:
    void Destroy();

    Routine::Handle _top;
    float _wait = -std::numeric_limits<float>::infinity();
    std::shared_ptr<CustomWaitInstruction> _custom;
};

} // namespace engine

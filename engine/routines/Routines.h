#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutinePhase.h"

#include <functional>
#include <limits>

namespace engine {

class SceneObject;

// The frame-stepped routine scheduler.
//
// A routine's first step runs inside Run, up to its first wait. Each step yields a wait value, a
// 32-bit float: the time on the routine's phase clock at which the next step runs (see
// RoutinePhase for the clocks). A value that is not in the future, negative infinity included,
// runs the next step in the next frame (the next fixed step for FixedUpdate); a routine never runs
// two steps in one pass of its phase. Positive infinity waits until the routine is killed.
// The Wait* functions below that wait for something other than time return a marker value and
// register the wait for the routine that is running; that routine must yield the value at once.
//
// A routine bound to a scene object ends as soon as the object is deactivated or destroyed, and
// is never resumed after that. An exception escaping a routine is logged and ends it.
// Within a phase, routines run in the order they were started.
class Routines {
public:
    static RoutineHandle Run(Routine routine, RoutinePhase phase = RoutinePhase::Update);
    static RoutineHandle Run(Routine routine, SceneObject* bound);
    // A routine bound to an object that is missing or inactive does not start: the handle it
    // returns is not running.
    static RoutineHandle Run(Routine routine, RoutinePhase phase, SceneObject* bound);

    static void Kill(RoutineHandle handle);
    // Ends every routine bound to the object; returns how many.
    static int KillAll(const SceneObject* bound);
    static int KillAll();

    static bool IsRunning(RoutineHandle handle);
    static int RunningCount();

    // The routine whose step is running now (an empty handle outside of steps) and its phase
    // (Update outside of steps).
    static RoutineHandle Current();
    static RoutinePhase CurrentPhase();

    // The clock of the running routine's phase (of Update outside of steps), and of a phase.
    static float LocalTime();
    static float LocalTime(RoutinePhase phase);

    static constexpr float NextFrame() { return -std::numeric_limits<float>::infinity(); }
    static float WaitForSeconds(float seconds) { return LocalTime() + seconds; }
    // Until the routine has ended; the next frame when it is not running.
    static float WaitUntilDone(RoutineHandle handle);
    // Until the condition returns true (false), asked once per pass of the phase from the next
    // frame on; the routine resumes in the pass where it does.
    static float WaitUntilTrue(std::function<bool()> condition);
    static float WaitUntilFalse(std::function<bool()> condition);
    // Until the end of the current frame, whatever the routine's phase; then the routine goes on
    // in its own phase.
    static float WaitForEndOfFrame();
};

} // namespace engine

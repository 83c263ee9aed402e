#pragma once

#include "engine/routines/RoutineHandle.h"

namespace orvane {

class RoutineHandleExtender {
public:
    // The wait value with which a routine waits for the handle's routine to end; the next-frame
    // value when that routine is not running.
    static float WaitUntilDone(const engine::RoutineHandle& handle);
};

} // namespace orvane

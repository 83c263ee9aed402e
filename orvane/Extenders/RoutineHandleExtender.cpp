/*
 * Picks the value a routine yields to wait for another, checking first whether that one still
 * runs.
 */
#include "orvane/Extenders/RoutineHandleExtender.h"

#include "engine/routines/Routines.h"

namespace orvane {

float RoutineHandleExtender::WaitUntilDone(const engine::RoutineHandle& handle) {
    if (!handle.IsRunning()) return engine::Routines::NextFrame();
    return engine::Routines::WaitUntilDone(handle);
}

} // namespace orvane

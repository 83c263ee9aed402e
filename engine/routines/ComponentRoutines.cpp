// The engine's own per-component routines, declared on Behaviour and run by the scheduler.
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    SceneObject* object = sceneObject();
    // Refusal is logged and gives an empty handle rather than an exception, so callers carry on
    // without a routine.
    if (IsDestroyed() || !object->ActiveInHierarchy()) {
        Debug::LogError("Routine couldn't be started because the scene object '" + object->Name() +
                            "' is inactive!",
                        this);
        return {};
    }
    // The scheduler receives this behaviour as well as its object; the stop methods below pass the
    // same behaviour to KillOwned.
    return RoutineScheduler::Instance().Run(std::move(routine), RoutinePhase::Update, object, this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Find may give null, and then there is nothing to stop.
    if (auto* scheduler = RoutineScheduler::Find()) scheduler->KillOwned(this, handle);
}

void Behaviour::StopAllRoutines() {
    if (auto* scheduler = RoutineScheduler::Find()) scheduler->KillOwned(this);
}

} // namespace engine

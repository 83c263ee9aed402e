/*
 * Forwards the static calls of Routines, and those of RoutineHandle, to the one RoutineScheduler
 * and keeps no state of its own. Calls that start a routine, read a phase clock, or register a
 * condition or end-of-frame wait go through Instance. The others go through Find, which may give
 * null; they then answer as if nothing were running.
 */
#include "engine/routines/Routines.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

RoutineHandle Routines::Run(Routine routine, RoutinePhase phase) {
    return RoutineScheduler::Instance().Run(std::move(routine), phase, nullptr, nullptr);
}

RoutineHandle Routines::Run(Routine routine, SceneObject* bound) {
    return Run(std::move(routine), RoutinePhase::Update, bound);
}

RoutineHandle Routines::Run(Routine routine, RoutinePhase phase, SceneObject* bound) {
    if (!bound) return Run(std::move(routine), phase);
    return RoutineScheduler::Instance().Run(std::move(routine), phase, bound, nullptr);
}

void Routines::Kill(RoutineHandle handle) {
    if (auto* scheduler = RoutineScheduler::Find()) scheduler->Kill(handle);
}

// Answers 0 for a null object too, so null never reaches KillLinked.
int Routines::KillAll(const SceneObject* bound) {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler && bound ? scheduler->KillLinked(bound) : 0;
}

int Routines::KillAll() {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler ? scheduler->KillAll() : 0;
}

bool Routines::IsRunning(RoutineHandle handle) {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler && scheduler->IsRunning(handle);
}

int Routines::RunningCount() {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler ? scheduler->RunningCount() : 0;
}

RoutineHandle Routines::Current() {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler ? scheduler->Current() : RoutineHandle();
}

RoutinePhase Routines::CurrentPhase() {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler ? scheduler->CurrentPhase() : RoutinePhase::Update;
}

// WaitForSeconds adds to this value: at clock 12.5, a wait of 2 seconds yields 14.5 as the wake
// time. The phase read here must therefore be that of the routine that yields.
float Routines::LocalTime() {
    return LocalTime(CurrentPhase());
}

float Routines::LocalTime(RoutinePhase phase) {
    return RoutineScheduler::Instance().Clock(phase);
}

// Without a scheduler there is nothing to register with, so the next-frame marker is returned:
// negative infinity, a time that is never in the future.
float Routines::WaitUntilDone(RoutineHandle handle) {
    auto* scheduler = RoutineScheduler::Find();
    return scheduler ? scheduler->RegisterWaitForRoutine(handle) : NextFrame();
}

float Routines::WaitUntilTrue(std::function<bool()> condition) {
    return RoutineScheduler::Instance().RegisterCondition(std::move(condition), true);
}

float Routines::WaitUntilFalse(std::function<bool()> condition) {
    return RoutineScheduler::Instance().RegisterCondition(std::move(condition), false);
}

float Routines::WaitForEndOfFrame() {
    return RoutineScheduler::Instance().RegisterEndOfFrame();
}

bool RoutineHandle::IsRunning() const {
    return Routines::IsRunning(*this);
}

void RoutineHandle::Kill() const {
    Routines::Kill(*this);
}

} // namespace engine

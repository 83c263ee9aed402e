/*
 * Runs an action once after a wait. Every start launches a routine, but one that finds
 * `_isRunning` already set ends at once, so a single wait is pending.
 */
#include "orvane/DelayAction.h"

#include "engine/routines/Routines.h"

namespace orvane {

ENGINE_REGISTER_TYPE(DelayAction)

void DelayAction::DeclareFields(engine::FieldSet<DelayAction>& fields) {
    fields.Add("AutoPlay", &DelayAction::AutoPlay)
        .Add("Delay", &DelayAction::Delay)
        .Add("Action", &DelayAction::Action);
}

void DelayAction::OnEnable() {
    if (AutoPlay) StartDelay();
}

void DelayAction::OnDisable() {
    // Without this reset, a wait cut short would block later starts.
    _isRunning = false;
}

void DelayAction::StartDelay(float delay) {
    StartRoutine(DelayRoutine(delay));
}

engine::Routine DelayAction::DelayRoutine(float delay) {
    if (_isRunning) co_return;
    _isRunning = true;
    co_yield engine::Routines::WaitForSeconds(delay);
    Action.Invoke();
    _isRunning = false;
}

} // namespace orvane

/*
 * Two animator state behaviours that act at the moment their state is entered. One disables the
 * animator and may start a routine that enables it again after a random wait; the other
 * deactivates the whole object and schedules nothing.
 */
#include "orvane/Animations/SetDisableStateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"

namespace orvane {

ENGINE_REGISTER_TYPE(SetDisableStateMachine)
ENGINE_REGISTER_TYPE(SetInactiveStateMachine)

namespace {

engine::RoutinePhase PhaseOf(engine::AnimatorUpdateMode mode) {
    switch (mode) {
    case engine::AnimatorUpdateMode::Normal:
        return engine::RoutinePhase::Update;
    case engine::AnimatorUpdateMode::AnimatePhysics:
        return engine::RoutinePhase::FixedUpdate;
    case engine::AnimatorUpdateMode::UnscaledTime:
        return engine::RoutinePhase::RealtimeUpdate;
    }
    // Reached only by a value outside the three named modes.
    throw engine::ArgumentOutOfRangeException();
}

// The routine holds a Ref instead of a raw pointer, since the animator may be gone when the wait
// ends; in that case nothing is done.
engine::Routine EnableAfter(engine::Ref<engine::Animator> animator, float seconds) {
    co_yield engine::Routines::WaitForSeconds(seconds);
    if (engine::Animator* live = animator.Get()) live->SetEnabled(true);
}

} // namespace

void SetDisableStateMachine::DeclareFields(engine::FieldSet<SetDisableStateMachine>& fields) {
    fields.Add("_durationMinMax", &SetDisableStateMachine::_durationMinMax);
}

void SetDisableStateMachine::OnStateEnter(engine::Animator* animator,
                                          const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    // This has to be set before the animator is disabled, or the disabling would already have
    // dropped its state.
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetEnabled(false);
    // Only the minimum decides: a range of 0 to 5 leaves the animator off, while 1 to 5 brings it
    // back after a random time in that range.
    if (_durationMinMax.Min() <= 0.f) return;
    // The clock is chosen once, on entry; a later change of update mode does not move a wait
    // already running.
    const engine::RoutinePhase phase = PhaseOf(animator->updateMode());
    const float duration = _durationMinMax.GetRandom();
    engine::Routines::Run(EnableAfter(animator, duration), phase);
}

void SetInactiveStateMachine::OnStateEnter(engine::Animator* animator,
                                           const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)stateInfo;
    (void)layerIndex;
    animator->sceneObject()->SetActive(false);
}

} // namespace orvane

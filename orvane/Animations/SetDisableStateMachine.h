#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "orvane/Utils/MinMaxFloat.h"

namespace orvane {

// Placed on an animator state: entering it switches the animator off, keeping its state, for a
// random duration (then back on, on the clock of the animator's update mode) or, when the range's
// minimum is not above 0, for good.
class SetDisableStateMachine : public engine::StateMachineBehaviour {
    ENGINE_OBJECT(SetDisableStateMachine, engine::StateMachineBehaviour)
public:
    SetDisableStateMachine() = default;
    static void DeclareFields(engine::FieldSet<SetDisableStateMachine>& fields);

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    MinMaxFloat _durationMinMax{-1.f};
};

// Placed on an animator state: entering it deactivates the animator's object.
class SetInactiveStateMachine : public engine::StateMachineBehaviour {
    ENGINE_OBJECT(SetInactiveStateMachine, engine::StateMachineBehaviour)
public:
    SetInactiveStateMachine() = default;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

} // namespace orvane

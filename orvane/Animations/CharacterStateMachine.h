#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace orvane {

class CharacterAnimation;

// Placed on a character controller's states: times the action states it enters from the
// character's requested duration, mirrors whether an action is playing, clears stale triggers and
// ends the spawn when the controller leaves its Spawn state.
class CharacterStateMachine : public engine::StateMachineBehaviour {
    ENGINE_OBJECT(CharacterStateMachine, engine::StateMachineBehaviour)
public:
    // The layers of a character controller, in order.
    static constexpr int BaseLayer = 0;
    static constexpr int BaseStrafingLayer = 1;
    static constexpr int BaseWalkingWithSticksLayer = 2;
    static constexpr int BaseTiredLayer = 3;
    static constexpr int BaseSwimmingLayer = 4;
    static constexpr int BaseActionsLayer = 5;
    static constexpr int UpperBodyActionsLayer = 6;
    static constexpr int BaseAdditiveLayer = 7;

    CharacterStateMachine() = default;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

private:
    CharacterAnimation* GetCharacterAnimation(engine::Animator* animator);

    engine::Ref<CharacterAnimation> _characterAnimation;
    bool _hasCharacterAnimation = false;
};

} // namespace orvane

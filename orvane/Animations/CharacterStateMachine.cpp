/*
 * Keeps animator parameters in step with the states the controller enters and leaves. On the
 * actions layer, a tagged state gets its playback speed and sets the acting flags, while an
 * untagged one clears them along with leftover triggers. The additive and base layers each have
 * one named state that matters, Blank on entry and Spawn on exit.
 */
#include "orvane/Animations/CharacterStateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "orvane/Animations/CharacterAnimation.h"
#include "orvane/Animations/CharacterAnimatorHash.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterStateMachine)

CharacterAnimation* CharacterStateMachine::GetCharacterAnimation(engine::Animator* animator) {
    // Looked up again when nothing was found before or the cached component is gone, so one added
    // later is still picked up.
    if (!_hasCharacterAnimation || !_characterAnimation) {
        _characterAnimation = animator->GetComponent<CharacterAnimation>();
        _hasCharacterAnimation = static_cast<bool>(_characterAnimation);
    }
    return _characterAnimation.Get();
}

void CharacterStateMachine::OnStateEnter(engine::Animator* animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    using H = CharacterAnimatorHash;
    if (layerIndex == BaseActionsLayer) {
        CharacterAnimation* character = GetCharacterAnimation(animator);
        const bool action = stateInfo.tagHash == H::Action;
        const bool hold = stateInfo.tagHash == H::ActionHold;
        if (action || hold) {
            // The action states take ActionSpeed as their speed multiplier, and the length reported
            // already divides by the multiplier in force: this makes one pass last the normalised
            // action time, so the clip's timing ratio lasts the requested duration.
            const float timeNormalized = character ? character->ActionTimeNormalized() : 1.f;
            // For example, a length of 1 s at multiplier 2 means 2 s of clip; a normalised time of
            // 0.5 gives a speed of 4, and one pass lasts 0.5 s.
            animator->SetFloat(H::ActionSpeed, stateInfo.length * stateInfo.speedMultiplier / timeNormalized);
            animator->SetBool(H::IsActing, true);
            if (hold) animator->SetBool(H::IsHoldingAction, true);
            return;
        }
        animator->SetBool(H::IsActing, false);
        // A trigger stays set until a transition uses it, so one left over here could end the next
        // action as soon as it starts.
        animator->ResetTrigger(H::ActionEnd);
        animator->ResetTrigger(H::ActionInterrupt);
        animator->SetBool(H::IsHoldingAction, false);
        if (character) character->_isProceduralAnimationsPausedInternal = false;
    } else if (layerIndex == BaseAdditiveLayer && stateInfo.shortNameHash == H::Blank) {
        animator->ResetTrigger(H::Hurt);
    }
}

void CharacterStateMachine::OnStateExit(engine::Animator* animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    if (layerIndex != BaseLayer || stateInfo.shortNameHash != CharacterAnimatorHash::Spawn) return;
    if (CharacterAnimation* character = GetCharacterAnimation(animator)) character->SetIsPlayingSpawn(false);
}

} // namespace orvane

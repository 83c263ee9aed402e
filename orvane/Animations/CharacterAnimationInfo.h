#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "orvane/Animations/CharacterActionAnimation.h"
#include "orvane/Animations/CharacterActionAnimations.h"

namespace orvane {

// The animation set of one character model: the override controller its animator plays, the
// locomotion speed multipliers, its base clips, its action clips with their timing and its combo
// lengths.
class CharacterAnimationInfo : public engine::Asset {
    ENGINE_OBJECT(CharacterAnimationInfo, engine::Asset)
public:
    CharacterAnimationInfo() = default;
    static void DeclareFields(engine::FieldSet<CharacterAnimationInfo>& fields);

    engine::RuntimeAnimatorController* runtimeAnimatorController() const {
        return _animatorOverrideController.Get();
    }
    float WalkAnimationSpeedMultiplier() const { return _walkAnimationSpeedMultiplier; }
    float RunAnimationSpeedMultiplier() const { return _runAnimationSpeedMultiplier; }
    float SlopeAnimationSpeedMultiplier() const { return _slopeAnimationSpeedMultiplier; }
    float TiredAnimationSpeedMultiplier() const { return _tiredAnimationSpeedMultiplier; }
    float WalkWithSticksAnimationSpeedMultiplier() const { return _walkWithSticksAnimationSpeedMultiplier; }
    float SwimAnimationSpeedMultiplier() const { return _swimAnimationSpeedMultiplier; }
    // x: the scaled speed where the walk starts blending into the run; y: where it is all run.
    engine::Vector2 WalkToRunAnimationMovementSpeedTransition() const {
        return _walkToRunAnimationMovementSpeedTransition;
    }
    engine::AnimationClip* BaseIdle() const { return _baseIdle.Get(); }
    CharacterActionAnimations& BaseCharacterActions() { return _baseCharacterActions; }
    const CharacterActionAnimations& BaseCharacterActions() const { return _baseCharacterActions; }

    // The actions-layer state to cross-fade to for an action at a combo step; 0 for an unknown
    // action.
    int GetIDAttack(CharacterActionAnimation actionAnimation, int comboStep) const;
    // The state of the action's held form; CastHold for actions without one.
    int GetIDHold(CharacterActionAnimation actionAnimation) const;
    const CharacterActionAnimations::Item& GetActionInfo(int idAttack) const {
        return _baseCharacterActions.GetInfo(idAttack);
    }

private:
    float _walkAnimationSpeedMultiplier = 1.f;
    float _runAnimationSpeedMultiplier = 1.f;
    float _slopeAnimationSpeedMultiplier = 1.f;
    float _tiredAnimationSpeedMultiplier = 1.f;
    float _walkWithSticksAnimationSpeedMultiplier = 1.f;
    float _swimAnimationSpeedMultiplier = 1.f;
    engine::Vector2 _walkToRunAnimationMovementSpeedTransition{4.f, 4.f};
    // Carried for the model's editor set-up; of these only the idle is read.
    engine::Ref<engine::AnimationClip> _baseSpawn, _baseIdle, _baseWalk, _baseRun, _baseStrafeLeft,
        _baseStrafeRight, _baseWalkSlopeUp, _baseWalkSlopeDown, _baseHurt, _baseDie, _baseStunned, _basePush,
        _baseClimb, _baseClimbEnd, _baseJumpDown, _baseJumpUp, _baseFall, _baseFallRecover, _baseStandUp,
        _baseSitIdle, _baseTiredIdle, _baseTiredMove, _baseWalkWithSticks, _baseSwimIdle, _baseSwimMove,
        _baseParaglide;
    CharacterActionAnimations _baseCharacterActions;
    engine::Ref<engine::AnimatorOverrideController> _animatorOverrideController;
    int _baseAttackLightCount = 0;
    int _baseAttackHeavyCount = 0;
    int _baseAttackAccurateCount = 0;
};

} // namespace orvane

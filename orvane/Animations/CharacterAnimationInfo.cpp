/*
 * Turns an action and a combo step into the animator state hash to play, and registers the asset's
 * members under their text names. GetIDAttack picks the state that starts or continues an action,
 * passing the three combo actions through ComboState with the model's own combo lengths. GetIDHold
 * picks the held state from the action alone. Neither method changes the asset, so the caller
 * keeps the combo step and passes it in.
 */
#include "orvane/Animations/CharacterAnimationInfo.h"

#include "orvane/Animations/CharacterAnimatorHash.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterAnimationInfo)

void CharacterAnimationInfo::DeclareFields(engine::FieldSet<CharacterAnimationInfo>& fields) {
    using Self = CharacterAnimationInfo;
    // The combo counts and speed multipliers have no setter in the class, so this table is how
    // outside data is tied to them. A count left at its default of 0 keeps its combo on the first
    // state. The text is separate from the member's identifier, so renaming a member does not
    // rename its key.
    fields.Add("_walkAnimationSpeedMultiplier", &Self::_walkAnimationSpeedMultiplier)
        .Add("_runAnimationSpeedMultiplier", &Self::_runAnimationSpeedMultiplier)
        .Add("_slopeAnimationSpeedMultiplier", &Self::_slopeAnimationSpeedMultiplier)
        .Add("_tiredAnimationSpeedMultiplier", &Self::_tiredAnimationSpeedMultiplier)
        .Add("_walkWithSticksAnimationSpeedMultiplier", &Self::_walkWithSticksAnimationSpeedMultiplier)
        .Add("_swimAnimationSpeedMultiplier", &Self::_swimAnimationSpeedMultiplier)
        .Add("_walkToRunAnimationMovementSpeedTransition", &Self::_walkToRunAnimationMovementSpeedTransition)
        .Add("_baseSpawn", &Self::_baseSpawn)
        .Add("_baseIdle", &Self::_baseIdle)
        .Add("_baseWalk", &Self::_baseWalk)
        .Add("_baseRun", &Self::_baseRun)
        .Add("_baseStrafeLeft", &Self::_baseStrafeLeft)
        .Add("_baseStrafeRight", &Self::_baseStrafeRight)
        .Add("_baseWalkSlopeUp", &Self::_baseWalkSlopeUp)
        .Add("_baseWalkSlopeDown", &Self::_baseWalkSlopeDown)
        .Add("_baseHurt", &Self::_baseHurt)
        .Add("_baseDie", &Self::_baseDie)
        .Add("_baseStunned", &Self::_baseStunned)
        .Add("_basePush", &Self::_basePush)
        .Add("_baseClimb", &Self::_baseClimb)
        .Add("_baseClimbEnd", &Self::_baseClimbEnd)
        .Add("_baseJumpDown", &Self::_baseJumpDown)
        .Add("_baseJumpUp", &Self::_baseJumpUp)
        .Add("_baseFall", &Self::_baseFall)
        .Add("_baseFallRecover", &Self::_baseFallRecover)
        .Add("_baseStandUp", &Self::_baseStandUp)
        .Add("_baseSitIdle", &Self::_baseSitIdle)
        .Add("_baseTiredIdle", &Self::_baseTiredIdle)
        .Add("_baseTiredMove", &Self::_baseTiredMove)
        .Add("_baseWalkWithSticks", &Self::_baseWalkWithSticks)
        .Add("_baseSwimIdle", &Self::_baseSwimIdle)
        .Add("_baseSwimMove", &Self::_baseSwimMove)
        .Add("_baseParaglide", &Self::_baseParaglide)
        .Add("_baseCharacterActions", &Self::_baseCharacterActions)
        .Add("_animatorOverrideController", &Self::_animatorOverrideController)
        .Add("_baseAttackLightCount", &Self::_baseAttackLightCount)
        .Add("_baseAttackHeavyCount", &Self::_baseAttackHeavyCount)
        .Add("_baseAttackAccurateCount", &Self::_baseAttackAccurateCount);
}

namespace {

// The first, second or third state of a combo of `count` steps at step `comboStep` (>= 0).
int ComboState(int count, int comboStep, int first, int second, int third) {
    // Zero is the default combo length, and the remainder below would divide by it; such an action
    // repeats its first state at every step.
    if (count == 0) return first;
    // The remainder wraps the combo: with a count of 2, steps 0, 1, 2, 3 give first, second,
    // first, second. There are only three states, so with a count of 5 the remainders 2, 3 and 4
    // all give the third.
    const int r = comboStep % count;
    return r == 0 ? first : r == 1 ? second : third;
}

} // namespace

// Each action follows one of three patterns: a wrapping combo, an opening state followed by a
// channel state, or one state whatever the step.
int CharacterAnimationInfo::GetIDAttack(CharacterActionAnimation actionAnimation, int comboStep) const {
    using H = CharacterAnimatorHash;
    const bool firstStep = comboStep <= 0;
    // A negative step counts as the start of the combo. C++ keeps the sign in a remainder, so -1 %
    // 3 would be -1 and ComboState would answer with the third state.
    if (comboStep < 0) comboStep = 0;
    switch (actionAnimation) {
    case CharacterActionAnimation::Light:
        return ComboState(_baseAttackLightCount, comboStep, H::Light1, H::Light2, H::Light3);
    case CharacterActionAnimation::Heavy:
        return ComboState(_baseAttackHeavyCount, comboStep, H::Heavy1, H::Heavy2, H::Heavy3);
    case CharacterActionAnimation::Accurate:
        return ComboState(_baseAttackAccurateCount, comboStep, H::Accurate1, H::Accurate2, H::Accurate3);
    // Channelled actions do not wrap: step 0 gives the opening state, and steps 1, 2, 3 and so on
    // all give the channel state until the caller starts again from 0.
    case CharacterActionAnimation::Spin:
        return firstStep ? H::Spin : H::SpinChannel;
    case CharacterActionAnimation::ThrowMagic:
        return firstStep ? H::ThrowMagic : H::ThrowMagicChannel;
    case CharacterActionAnimation::UseItem:
        return firstStep ? H::UseItem : H::UseItemChannel;
    case CharacterActionAnimation::UseMagic:
        return firstStep ? H::UseMagic : H::UseMagicChannel;
    case CharacterActionAnimation::Ground:
        return H::Ground;
    case CharacterActionAnimation::Aerial:
        return H::Aerial;
    case CharacterActionAnimation::ThrowItem:
        return H::ThrowItem;
    case CharacterActionAnimation::Charge:
        return H::Charge;
    case CharacterActionAnimation::Jump:
        return H::Jump;
    case CharacterActionAnimation::Roll:
        return H::Roll;
    case CharacterActionAnimation::Dash:
        return H::Dash;
    case CharacterActionAnimation::JumpAttack:
        return H::JumpAttack;
    case CharacterActionAnimation::JumpBack:
        return H::JumpBack;
    }
    // Reached only by a value without a case above. With no default label, many compilers can warn
    // when a new enumerator is not handled here.
    return 0;
}

// There is no combo step here: Light1, Light2 and Light3 all share LightHold, and likewise for the
// heavy and accurate combos.
int CharacterAnimationInfo::GetIDHold(CharacterActionAnimation actionAnimation) const {
    using H = CharacterAnimatorHash;
    switch (actionAnimation) {
    case CharacterActionAnimation::Light:
        return H::LightHold;
    case CharacterActionAnimation::Heavy:
        return H::HeavyHold;
    case CharacterActionAnimation::Accurate:
        return H::AccurateHold;
    case CharacterActionAnimation::Spin:
        return H::SpinHold;
    case CharacterActionAnimation::Ground:
        return H::GroundHold;
    case CharacterActionAnimation::Aerial:
        return H::AerialHold;
    // ThrowMagic, UseItem and UseMagic land here, as do single-state actions such as Roll and
    // Dash. A value that GetIDAttack answers with 0 also gets CastHold, so this result does not
    // tell whether the action is known.
    default:
        return H::CastHold;
    }
}

} // namespace orvane

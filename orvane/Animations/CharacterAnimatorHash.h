/*
 * Gives character code one shared table of name hashes, so that animator states, tags and
 * parameters are compared and addressed as integers instead of text. CharacterAnimationInfo
 * returns states from it, while CharacterStateMachine matches entered states against it and writes
 * parameters through it. The values are compile-time constants and need no set-up or call order.
 * All have the same integer type, so the compiler cannot tell a tag from a parameter or a state;
 * the caller must use each in its proper role.
 */
#pragma once

#include "engine/core/StringHash.h"

#include <cstdint>

namespace orvane {

// The names that character code and its animator controller share (parameters, states and tags),
// each as the animator's hash of the text equal to the constant's own name.
struct CharacterAnimatorHash {
    // The text must match the controller's name exactly, including case. A misspelling still
    // compiles but yields a hash that the controller does not know. The numbered names are the
    // combo states ComboState chooses between, so Accurate1 answers remainder 0.
    static constexpr std::int32_t Accurate1 = engine::StringHash("Accurate1");
    static constexpr std::int32_t Accurate2 = engine::StringHash("Accurate2");
    static constexpr std::int32_t Accurate3 = engine::StringHash("Accurate3");
    static constexpr std::int32_t AccurateHold = engine::StringHash("AccurateHold");
    // Compared with a state's tag, not its name, so one test in CharacterStateMachine covers every
    // state carrying the tag.
    static constexpr std::int32_t Action = engine::StringHash("Action");
    // Also a tag. A state carrying it counts as acting too, and sets IsHoldingAction as well.
    static constexpr std::int32_t ActionHold = engine::StringHash("ActionHold");
    static constexpr std::int32_t ActionInterrupt = engine::StringHash("ActionInterrupt");
    // A float parameter, rewritten on entry to each tagged state of the actions layer, so a value
    // set by other code beforehand does not survive that entry.
    static constexpr std::int32_t ActionSpeed = engine::StringHash("ActionSpeed");
    static constexpr std::int32_t Aerial = engine::StringHash("Aerial");
    static constexpr std::int32_t AerialHold = engine::StringHash("AerialHold");
    // A trigger, cleared together with ActionInterrupt when the actions layer enters a state with
    // neither action tag.
    static constexpr std::int32_t ActionEnd = engine::StringHash("ActionEnd");
    // Matched by short name on the additive layer, where entering it clears the Hurt trigger.
    static constexpr std::int32_t Blank = engine::StringHash("Blank");
    // The held state for actions without a dedicated one, and so the fallback of GetIDHold.
    static constexpr std::int32_t CastHold = engine::StringHash("CastHold");
    static constexpr std::int32_t Charge = engine::StringHash("Charge");
    static constexpr std::int32_t Dash = engine::StringHash("Dash");
    static constexpr std::int32_t Die = engine::StringHash("Die");
    static constexpr std::int32_t Fall = engine::StringHash("Fall");
    static constexpr std::int32_t FallRecover = engine::StringHash("FallRecover");
    static constexpr std::int32_t Ground = engine::StringHash("Ground");
    static constexpr std::int32_t GroundHold = engine::StringHash("GroundHold");
    static constexpr std::int32_t GroundSlope = engine::StringHash("GroundSlope");
    static constexpr std::int32_t Heavy1 = engine::StringHash("Heavy1");
    static constexpr std::int32_t Heavy2 = engine::StringHash("Heavy2");
    static constexpr std::int32_t Heavy3 = engine::StringHash("Heavy3");
    static constexpr std::int32_t HeavyHold = engine::StringHash("HeavyHold");
    static constexpr std::int32_t Hurt = engine::StringHash("Hurt");
    static constexpr std::int32_t IsActing = engine::StringHash("IsActing");
    static constexpr std::int32_t IsFalling = engine::StringHash("IsFalling");
    // Entering a state tagged Action does not clear this flag; CharacterStateMachine clears it
    // only when the actions layer enters an untagged state.
    static constexpr std::int32_t IsHoldingAction = engine::StringHash("IsHoldingAction");
    static constexpr std::int32_t IsMoving = engine::StringHash("IsMoving");
    static constexpr std::int32_t IsParagliding = engine::StringHash("IsParagliding");
    static constexpr std::int32_t IsSitting = engine::StringHash("IsSitting");
    static constexpr std::int32_t IsStunned = engine::StringHash("IsStunned");
    static constexpr std::int32_t IsTurning = engine::StringHash("IsTurning");
    static constexpr std::int32_t Jump = engine::StringHash("Jump");
    static constexpr std::int32_t JumpAttack = engine::StringHash("JumpAttack");
    static constexpr std::int32_t JumpBack = engine::StringHash("JumpBack");
    static constexpr std::int32_t JumpOrientation = engine::StringHash("JumpOrientation");
    static constexpr std::int32_t Light1 = engine::StringHash("Light1");
    static constexpr std::int32_t Light2 = engine::StringHash("Light2");
    static constexpr std::int32_t Light3 = engine::StringHash("Light3");
    static constexpr std::int32_t LightHold = engine::StringHash("LightHold");
    static constexpr std::int32_t MoveLerp = engine::StringHash("MoveLerp");
    static constexpr std::int32_t MoveSpeed = engine::StringHash("MoveSpeed");
    static constexpr std::int32_t Roll = engine::StringHash("Roll");
    // Matched by short name on the base layer when the state is left, which ends the character's
    // spawn.
    static constexpr std::int32_t Spawn = engine::StringHash("Spawn");
    static constexpr std::int32_t Spin = engine::StringHash("Spin");
    // Used from combo step 1 onwards; step 0 plays Spin.
    static constexpr std::int32_t SpinChannel = engine::StringHash("SpinChannel");
    static constexpr std::int32_t SpinHold = engine::StringHash("SpinHold");
    static constexpr std::int32_t ThrowItem = engine::StringHash("ThrowItem");
    static constexpr std::int32_t ThrowMagic = engine::StringHash("ThrowMagic");
    static constexpr std::int32_t ThrowMagicChannel = engine::StringHash("ThrowMagicChannel");
    static constexpr std::int32_t UseItem = engine::StringHash("UseItem");
    static constexpr std::int32_t UseItemChannel = engine::StringHash("UseItemChannel");
    static constexpr std::int32_t UseMagic = engine::StringHash("UseMagic");
    static constexpr std::int32_t UseMagicChannel = engine::StringHash("UseMagicChannel");
};

} // namespace orvane

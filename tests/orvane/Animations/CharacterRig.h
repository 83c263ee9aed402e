#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "orvane/Animations/CharacterAnimation.h"
#include "orvane/Animations/CharacterAnimationInfo.h"
#include "orvane/Animations/ICharacterAnimationTarget.h"
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"

#include <string>

namespace character_test_support {

// A movement source whose state the test sets.
class TestAnimationTarget : public engine::Behaviour, public orvane::ICharacterAnimationTarget {
    ENGINE_OBJECT(TestAnimationTarget, engine::Behaviour)
public:
    TestAnimationTarget() = default;

    float moveSpeed = 0.f;
    bool moving = false;
    bool turning = false;
    bool falling = false;
    bool usesGroundSlope = false;
    float groundSlope = 0.f;

    float MoveSpeed() const override { return moveSpeed; }
    bool IsMoving() const override { return moving; }
    bool IsTurning() const override { return turning; }
    bool IsFalling() const override { return falling; }
    bool UsesGroundSlope() const override { return usesGroundSlope; }
    float GroundSlope() const override { return groundSlope; }
};

// A character controller laid out as character animation expects: eight layers, the locomotion
// parameters, action states on layer 5 tagged "Action" or "ActionHold" that end on ActionEnd or
// ActionInterrupt (or at their end), Spawn on layer 0 and Blank on layer 7, every state carrying
// a CharacterStateMachine. Clip lengths: actions 1 s, Spawn 0.5 s, idle 2 s.
struct CharacterRig {
    // Makes the controller, the override controller, the animation set and the model
    // "Hero" (animator, clip player, character animation) under a parent holding the target.
    static CharacterRig Make(bool withInfo = true, bool withTarget = true);

    engine::AnimatorController* controller = nullptr;
    engine::AnimatorOverrideController* overrideController = nullptr;
    orvane::CharacterAnimationInfo* info = nullptr;
    engine::SceneObject* model = nullptr;
    engine::Animator* animator = nullptr;
    orvane::SimpleAnimation* simple = nullptr;
    orvane::CharacterAnimation* character = nullptr;
    TestAnimationTarget* target = nullptr;
};

} // namespace character_test_support

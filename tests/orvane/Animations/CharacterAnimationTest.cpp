/*
 * Runs the character animation component on a complete rig and checks what it writes to the
 * animator. A fake movement source supplies speed, slope and movement flags; each frame the
 * component turns changes in them into parameters and layer weights. Actions, holds, hurt and
 * spawn are requested by direct calls and then followed through the controller's states. A second
 * fixture covers single clips played outside the controller, with the idle clip blended in before
 * and after. Many cases plant a value such as 99 in a parameter to see whether the component
 * writes it again.
 */
#include "orvane/Animations/CharacterAnimation.h"

#include "CharacterRig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "orvane/Animations/CharacterAnimatorHash.h"
#include "orvane/Animations/CharacterStateMachine.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using character_test_support::CharacterRig;
using orvane::CharacterActionAnimation;
using orvane::CharacterAnimation;
using H = orvane::CharacterAnimatorHash;
using Layers = orvane::CharacterStateMachine;

namespace character_animation_test {

class CharacterAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A rig made without arguments has both an animation set and a movement source, so the
        // component starts out enabled.
        rig = CharacterRig::Make();
    }
    // Changes the set while the character is already using it; the new value takes effect when the
    // component next computes from it.
    void Info(const char* field, const Json& value) { testing_support::SetField(rig.info, field, value); }
    Animator* A() const { return rig.animator; }
    // The state the layer plays, or is cross-fading to.
    int StateOf(int layer) const {
        return A()->IsInTransition(layer) ? A()->GetNextAnimatorStateInfo(layer).shortNameHash
                                          : A()->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    }
    // Picks its state by the same rule as StateOf, so the time and length read belong to the state
    // named there.
    AnimatorStateInfo InfoOf(int layer) const {
        return A()->IsInTransition(layer) ? A()->GetNextAnimatorStateInfo(layer)
                                          : A()->GetCurrentAnimatorStateInfo(layer);
    }

    CharacterRig rig;
};

TEST_F(CharacterAnimationTest, RunsExactlyWithAnAnimationSetAndAMovementSource) {
    EXPECT_TRUE(rig.character->Enabled());
    EXPECT_EQ(A()->runtimeAnimatorController(), rig.overrideController)
        << "the set's controller is installed";

    CharacterRig noInfo = CharacterRig::Make(false);
    EXPECT_FALSE(noInfo.character->Enabled());
    CharacterRig noTarget = CharacterRig::Make(true, false);
    EXPECT_FALSE(noTarget.character->Enabled()) << "enabled by the set, then disabled for want of a source";

    // Taking the set away disables the component, and without a set it also refuses to be enabled
    // by hand.
    rig.character->SetAnimationInfo(nullptr);
    EXPECT_FALSE(rig.character->Enabled());
    rig.character->SetEnabled(true);
    EXPECT_FALSE(rig.character->Enabled());
    rig.character->PlayAction(CharacterActionAnimation::Light, 1.f);
    Step();
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash("Idle")) << "no action without a set";
}

TEST_F(CharacterAnimationTest, WritesTheSpeedBlendOnlyFor0_4SecondsAfterTheScaledSpeedChanges) {
    rig.target->moveSpeed = 2.f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 2.f);
    StepSeconds(0.3f);
    // 99 is a value the component would not produce, so finding it replaced proves a write. This
    // frame still falls within 0.4 s of the change.
    A()->SetFloat(H::MoveSpeed, 99.f);
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 2.f) << "still within the window";
    // More than 0.5 s have now passed since the change, so the planted values below should
    // survive.
    StepSeconds(0.2f);
    A()->SetFloat(H::MoveSpeed, 99.f);
    A()->SetFloat(H::MoveLerp, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 99.f) << "a constant speed stops the writes";
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveLerp), 0.5f);
    // A new speed opens the window again, and the first frame already writes.
    rig.target->moveSpeed = 3.f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 3.f);
}

// The transition's x is the speed where running starts to blend in and y the speed where it is
// complete; the last two fields are the expected parameters.
struct BlendCase {
    float transitionX, transitionY, speed;
    float moveLerp;
    float moveSpeed; // walk multiplier 1, run multiplier 2
};

TEST_F(CharacterAnimationTest, BlendsWalkIntoRunAlongTheTransition) {
    // Between 2 and 6, speed 4 is (4 - 2) / (6 - 2) = 0.5 of the way, so the multiplier is 1.5 and
    // the result 6. Outside the range the blend stays at 0 or 1. With equal ends the range has no
    // width and the switch happens right at 4, without a division by zero.
    const BlendCase cases[] = {
        {4, 4, 3.9f, 0.f, 3.9f}, {4, 4, 4.f, 1.f, 8.f}, {2, 6, 4.f, 0.5f, 6.f},
        {2, 6, 7.f, 1.f, 14.f},  {2, 6, 1.f, 0.f, 1.f},
    };
    Info("_runAnimationSpeedMultiplier", 2.f);
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.transitionX << ", " << c.transitionY << ") at " << c.speed);
        Info("_walkToRunAnimationMovementSpeedTransition", Json::array({c.transitionX, c.transitionY}));
        A()->SetFloat(H::MoveLerp, 0.f);
        rig.target->moveSpeed = c.speed;
        // Half a second outlasts the 0.4 s of writes, so the last values of the window are read.
        StepSeconds(0.5f);
        EXPECT_NEAR(A()->GetFloat(H::MoveLerp), c.moveLerp, 0.01f);
        EXPECT_NEAR(A()->GetFloat(H::MoveSpeed), c.moveSpeed, 0.03f);
        // Without this the third case, at speed 4 like the second, would bring no change and so no
        // writes.
        rig.target->moveSpeed = -1.f; // the next case starts with a change of speed
        Step();
    }
}

TEST_F(CharacterAnimationTest, ScalesTheSpeedByTheModelsScaleAgainstItsReferenceScale) {
    // Only z is scaled, and the speed becomes 6 / 2 = 3.
    rig.model->transform()->SetLocalScale(Vector3(1.f, 1.f, 2.f));
    rig.target->moveSpeed = 6.f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 3.f) << "twice the reference scale halves the speed";
    // Scale 2 against reference 2 is a factor of 1, so the speed of 5 passes through unchanged.
    testing_support::SetField(rig.character, "_referenceScale", 2.f);
    rig.target->moveSpeed = 5.f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 5.f);
    rig.character->SetMoveSpeedOverride(1.f);
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 1.f) << "the override replaces the source's speed";
}

TEST_F(CharacterAnimationTest, FollowsTheGroundSlopeWhenItChangesByMoreThan0_05) {
    Info("_slopeAnimationSpeedMultiplier", 3.f);
    rig.target->usesGroundSlope = true;
    rig.target->groundSlope = 0.5f;
    rig.target->moveSpeed = 1.f;
    // Long enough for the writes caused by the new speed to end; otherwise they would overwrite
    // the 99 planted below.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(A()->GetFloat(H::GroundSlope), 0.5f);
    // Slope 0.5 lies halfway between multipliers 1 and 3: 1 + 0.5 * 2 = 2, times speed 1.
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 2.f) << "halfway from the walk multiplier to the slope one";

    A()->SetFloat(H::MoveSpeed, 99.f);
    rig.target->groundSlope = 0.54f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 99.f) << "a change of 0.04 is not one";
    // The parameter receives the raw slope, while the blend uses its size limited to 1, which
    // gives the full multiplier of 3. A downward slope therefore counts like an upward one.
    rig.target->groundSlope = -1.5f;
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::GroundSlope), -1.5f);
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 3.f) << "the slope's weight stops at 1";
}

// Weights of the three layers and the speed multiplier they should lead to.
struct LayerCase {
    float sticks, tired, swim;
    float multiplier;
};

TEST_F(CharacterAnimationTest, BlendsTheSpeedMultiplierByTheWeightsOfTheSticksTiredAndSwimLayers) {
    Info("_runAnimationSpeedMultiplier", 2.f);
    Info("_walkWithSticksAnimationSpeedMultiplier", 0.5f);
    Info("_tiredAnimationSpeedMultiplier", 0.25f);
    Info("_swimAnimationSpeedMultiplier", 0.75f);
    // The blends are applied one after another, not averaged: with sticks and tired at 0.5, 1 goes
    // halfway to 0.5, giving 0.75, and then halfway to 0.25, giving 0.5. Weights of 2 and -1 count
    // as 1 and 0.
    const LayerCase cases[] = {
        {0, 0, 0, 1.f},        {1, 0, 0, 0.5f},  {0, 1, 0, 0.25f}, {0, 0, 1, 0.75f},
        {0.5f, 0.5f, 0, 0.5f}, {0, 2, 0, 0.25f}, {-1, 0, 0, 1.f},
    };
    // Rises from 1 to 2.5 over the seven cases and so stays below the default transition at 4; the
    // run multiplier of 2 must not show up.
    float speed = 1.f;
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sticks << " " << c.tired << " " << c.swim);
        rig.character->SetWalkWithSticksWeight(c.sticks);
        rig.character->SetTiredWeight(c.tired);
        // The swimming weight is read from the animator's layer, while the other two are set
        // through the character.
        A()->SetLayerWeight(Layers::BaseSwimmingLayer, c.swim);
        rig.target->moveSpeed = speed;
        Step();
        EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), speed * c.multiplier);
        speed += 0.25f; // a change of speed each time, always walking
    }
    EXPECT_FLOAT_EQ(rig.character->WalkWithSticksWeight(), -1.f) << "the weight itself is kept";
}

TEST_F(CharacterAnimationTest, MirrorsTheSourcesBoolsWhenTheyChangeAndPicksTheActionLayers) {
    // Planted before the first frame, to show that the falling flag is written once even though
    // the source has not changed.
    A()->SetBool(H::IsFalling, true);
    Step();
    EXPECT_FALSE(A()->GetBool(H::IsFalling)) << "the first frame writes the falling state";
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseActionsLayer), 0.f) << "no change of moving yet";

    rig.target->moving = true;
    Step();
    EXPECT_TRUE(A()->GetBool(H::IsMoving));
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseActionsLayer), 0.f);
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::UpperBodyActionsLayer), 1.f) << "moving: upper-body actions";
    // Clearing the flag behind the component's back shows that it compares the source with its
    // last value, not with the animator.
    A()->SetBool(H::IsMoving, false);
    Step();
    EXPECT_FALSE(A()->GetBool(H::IsMoving)) << "an unchanged source is not written again";

    // Moving ends and turning begins in the same frame, so the character never counts as standing
    // and the upper-body layer stays.
    rig.target->moving = false;
    rig.target->turning = true;
    rig.target->falling = true;
    Step();
    EXPECT_TRUE(A()->GetBool(H::IsTurning));
    EXPECT_TRUE(A()->GetBool(H::IsFalling));
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::UpperBodyActionsLayer), 1.f) << "turning counts as moving";
    rig.target->turning = false;
    Step();
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseActionsLayer), 1.f) << "standing: whole-body actions";
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::UpperBodyActionsLayer), 0.f);

    // Asking for a layer sets its weight at once, before a frame runs.
    rig.character->PlayAction(CharacterActionAnimation::Jump, 1.f, 0,
                              CharacterAnimation::ActionLayer::UpperBody);
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::UpperBodyActionsLayer), 1.f);
    // Starting and stopping would normally hand the weight back to the whole-body layer, as it did
    // above.
    rig.target->moving = true;
    Step();
    rig.target->moving = false;
    Step();
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::UpperBodyActionsLayer), 1.f) << "the layer asked for holds";
}

// One action request, the state it should reach, and the seconds the whole clip should take.
struct ActionCase {
    CharacterActionAnimation action;
    int comboIndex;
    float duration;
    const char* state;
    float timeNormalized;
};

TEST_F(CharacterAnimationTest, PlaysEachActionsStateTimedByItsItemsRatio) {
    using A_ = CharacterActionAnimation;
    // The time is the duration divided by the item's ratio: 1 / 0.5 = 2 for Light1 and 1 / 0.8 =
    // 1.25 for the spin channel. Index 3 wraps round to Light1. Durations of 0 or less behave like
    // 0.1 s, 0.1 / 0.5 = 0.2, which keeps the playback speed finite and positive.
    const ActionCase cases[] = {
        {A_::Light, 0, 1.f, "Light1", 2.f},       {A_::Light, 1, 1.f, "Light2", 4.f},
        {A_::Light, 2, 1.f, "Light3", 2.f},       {A_::Light, 3, 0.5f, "Light1", 1.f},
        {A_::Spin, 1, 1.f, "SpinChannel", 1.25f}, {A_::UseItem, 5, 1.f, "UseItemChannel", 2.5f},
        {A_::Jump, 4, 2.f, "Jump", 2.f},          {A_::Light, 0, 0.f, "Light1", 0.2f},
        {A_::Light, 0, -3.f, "Light1", 0.2f},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.state);
        rig.character->PlayAction(c.action, c.duration, c.comboIndex);
        EXPECT_FLOAT_EQ(rig.character->ActionTimeNormalized(), c.timeNormalized);
        EXPECT_EQ(rig.character->LatestActionAnimation(), c.action);
        Step();
        EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash(c.state));
        EXPECT_TRUE(A()->GetBool(H::IsActing));
        // Speed is clip length over target time, so a 1 s clip meant to take 2 s plays at 0.5.
        EXPECT_FLOAT_EQ(A()->GetFloat(H::ActionSpeed), 1.f / c.timeNormalized) << "1 s clips";
        // Each case has to be back in the idle state before the next, so the action is interrupted
        // and given time to blend out.
        rig.character->Stop(true);
        StepSeconds(0.3f);
    }
}

TEST_F(CharacterAnimationTest, TheRatioOfTheClipLastsTheRequestedDuration) {
    // Light1 has a ratio of 0.5, so half the clip has to fill the requested second and the whole
    // clip is stretched to 2 s.
    rig.character->PlayAction(CharacterActionAnimation::Light, 1.f, 0, CharacterAnimation::ActionLayer::Base);
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseActionsLayer), 1.f);
    EXPECT_TRUE(rig.character->IsProceduralAnimationsPaused()) << "Light1 pauses procedural animation";
    StepSeconds(1.f);
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), H::Light1);
    EXPECT_NEAR(InfoOf(Layers::BaseActionsLayer).normalizedTime, 0.5f, 0.02f) << "ratio 0.5 in 1 s";
    EXPECT_FLOAT_EQ(InfoOf(Layers::BaseActionsLayer).length, 2.f);
    // 2.1 s after the start the stretched clip is over, and the controller has left the state by
    // itself.
    StepSeconds(1.1f);
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash("Idle")) << "the clip ends after 2 s";
    EXPECT_FALSE(A()->GetBool(H::IsActing));
    EXPECT_FALSE(rig.character->IsProceduralAnimationsPaused()) << "leaving the action clears its pause";
}

TEST_F(CharacterAnimationTest, SpinThrowMagicAndUseMagicHaveNoThirdStep) {
    for (CharacterActionAnimation action :
         {CharacterActionAnimation::Spin, CharacterActionAnimation::ThrowMagic,
          CharacterActionAnimation::UseMagic}) {
        // Step 2 is turned down before anything is recorded: the latest action and the time keep
        // their initial values, although a duration of 5 would have changed the time. The set's
        // own lookup does answer for such steps, so the limit lies in PlayAction.
        rig.character->PlayAction(action, 5.f, 2);
        Step();
        EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash("Idle"));
        EXPECT_EQ(rig.character->LatestActionAnimation(), CharacterActionAnimation::Light);
        EXPECT_FLOAT_EQ(rig.character->ActionTimeNormalized(), 1.f);
    }
}

TEST_F(CharacterAnimationTest, StopEndsOrInterruptsTheRunningAction) {
    for (bool interruption : {false, true}) {
        SCOPED_TRACE(interruption);
        // A trigger set with no action running would stay pending and could end the next action as
        // soon as it starts.
        rig.character->Stop(interruption);
        EXPECT_FALSE(A()->GetBool(H::ActionEnd)) << "no action, no trigger";
        EXPECT_FALSE(A()->GetBool(H::ActionInterrupt));

        rig.character->PlayAction(CharacterActionAnimation::Light, 1.f, 0);
        Step();
        // Exactly one of the two triggers is raised, chosen by the argument, and it is read before
        // a frame can consume it.
        rig.character->Stop(interruption);
        EXPECT_EQ(A()->GetBool(H::ActionInterrupt), interruption);
        EXPECT_EQ(A()->GetBool(H::ActionEnd), !interruption);
        StepSeconds(0.3f);
        EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash("Idle"));
        EXPECT_FALSE(A()->GetBool(H::IsActing));
        EXPECT_FALSE(A()->GetBool(H::ActionEnd)) << "consumed or reset on leaving";
        EXPECT_FALSE(A()->GetBool(H::ActionInterrupt));
    }
}

TEST_F(CharacterAnimationTest, HeldActionsCrossFadeOnceAndStopReleasesThem) {
    rig.character->PlayHoldAction(CharacterActionAnimation::Light);
    Step();
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), H::LightHold);
    EXPECT_TRUE(rig.character->IsHoldingAction());
    EXPECT_TRUE(A()->GetBool(H::IsActing));
    StepSeconds(0.5f);
    // Time within the held state is the evidence: a restart would bring it back towards 0.
    const float before = InfoOf(Layers::BaseActionsLayer).normalizedTime;
    rig.character->PlayHoldAction(CharacterActionAnimation::Light);
    Step();
    EXPECT_GT(InfoOf(Layers::BaseActionsLayer).normalizedTime, before) << "the second hold does not restart";
    EXPECT_FALSE(A()->IsInTransition(Layers::BaseActionsLayer));

    rig.character->Stop(false);
    EXPECT_FALSE(rig.character->IsHoldingAction());
    StepSeconds(0.3f);
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), StringHash("Idle"));

    // Charge has no held state of its own, so the general one is used.
    rig.character->PlayHoldAction(CharacterActionAnimation::Charge);
    Step();
    EXPECT_EQ(StateOf(Layers::BaseActionsLayer), H::CastHold);
    rig.character->PlayAction(CharacterActionAnimation::Jump, 1.f);
    EXPECT_FALSE(rig.character->IsHoldingAction()) << "an action drops the hold";
}

TEST_F(CharacterAnimationTest, HurtWeighsTheStrafingLayerAndBlankDropsAPendingHurt) {
    // The drawn number is limited to the range 0.7 to 1: 1.2 becomes 1, 0.5 becomes 0.7, and 0.8
    // stays.
    const std::pair<float, float> draws[] = {{1.2f, 1.f}, {0.5f, 0.7f}, {0.8f, 0.8f}};
    for (auto [draw, weight] : draws) {
        Random::Script({draw});
        rig.character->PlayHurt();
        EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseStrafingLayer), weight);
    }
    // Recording shows the range that is asked for, 0.5 to 1.2, which the scripted draws above
    // cannot reveal, and that one hurt makes a single draw.
    Random::StartRecording();
    rig.character->PlayHurt();
    const std::vector<Random::Draw> recorded = Random::StopRecording();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(recorded[0].min), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(recorded[0].max), 1.2f);

    // No frame ran during the calls above, so together they start one reaction.
    Step();
    EXPECT_EQ(StateOf(Layers::BaseAdditiveLayer), StringHash("HurtReaction"));
    rig.character->PlayHurt();
    EXPECT_TRUE(A()->GetBool(H::Hurt)) << "pending while the reaction plays";
    // The reaction ends within 0.6 s. Entering the blank state clears the waiting trigger, and the
    // extra frame below shows that no second reaction follows.
    StepSeconds(0.6f);
    EXPECT_EQ(StateOf(Layers::BaseAdditiveLayer), H::Blank);
    EXPECT_FALSE(A()->GetBool(H::Hurt));
    Step();
    EXPECT_EQ(StateOf(Layers::BaseAdditiveLayer), H::Blank);
}

TEST_F(CharacterAnimationTest, SpawnLastsUntilTheControllerLeavesItsState) {
    Step();
    rig.character->PlaySpawn();
    // True straight after the request, before the animator has had a frame to enter the state, so
    // callers see no gap.
    EXPECT_TRUE(rig.character->IsPlayingSpawn());
    Step();
    EXPECT_EQ(StateOf(Layers::BaseLayer), H::Spawn);
    EXPECT_TRUE(rig.character->IsPlayingSpawn());
    StepSeconds(0.6f);
    EXPECT_EQ(StateOf(Layers::BaseLayer), StringHash("Locomotion"));
    EXPECT_FALSE(rig.character->IsPlayingSpawn());

    // No frame runs after this, so the trigger is still unconsumed when it is read.
    rig.character->PlayFallRecover();
    EXPECT_TRUE(A()->GetBool(H::FallRecover));
}

TEST_F(CharacterAnimationTest, SwimmingTweensItsLayerAndRecomputesTheSpeedBlend) {
    Info("_swimAnimationSpeedMultiplier", 0.5f);
    rig.target->moveSpeed = 2.f;
    // Lets the speed window close, so that only the swimming change can overwrite the 99 planted
    // next.
    StepSeconds(0.5f);
    A()->SetFloat(H::MoveSpeed, 99.f);
    rig.character->SetIsSwimming(true);
    // A quarter of a second lands in the middle of the tween; the bounds below need just that, not
    // an exact weight.
    StepSeconds(0.25f);
    const float halfway = A()->GetLayerWeight(Layers::BaseSwimmingLayer);
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    EXPECT_LT(A()->GetFloat(H::MoveSpeed), 2.f) << "the speed follows the swimming weight";
    rig.character->SetIsSwimming(false);
    // Were the first tween still running, it would push the weight further up.
    StepSeconds(0.05f);
    EXPECT_LT(A()->GetLayerWeight(Layers::BaseSwimmingLayer), halfway) << "the running tween is replaced";
    // 0.15 s after the reversal the layer is fully off, although raising it was unfinished after
    // 0.25 s.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseSwimmingLayer), 0.f);

    rig.character->SetIsSwimming(true);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseSwimmingLayer), 1.f);
    // Happens while the layer is at full weight, so a reset of the weight would be noticed.
    rig.character->SetEnabled(false);
    EXPECT_FALSE(rig.character->IsSwimming()) << "disabling forgets the flag, not the weight";
    EXPECT_FLOAT_EQ(A()->GetLayerWeight(Layers::BaseSwimmingLayer), 1.f);
}

TEST_F(CharacterAnimationTest, PausersKeepProceduralAnimationPausedUntilEachIsDisposed) {
    EXPECT_FALSE(rig.character->IsProceduralAnimationsPaused());
    {
        // Each pauser counts as one pause, and procedural animation resumes when the last is given
        // up, by Dispose or by leaving the scope.
        CharacterAnimation::ProceduralAnimationPauser first = rig.character->ProceduralAnimationsPauser();
        auto second = rig.character->ProceduralAnimationsPauser();
        EXPECT_TRUE(rig.character->IsProceduralAnimationsPaused());
        second.Dispose();
        second.Dispose();
        EXPECT_TRUE(rig.character->IsProceduralAnimationsPaused()) << "disposing twice counts once";
        // The move hands the pause over: the emptied source must not release it as well, and it
        // ends when the new owner leaves the scope.
        CharacterAnimation::ProceduralAnimationPauser moved = std::move(first);
        EXPECT_TRUE(rig.character->IsProceduralAnimationsPaused());
    }
    EXPECT_FALSE(rig.character->IsProceduralAnimationsPaused());
}

TEST_F(CharacterAnimationTest, AnInvisibleCharacterDoesNothingPerFrame) {
    rig.target->moveSpeed = 1.f;
    Step();
    rig.character->OnVisibilityChanged(false);
    EXPECT_TRUE(rig.character->Sleep());
    rig.target->moveSpeed = 2.f;
    rig.target->moving = true;
    // Both changes arrive while the character is hidden, so neither reaches the animator during
    // these three frames.
    Step(3);
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 1.f);
    EXPECT_FALSE(A()->GetBool(H::IsMoving));
    // The changes are not lost: the source is compared with the last values seen, so the next
    // frame catches up.
    rig.character->OnVisibilityChanged(true);
    Step();
    EXPECT_FLOAT_EQ(A()->GetFloat(H::MoveSpeed), 2.f);
    EXPECT_TRUE(A()->GetBool(H::IsMoving));
}

// Adds a one-second clip to the rig, which keeps the expected playback times easy to work out.
class CharacterClipPlaybackTest : public CharacterAnimationTest {
protected:
    void SetUp() override {
        CharacterAnimationTest::SetUp();
        wave = Asset::Create<AnimationClip>("Wave");
        wave->SetLength(1.f);
    }
    // A state that does not exist gives -1, which matches none of the expected speeds, so it fails
    // the comparison instead of dereferencing null.
    float Speed(const char* state) {
        auto s = rig.simple->GetState(state);
        return s ? s->speed() : -1.f;
    }
    AnimationClip* wave = nullptr;
};

TEST_F(CharacterClipPlaybackTest, BlendsFromTheIdleIntoTheClipAndBackBeforeStopping) {
    // The 2 s idle at speed 50 takes 0.04 s, the clip at speed 2 takes 0.5 s, and the idle at
    // speed 4 another 0.5 s. The checks fall at 0.1, 0.6 and 1.15 s, inside the clip, inside the
    // return and after the end at 1.04 s.
    RoutineHandle handle = rig.character->PlaySimple(wave, 0.3f, 2.f);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_FLOAT_EQ(Speed("IdleClip"), 50.f) << "first catches up with the idle";
    EXPECT_TRUE(rig.simple->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Speed("Wave"), 2.f);
    EXPECT_TRUE(rig.simple->IsPlaying("Wave"));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Speed("IdleClip"), 4.f) << "back to the idle after 1 s / 2";
    EXPECT_TRUE(handle.IsRunning());
    StepSeconds(0.55f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(rig.simple->isPlaying());
}

TEST_F(CharacterClipPlaybackTest, StopBlendsBackToTheIdleUnlessItInterrupts) {
    RoutineHandle handle = rig.character->PlaySimple(wave, 0.3f, 1.f, true);
    StepSeconds(3.f);
    EXPECT_TRUE(handle.IsRunning()) << "a looping clip plays until stopped";
    EXPECT_TRUE(rig.simple->IsPlaying("Wave"));
    // The routine ends at once, but the player runs on for the way back to the idle, so the handle
    // alone does not tell whether a clip still shows.
    rig.character->Stop(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FLOAT_EQ(Speed("IdleClip"), 4.f);
    StepSeconds(0.4f);
    EXPECT_TRUE(rig.simple->isPlaying());
    // 0.6 s after the stop, past the 0.5 s the idle takes.
    StepSeconds(0.2f);
    EXPECT_FALSE(rig.simple->isPlaying()) << "stopped after the idle's 2 s / 4";

    handle = rig.character->PlaySimple(wave, 0.3f, 1.f, true);
    StepSeconds(0.5f);
    rig.character->Stop(true);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(rig.simple->isPlaying()) << "an interruption stops at once";
}

TEST_F(CharacterClipPlaybackTest, WithoutAnIdleClipTheClipPlaysAloneAndStopsAtOnce) {
    // Removed before playing, so neither the lead-in nor the way back has a clip to use.
    Info("_baseIdle", nullptr);
    RoutineHandle handle = rig.character->PlaySimpleDuration(wave, 0.3f, 4.f);
    EXPECT_FLOAT_EQ(Speed("Wave"), 0.25f) << "1 s of clip over 4 s";
    EXPECT_EQ(rig.simple->GetState("IdleClip"), nullptr);
    // The checks at 3.9 and 4.1 s bracket the requested 4 s; no idle phase is added at either end.
    StepSeconds(3.9f);
    EXPECT_TRUE(handle.IsRunning());
    StepSeconds(0.2f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(rig.simple->isPlaying());

    // Looping, so it would not end by itself; the stop ends it without any frame in between.
    handle = rig.character->PlaySimple(wave, 0.3f, 1.f, true);
    rig.character->Stop(false);
    EXPECT_FALSE(handle.IsRunning()) << "nothing to blend back to";
    EXPECT_FALSE(rig.simple->isPlaying());
}

} // namespace character_animation_test

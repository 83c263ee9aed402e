/*
 * Translates the movement source's state into animator parameters, comparing it with cached values
 * so that steady input writes little. Actions take another path: a request resolves a state hash
 * through the animation set, cross-fades to that state and sets two layer weights that decide
 * where it shows. The locomotion pass sets those weights again when moving or turning starts or
 * stops. Plain clips bypass the controller through a routine, and a new one replaces the one still
 * running. Locomotion and actions do nothing until wake-up has found the animator.
 */
#include "orvane/Animations/CharacterAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tweens.h"
#include "orvane/Animations/CharacterAnimatorHash.h"
#include "orvane/Animations/CharacterStateMachine.h"
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterAnimation)

using H = CharacterAnimatorHash;
using Layers = CharacterStateMachine;

namespace {

// How long after a change of scaled speed (or swimming) the speed blend keeps being recomputed.
constexpr float kSpeedBlendTime = 0.4f;
constexpr float kGroundSlopeThreshold = 0.05f;
constexpr float kMoveLerpSmoothTime = 0.1f;
constexpr float kActionCrossFade = 0.2f;
constexpr float kMinimumActionDuration = 0.1f;
constexpr float kIdleTransition = 0.3f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

void CharacterAnimation::DeclareFields(engine::FieldSet<CharacterAnimation>& fields) {
    fields.Add("_characterAnimationInfo", &CharacterAnimation::_characterAnimationInfo)
        .Add("_referenceScale", &CharacterAnimation::_referenceScale);
}

// ---- Pausers ---------------------------------------------------------------------------------

CharacterAnimation::ProceduralAnimationPauser::ProceduralAnimationPauser(
    ProceduralAnimationPauser&& other) noexcept
    : _characterAnimation(std::move(other._characterAnimation)) {
    // The source must end up empty, or its destructor would release the same pause a second time.
    other._characterAnimation = nullptr;
}

CharacterAnimation::ProceduralAnimationPauser&
CharacterAnimation::ProceduralAnimationPauser::operator=(ProceduralAnimationPauser&& other) noexcept {
    if (this != &other) {
        // The pause held so far is released before the new one is taken over; otherwise its count
        // would never come down.
        Dispose();
        _characterAnimation = std::move(other._characterAnimation);
        other._characterAnimation = nullptr;
    }
    return *this;
}

void CharacterAnimation::ProceduralAnimationPauser::Dispose() noexcept {
    // A character that no longer exists is skipped, and the count never drops below zero.
    if (CharacterAnimation* character = _characterAnimation.Get())
        if (character->_proceduralAnimationsPauserValue > 0) --character->_proceduralAnimationsPauserValue;
    _characterAnimation = nullptr;
}

CharacterAnimation::ProceduralAnimationPauser CharacterAnimation::ProceduralAnimationsPauser() {
    // Pausers are counted, not flagged: with two alive the count is 2, and disposing one leaves 1,
    // so the pause holds until both are gone.
    ++_proceduralAnimationsPauserValue;
    return ProceduralAnimationPauser(this);
}

// ---- Lifecycle -------------------------------------------------------------------------------

void CharacterAnimation::Awake() {
    _animator = sceneObject()->GetComponent<engine::Animator>();
    _simpleAnimation = sceneObject()->GetComponent<SimpleAnimation>();
    _target = sceneObject()->GetComponentInParent<ICharacterAnimationTarget>();
}

void CharacterAnimation::OnEnable() {
    _actionTimeNormalized = 1.f;
    // No real speed equals negative infinity, so the first locomotion pass sees a change and opens
    // the speed blend window.
    _previousSpeed = engine::Mathf::NegativeInfinity;
    _latestSpeedChangedTime = engine::Mathf::NegativeInfinity;
    if (!HasInfo() || !_target) SetEnabled(false);
}

void CharacterAnimation::OnDisable() {
    _isSwimming = false;
    _previousIsMoving = false;
    _previousIsTurning = false;
    // An empty value differs from both true and false, so the next locomotion pass writes the
    // falling state whatever it is.
    _previousIsFalling.reset();
    _previousGroundSlope = 0.f;
}

void CharacterAnimation::OnDestroy() {
    engine::Tweens::Kill(engine::TweenId(SwimTweenTarget()));
}

void CharacterAnimation::SetAnimationInfo(CharacterAnimationInfo* info) {
    // The set is stored before enabling, because OnEnable disables the component again when it
    // finds none. Passing null leaves the animator's current controller in place.
    _characterAnimationInfo = info;
    if (info)
        if (engine::Animator* a = animator())
            a->SetRuntimeAnimatorController(info->runtimeAnimatorController());
    SetEnabled(info != nullptr);
}

// ---- Layers ----------------------------------------------------------------------------------

float CharacterAnimation::TiredWeight() const {
    engine::Animator* a = animator();
    return a ? a->GetLayerWeight(Layers::BaseTiredLayer) : 0.f;
}

void CharacterAnimation::SetTiredWeight(float weight) {
    if (engine::Animator* a = animator()) a->SetLayerWeight(Layers::BaseTiredLayer, weight);
}

float CharacterAnimation::WalkWithSticksWeight() const {
    engine::Animator* a = animator();
    return a ? a->GetLayerWeight(Layers::BaseWalkingWithSticksLayer) : 0.f;
}

void CharacterAnimation::SetWalkWithSticksWeight(float weight) {
    if (engine::Animator* a = animator()) a->SetLayerWeight(Layers::BaseWalkingWithSticksLayer, weight);
}

void CharacterAnimation::SetIsSwimming(bool swimming) {
    // Repeating the current state returns here, so a blend in progress is not restarted.
    if (swimming == _isSwimming) return;
    _isSwimming = swimming;
    engine::Tweens::Kill(engine::TweenId(SwimTweenTarget()));
    if (engine::Animator* a = animator()) {
        // The tween can outlive this call, so it holds a checked reference instead of the raw
        // pointer. Its getter reads the current weight, so a reversal at 0.6 fades from 0.6 and
        // does not jump.
        engine::Ref<engine::Animator> ref(a);
        engine::Tweens::To<float>(
            [ref] { return ref ? ref->GetLayerWeight(Layers::BaseSwimmingLayer) : 0.f; },
            [ref](float weight) {
                if (ref) ref->SetLayerWeight(Layers::BaseSwimmingLayer, weight);
            },
            swimming ? 1.f : 0.f, swimming ? 0.5f : 0.1f)
            .SetTarget(SwimTweenTarget())
            .SetLink(sceneObject());
    }
    // The playback speed depends on the swimming weight, so the blend window reopens even though
    // the movement speed may not have changed.
    _latestSpeedChangedTime = engine::Time::GameTime();
}

bool CharacterAnimation::IsHoldingAction() const {
    engine::Animator* a = animator();
    return a && a->GetBool(H::IsHoldingAction);
}

bool CharacterAnimation::TargetMovingOrTurning() const {
    if (ICharacterAnimationTarget* target = _target.Get()) return target->IsMoving() || target->IsTurning();
    // Without a movement source the last values seen by the locomotion pass stand in.
    return _previousIsMoving || _previousIsTurning;
}

void CharacterAnimation::UpdateActionLayersWeight() {
    engine::Animator* a = animator();
    if (!a) return;
    // One of the two layers gets weight 1 and the other 0. An explicit layer choice is kept, while
    // Default picks the upper body during moving or turning and the base layer at rest.
    bool upperBody = _latestActionAnimationLayer == ActionLayer::UpperBody;
    if (_latestActionAnimationLayer == ActionLayer::Default) upperBody = TargetMovingOrTurning();
    a->SetLayerWeight(Layers::BaseActionsLayer, upperBody ? 0.f : 1.f);
    a->SetLayerWeight(Layers::UpperBodyActionsLayer, upperBody ? 1.f : 0.f);
}

// ---- Locomotion ------------------------------------------------------------------------------

void CharacterAnimation::LateUpdate() {
    // While asleep the cached values stay as they are, so the first pass after waking still
    // notices what changed in the meantime.
    if (_sleep) return;
    UpdateLocomotion();
}

void CharacterAnimation::UpdateLocomotion() {
    ICharacterAnimationTarget* target = _target.Get();
    engine::Animator* a = animator();
    CharacterAnimationInfo* info = _characterAnimationInfo.Get();
    if (!target || !a || !info) return;

    const float speed = _moveSpeedOverride ? *_moveSpeedOverride : target->MoveSpeed();
    // Larger models cover more ground per stride, so speed is divided by relative size: speed 4 at
    // scale 2 with reference scale 1 gives 2.
    const float scaledSpeed = speed / (transform()->LocalScale().z / _referenceScale);
    const float now = engine::Time::GameTime();
    if (scaledSpeed != _previousSpeed) {
        _previousSpeed = scaledSpeed;
        _latestSpeedChangedTime = now;
    }

    const bool usesGroundSlope = target->UsesGroundSlope();
    bool slopeChanged = false;
    if (usesGroundSlope) {
        const float slope = target->GroundSlope();
        // The comparison is with the last accepted slope, not last frame's, so slow drift still
        // counts: from 0, a slope of 0.03 is ignored and 0.06 is taken.
        if (std::fabs(slope - _previousGroundSlope) > kGroundSlopeThreshold) {
            _previousGroundSlope = slope;
            slopeChanged = true;
        }
    }

    // At steady speed and slope this block is skipped. The window leaves the smoothing time to
    // settle after the last change, while a slope change alone runs it for that frame.
    if (now - _latestSpeedChangedTime < kSpeedBlendTime || slopeChanged) {
        const engine::Vector2 transition = info->WalkToRunAnimationMovementSpeedTransition();
        // With a transition from 2 to 4, speed 3 gives 0.5. An empty or reversed range becomes a
        // hard step at its x value, which also avoids dividing by zero.
        const float runTarget =
            transition.x >= transition.y
                ? (scaledSpeed >= transition.x ? 1.f : 0.f)
                : engine::Mathf::Clamp01((scaledSpeed - transition.x) / (transition.y - transition.x));
        float moveLerp = engine::Mathf::SmoothDamp(a->GetFloat(H::MoveLerp), runTarget,
                                                   _smoothMoveLerpVelocity, kMoveLerpSmoothTime,
                                                   engine::Mathf::Infinity, engine::Time::DeltaTime());
        // Smoothing only creeps toward its target, so values close to an end snap to it and the
        // blend finishes as pure walk or pure run.
        if (moveLerp > 0.99f)
            moveLerp = 1.f;
        else if (moveLerp < 0.01f)
            moveLerp = 0.f;
        a->SetFloat(H::MoveLerp, moveLerp);

        const float walk = info->WalkAnimationSpeedMultiplier();
        const float run = info->RunAnimationSpeedMultiplier();
        float base = walk;
        if (usesGroundSlope) {
            a->SetFloat(H::GroundSlope, _previousGroundSlope);
            // Slope changes only the walking share, and uphill and downhill count alike: walk 1,
            // slope multiplier 0.8 and slope -0.5 give 0.9.
            base = Lerp(walk, info->SlopeAnimationSpeedMultiplier(),
                        std::fmin(std::fabs(_previousGroundSlope), 1.f));
        }
        const float m = engine::Mathf::Clamp01(moveLerp);
        const float sticksWeight =
            engine::Mathf::Clamp01(a->GetLayerWeight(Layers::BaseWalkingWithSticksLayer));
        const float tiredWeight = engine::Mathf::Clamp01(a->GetLayerWeight(Layers::BaseTiredLayer));
        const float swimWeight = engine::Mathf::Clamp01(a->GetLayerWeight(Layers::BaseSwimmingLayer));
        // The order sets priority, since each blend covers the earlier ones by its weight. Walk 1
        // and sticks 0.6 at weight 0.5 give 0.8 when not running, but a swimming weight of 1 then
        // replaces that entirely.
        float multiplier = Lerp(base, run, m);
        multiplier =
            Lerp(multiplier, Lerp(info->WalkWithSticksAnimationSpeedMultiplier(), run, m), sticksWeight);
        multiplier = Lerp(multiplier, info->TiredAnimationSpeedMultiplier(), tiredWeight);
        multiplier = Lerp(multiplier, info->SwimAnimationSpeedMultiplier(), swimWeight);
        a->SetFloat(H::MoveSpeed, scaledSpeed * multiplier);
    }

    bool movingOrTurningChanged = false;
    if (const bool moving = target->IsMoving(); moving != _previousIsMoving) {
        a->SetBool(H::IsMoving, moving);
        _previousIsMoving = moving;
        movingOrTurningChanged = true;
    }
    if (const bool turning = target->IsTurning(); turning != _previousIsTurning) {
        a->SetBool(H::IsTurning, turning);
        _previousIsTurning = turning;
        movingOrTurningChanged = true;
    }
    if (const bool falling = target->IsFalling(); !_previousIsFalling || *_previousIsFalling != falling) {
        a->SetBool(H::IsFalling, falling);
        _previousIsFalling = falling;
    }
    // Runs after both cached flags are updated. An action on the Default layer can thus change
    // layers while it plays.
    if (movingOrTurningChanged) UpdateActionLayersWeight();
}

// ---- Actions ---------------------------------------------------------------------------------

void CharacterAnimation::PlayAction(CharacterActionAnimation actionAnimation, float duration, int comboIndex,
                                    ActionLayer layer) {
    CharacterAnimationInfo* info = _characterAnimationInfo.Get();
    engine::Animator* a = animator();
    if (!info || !a) return;
    // These have only a first step and a channel step.
    if (comboIndex >= 2 && (actionAnimation == CharacterActionAnimation::Spin ||
                            actionAnimation == CharacterActionAnimation::ThrowMagic ||
                            actionAnimation == CharacterActionAnimation::UseMagic))
        return;
    _latestActionAnimation = actionAnimation;
    _latestActionAnimationLayer = layer;
    // A zero or negative duration becomes 0.1 s, which keeps the action time positive for a
    // positive ratio.
    duration = std::fmax(duration, kMinimumActionDuration);
    // An interrupt left pending by an earlier Stop could otherwise end the new action.
    a->ResetTrigger(H::ActionInterrupt);
    a->SetBool(H::IsHoldingAction, false);
    const int id = info->GetIDAttack(actionAnimation, comboIndex);
    const CharacterActionAnimations::Item& item = info->GetActionInfo(id);
    // If 0.6 s is requested and the ratio is 0.5, the whole clip must take 1.2 s, so that its
    // first half fills the request.
    _actionTimeNormalized = duration / item.Ratio;
    // The fade targets this layer whichever one was requested; the request acts only through the
    // weights set next.
    a->CrossFadeInFixedTime(id, kActionCrossFade, Layers::BaseActionsLayer, 0.f);
    UpdateActionLayersWeight();
    _isProceduralAnimationsPausedInternal = item.PauseProceduralAnimations;
}

void CharacterAnimation::PlayHoldAction(CharacterActionAnimation actionAnimation, ActionLayer layer) {
    CharacterAnimationInfo* info = _characterAnimationInfo.Get();
    engine::Animator* a = animator();
    if (!info || !a) return;
    _latestActionAnimation = actionAnimation;
    _latestActionAnimationLayer = layer;
    const int id = info->GetIDHold(actionAnimation);
    // Read before the flag is set, so that repeated calls during a hold do not restart the fade.
    // They still update the latest action and layer.
    const bool wasHolding = a->GetBool(H::IsHoldingAction);
    a->SetBool(H::IsHoldingAction, true);
    if (!wasHolding) a->CrossFadeInFixedTime(id, kActionCrossFade, Layers::BaseActionsLayer, 0.f);
    UpdateActionLayersWeight();
}

void CharacterAnimation::Stop(bool isInterruption) {
    if (_simpleAnimationRoutineHandle.IsRunning()) {
        CharacterAnimationInfo* info = _characterAnimationInfo.Get();
        if (!isInterruption && info && info->BaseIdle()) {
            // A null clip replaces the running routine with one that only blends back to the idle.
            // Without an idle, or on interruption, playback is cut at once.
            PlaySimple(nullptr, -1.f, 1.f, false);
        } else {
            _simpleAnimationRoutineHandle.Kill();
            if (SimpleAnimation* simple = _simpleAnimation.Get()) simple->Stop();
        }
    }
    engine::Animator* a = animator();
    if (!HasInfo() || !a) return;
    if (a->GetBool(H::IsHoldingAction)) a->SetBool(H::IsHoldingAction, false);
    // The trigger is set only while an action is running, so none is left waiting for a later one.
    if (a->GetBool(H::IsActing)) a->SetTrigger(isInterruption ? H::ActionInterrupt : H::ActionEnd);
}

void CharacterAnimation::PlayHurt() {
    engine::Animator* a = animator();
    if (!a) return;
    // Draws outside 0.7 to 1 land on the nearest end, so a draw of 0.5 gives 0.7 and one of 1.2
    // gives full weight.
    a->SetLayerWeight(Layers::BaseStrafingLayer,
                      engine::Mathf::Clamp(engine::Random::Range(0.5f, 1.2f), 0.7f, 1.f));
    a->SetTrigger(H::Hurt);
}

void CharacterAnimation::PlaySpawn() {
    engine::Animator* a = animator();
    if (!a) return;
    a->Play(H::Spawn, Layers::BaseLayer, 0.f);
    _isPlayingSpawn = true;
}

void CharacterAnimation::PlayFallRecover() {
    if (engine::Animator* a = animator()) a->SetTrigger(H::FallRecover);
}

// ---- Clip playback ---------------------------------------------------------------------------

engine::RoutineHandle CharacterAnimation::PlaySimple(engine::AnimationClip* animationClip,
                                                     float transitionDuration, float normalizedSpeed,
                                                     bool isLoop) {
    SimpleAnimation* simple = _simpleAnimation.Get();
    if (!simple) {
        engine::Debug::LogError("No clip player (SimpleAnimation) beside the character animation.", this);
        return {};
    }
    bool wasRunning = false;
    if (_simpleAnimationRoutineHandle.IsRunning()) {
        // Two routines would compete for the same clip player, so the old one ends first. The flag
        // tells the new one to skip the idle lead-in.
        _simpleAnimationRoutineHandle.Kill();
        wasRunning = true;
        simple->Rewind();
    }
    _simpleAnimationRoutineHandle = StartRoutine(
        PlaySimpleRoutine(animationClip, transitionDuration, normalizedSpeed, isLoop, wasRunning));
    return _simpleAnimationRoutineHandle;
}

engine::RoutineHandle CharacterAnimation::PlaySimpleDuration(engine::AnimationClip* animationClip,
                                                             float transitionDuration,
                                                             float animationDuration, bool isLoop) {
    // A 2 s clip asked to last 0.5 s plays at speed 4. Without a clip the speed goes unused.
    const float speed = animationClip ? animationClip->length() / animationDuration : 1.f;
    return PlaySimple(animationClip, transitionDuration, speed, isLoop);
}

float CharacterAnimation::PlayClip(engine::AnimationClip* clip, float transitionDuration, float speed) {
    SimpleAnimation* simple = _simpleAnimation.Get();
    if (!simple || !clip) return 0.f;
    const std::string& name = clip->Name();
    std::shared_ptr<SimpleAnimation::State> state = simple->GetState(name);
    // States are kept under the clip's name and reused, so a clip is added once, while its speed
    // is set again on every play.
    if (!state) {
        simple->AddState(clip, name);
        state = simple->GetState(name);
    }
    if (state) state->SetSpeed(speed);
    simple->CrossFade(name, transitionDuration);
    // Callers wait for this time: a 3 s clip at speed 1.5 takes 2 s.
    return clip->length() / speed;
}

engine::Routine CharacterAnimation::PlaySimpleRoutine(engine::Ref<engine::AnimationClip> clip,
                                                      float transitionDuration, float normalizedSpeed,
                                                      bool isLoop, bool wasRunning) {
    auto baseIdle = [this]() -> engine::AnimationClip* {
        CharacterAnimationInfo* info = _characterAnimationInfo.Get();
        return info ? info->BaseIdle() : nullptr;
    };
    // Coming from the controller, the clip player first catches up with the idle pose.
    if (!wasRunning && transitionDuration > 0.f)
        if (engine::AnimationClip* idle = baseIdle())
            co_yield engine::Routines::WaitForSeconds(PlayClip(idle, kIdleTransition, 50.f));
    if (clip) {
        // Each pass waits for the clip's full length before fading into it again. A loop ends when
        // the routine is killed or the clip is gone.
        do {
            co_yield engine::Routines::WaitForSeconds(
                PlayClip(clip.Get(), transitionDuration, normalizedSpeed));
        } while (isLoop && clip);
    }
    if (engine::AnimationClip* idle = baseIdle())
        co_yield engine::Routines::WaitForSeconds(PlayClip(idle, kIdleTransition, 4.f));
    // The player is looked up afresh because it may have gone during the waits. Stopping comes
    // last, after the idle blend has had its time.
    if (SimpleAnimation* simple = _simpleAnimation.Get()) simple->Stop();
}

} // namespace orvane

#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/Animations/CharacterActionAnimation.h"
#include "orvane/Animations/CharacterAnimationInfo.h"
#include "orvane/Animations/ICharacterAnimationTarget.h"
#include "orvane/FX/IVisibilityHandler.h"

#include <optional>

namespace engine {
class AnimationClip;
}

namespace orvane {

class SimpleAnimation;

// Drives a humanoid character model through its animator: late in every frame it turns the
// movement source's speed, slope, moving, turning and falling state into the controller's
// locomotion parameters; on request it plays actions on the actions layer, hurt, spawn and fall
// recovery, sets the weights of the tired, walking-with-sticks and swimming layers, and plays
// clips outside the controller through the clip player on the same object. Nothing runs per frame
// while the model is invisible (Sleep).
//
// The component is enabled exactly while it has an animation set, and it disables itself when
// enabled without one or without a movement source. CharacterStateMachine, on the controller's
// states, completes the action protocol.
class CharacterAnimation : public engine::Behaviour, public IVisibilityHandler {
    ENGINE_OBJECT(CharacterAnimation, engine::Behaviour)
public:
    enum class ActionLayer { Default = 0, Base = 1, UpperBody = 2 };

    // Keeps procedural animation paused while it lives (or until disposed).
    class ProceduralAnimationPauser {
    public:
        ProceduralAnimationPauser() = default;
        ProceduralAnimationPauser(ProceduralAnimationPauser&& other) noexcept;
        ProceduralAnimationPauser& operator=(ProceduralAnimationPauser&& other) noexcept;
        ProceduralAnimationPauser(const ProceduralAnimationPauser&) = delete;
        ProceduralAnimationPauser& operator=(const ProceduralAnimationPauser&) = delete;
        ~ProceduralAnimationPauser() { Dispose(); }

        // Once: later calls do nothing.
        void Dispose() noexcept;

    private:
        friend class CharacterAnimation;
        explicit ProceduralAnimationPauser(CharacterAnimation* characterAnimation)
            : _characterAnimation(characterAnimation) {}
        engine::Ref<CharacterAnimation> _characterAnimation;
    };

    CharacterAnimation() = default;
    static void DeclareFields(engine::FieldSet<CharacterAnimation>& fields);

    CharacterAnimationInfo* AnimationInfo() const { return _characterAnimationInfo.Get(); }
    // Installs the set's controller on the animator; enables the component exactly when given one.
    void SetAnimationInfo(CharacterAnimationInfo* info);

    float TiredWeight() const;
    void SetTiredWeight(float weight);
    float WalkWithSticksWeight() const;
    void SetWalkWithSticksWeight(float weight);
    bool IsSwimming() const { return _isSwimming; }
    // Blends the swimming layer in over 0.5 s, or out over 0.1 s.
    void SetIsSwimming(bool swimming);
    bool IsHoldingAction() const;

    bool IsProceduralAnimationsPaused() const {
        return _isProceduralAnimationsPausedInternal || _proceduralAnimationsPauserValue > 0;
    }
    // Each call adds a pauser that keeps procedural animation paused until it is disposed.
    ProceduralAnimationPauser ProceduralAnimationsPauser();

    // Plays the action at a combo step so that its clip's timing ratio lasts `duration` seconds
    // (at least 0.1 s).
    void PlayAction(CharacterActionAnimation actionAnimation, float duration, int comboIndex = 0,
                    ActionLayer layer = ActionLayer::Default);
    void PlayHoldAction(CharacterActionAnimation actionAnimation, ActionLayer layer = ActionLayer::Default);
    // Ends the clip playback and the running action; an interruption cuts both short.
    void Stop(bool isInterruption = false);
    void PlayHurt();
    void PlaySpawn();
    void PlayFallRecover();

    // Plays a clip through the clip player, blending from and back to the set's idle clip when it
    // has one; with `isLoop` until stopped. Without a clip it only blends back to the idle.
    engine::RoutineHandle PlaySimple(engine::AnimationClip* animationClip, float transitionDuration = 0.3f,
                                     float normalizedSpeed = 1.f, bool isLoop = false);
    engine::RoutineHandle PlaySimpleDuration(engine::AnimationClip* animationClip, float transitionDuration,
                                             float animationDuration, bool isLoop = false);
    void OnActionAnimationEnded() { _isProceduralAnimationsPausedInternal = false; }

    void OnVisibilityChanged(bool visible) override { _sleep = !visible; }

    engine::Animator* animator() const { return _animator.Get(); }
    bool Sleep() const { return _sleep; }
    void SetSleep(bool sleep) { _sleep = sleep; }
    CharacterActionAnimation LatestActionAnimation() const { return _latestActionAnimation; }
    ActionLayer LatestActionAnimationLayer() const { return _latestActionAnimationLayer; }
    bool IsPlayingSpawn() const { return _isPlayingSpawn; }
    void SetIsPlayingSpawn(bool playing) { _isPlayingSpawn = playing; }
    // Replaces the movement source's speed while it has a value.
    std::optional<float> MoveSpeedOverride() const { return _moveSpeedOverride; }
    void SetMoveSpeedOverride(std::optional<float> speed) { _moveSpeedOverride = speed; }
    int ModifierHeadDown() const { return _modifierHeadDown; }
    void SetModifierHeadDown(int value) { _modifierHeadDown = value; }
    // The requested action duration over the clip's timing ratio: the time one pass of the action
    // state must take.
    float ActionTimeNormalized() const { return _actionTimeNormalized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class CharacterStateMachine;

    const void* SwimTweenTarget() const { return &_swimLayerAnimationTweenTarget; }
    bool HasInfo() const { return static_cast<bool>(_characterAnimationInfo); }
    bool TargetMovingOrTurning() const;
    void UpdateActionLayersWeight();
    void UpdateLocomotion();
    engine::Routine PlaySimpleRoutine(engine::Ref<engine::AnimationClip> clip, float transitionDuration,
                                      float normalizedSpeed, bool isLoop, bool wasRunning);
    // Plays the clip on the clip player at `speed` with a cross-fade; the seconds one pass takes.
    float PlayClip(engine::AnimationClip* clip, float transitionDuration, float speed);

    engine::Ref<CharacterAnimationInfo> _characterAnimationInfo;
    float _referenceScale = 1.f;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<SimpleAnimation> _simpleAnimation;
    engine::Ref<ICharacterAnimationTarget> _target;
    int _proceduralAnimationsPauserValue = 0;
    bool _isProceduralAnimationsPausedInternal = false;
    engine::RoutineHandle _simpleAnimationRoutineHandle;
    float _smoothMoveLerpVelocity = 0.f;
    float _previousSpeed = 0.f;
    float _latestSpeedChangedTime = 0.f;
    bool _previousIsMoving = false;
    bool _previousIsTurning = false;
    std::optional<bool> _previousIsFalling;
    float _previousGroundSlope = 0.f;
    bool _isSwimming = false;
    // Identifies this component's swim-weight tween (by its address).
    int _swimLayerAnimationTweenTarget = 0;

    bool _sleep = false;
    CharacterActionAnimation _latestActionAnimation = CharacterActionAnimation::Light;
    ActionLayer _latestActionAnimationLayer = ActionLayer::Default;
    bool _isPlayingSpawn = false;
    std::optional<float> _moveSpeedOverride;
    int _modifierHeadDown = 0;
    float _actionTimeNormalized = 1.f;
};

} // namespace orvane

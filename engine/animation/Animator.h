#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/StringHash.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class PlayableGraph;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array<std::pair<AnimatorUpdateMode, std::string_view>, 3> values{{
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::AnimatePhysics, "AnimatePhysics"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    }};
};

template <>
struct EnumNames<AnimatorCullingMode> {
    static constexpr std::array<std::pair<AnimatorCullingMode, std::string_view>, 3> values{{
        {AnimatorCullingMode::AlwaysAnimate, "AlwaysAnimate"},
        {AnimatorCullingMode::CullUpdateTransforms, "CullUpdateTransforms"},
        {AnimatorCullingMode::CullCompletely, "CullCompletely"},
    }};
};

// A clip a playable graph showed on the animator in its last frame, with its time and weight.
struct AnimatorClipSample {
    Ref<AnimationClip> clip;
    double time = 0.0;
    float weight = 0.f;
};

// The animator: plays the states of a controller's layers, driven by parameters, plays and
// cross-fades on request, takes the controller's transitions and tells the states' behaviours
// when states are entered and left. It poses nothing; its state is what it reports.
//
// Requests (Play, CrossFade...) take effect at the animator's next update, as do the entries
// into the first states after a controller is set. Each update: requests, then the times of
// every layer advance (delta x animator speed x state speed x speed multiplier over the state's
// clip length), finished cross-fades end, then each layer not cross-fading takes its first
// transition whose conditions hold. Enter and exit callbacks run in the order things happened.
// Normal animators update in the animation phase on game time, UnscaledTime ones on unscaled
// time, AnimatePhysics ones in every fixed step.
//
// A state is named by the hash of its name or of "LayerName.StateName" (StringHash); layer -1
// means the first layer that has it. Parameters are named by the hash of their name.
class Animator final : public Behaviour {
    ENGINE_OBJECT(Animator, Behaviour)
public:
    Animator() = default;
    static void DeclareFields(FieldSet<Animator>& fields);

    static int StringToHash(std::string_view name) { return StringHash(name); }

    RuntimeAnimatorController* runtimeAnimatorController() const { return _controller.Get(); }
    // Starts the controller afresh: parameters at their defaults, layers in their first states.
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    AnimatorCullingMode cullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }
    // Without it, disabling the animator forgets its states and parameters.
    bool KeepAnimatorStateOnDisable() const { return _keepAnimatorStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { _keepAnimatorStateOnDisable = keep; }
    bool ApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }

    int LayerCount() const;
    std::string GetLayerName(int layerIndex) const;
    // -1 when no layer has that name.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int ParameterCount() const { return static_cast<int>(parameters().size()); }

    // Unknown parameters, or parameters of another kind, log a warning and read as 0 / false.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringHash(name), value); }
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringHash(name)); }

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Jumps to the state; with kKeepTime it starts at 0, or keeps playing when it is the state
    // playing already.
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringHash(stateName), layer, normalizedTime);
    }
    // Cross-fades over a part of the current state's length, the target starting at the offset.
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime) {
        CrossFade(StringHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    // Cross-fades over seconds, the target starting `fixedTimeOffset` seconds in.
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.f) {
        CrossFadeInFixedTime(StringHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset);
    }

    bool HasState(int layerIndex, int stateHash) const;
    // The state playing (the source of a cross-fade); all zero for a layer out of range.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being cross-faded to; all zero when the layer is not cross-fading.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;

    // Advances the animator now by `deltaTime` seconds, as a frame does.
    void Update(float deltaTime);
    // Back to the controller's start: defaults, first states, no pending requests.
    void Rebind();

    // What playable graphs showed on this animator in their last frame.
    const std::vector<AnimatorClipSample>& GraphSamples() const { return _graphSamples; }

protected:
    // The frame's hook stays unused: the animation module advances animators in its own phase.
    using Behaviour::Update;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PlayableGraph;

    struct Parameter {
        int hash;
        AnimatorControllerParameterType type;
        float floatValue;
        int intValue;
        bool boolValue;
    };
    // The hashes of a state's names, made once per controller.
    struct StateHashes {
        int shortName;
        int fullPath;
        int tag;
        int speedParameter; // 0 without one
    };
    struct LayerState {
        std::vector<StateHashes> hashes; // per state
        int current = -1;
        float currentTime = 0.f;
        int next = -1;
        float nextTime = 0.f;
        float transitionDuration = 0.f;
        float transitionElapsed = 0.f;
        float weight = 0.f;
        std::vector<std::vector<Ref<StateMachineBehaviour>>> behaviours; // per state
    };
    struct Request {
        bool crossFade;
        int stateHash;
        int layer;
        float time;     // normalised start time, or kKeepTime
        float duration; // seconds, or passes of the current state when !fixedDuration
        bool fixedDuration;
        bool fixedOffset; // time is in seconds
    };
    struct Callback {
        bool enter;
        int layer;
        int state;
        AnimatorStateInfo info;
    };

    const AnimatorController* Controller() const;
    // Builds the run-time state for the current controller when it changed.
    void EnsureBuilt() const;
    void Build();
    void DestroyBehaviours();
    Parameter* FindParameter(int id, AnimatorControllerParameterType type, const char* action,
                             bool acceptTrigger = false) const;
    bool FindState(int stateHash, int layer, int& foundLayer, int& foundState) const;
    const AnimatorState* StateData(int layer, int state) const;
    float ClipLength(int layer, int state) const;
    float SpeedMultiplier(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, int state, float normalizedTime) const;

    void ApplyRequest(const Request& request);
    void Jump(int layer, int state, float normalizedTime);
    void StartTransition(int layer, int state, float seconds, float normalizedOffset);
    void Advance(float deltaTime);
    void TakeTransitions();
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    void Enter(int layer, int state, float normalizedTime);
    void Exit(int layer, int state, float normalizedTime);
    void RunCallbacks();

    Ref<RuntimeAnimatorController> _controller;
    float _speed = 1.f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool _keepAnimatorStateOnDisable = false;
    bool _applyRootMotion = false;

    mutable const RuntimeAnimatorController* _builtFor = nullptr;
    mutable bool _built = false;
    mutable std::vector<Parameter> _parameters;
    mutable std::vector<LayerState> _layers;
    bool _enterPending = false;
    bool _resetOnEnable = false;
    std::vector<Request> _requests;
    std::vector<Callback> _callbacks;
    std::vector<AnimatorClipSample> _graphSamples;
};

} // namespace engine

#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/StringHash.h"

#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

template <>
struct EnumNames<AnimatorControllerParameterType> {
    static constexpr std::array<std::pair<AnimatorControllerParameterType, std::string_view>, 4> values{{
        {AnimatorControllerParameterType::Float, "Float"},
        {AnimatorControllerParameterType::Int, "Int"},
        {AnimatorControllerParameterType::Bool, "Bool"},
        {AnimatorControllerParameterType::Trigger, "Trigger"},
    }};
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const { return StringHash(name); }
    static void DeclareFields(FieldSet<AnimatorControllerParameter>& fields);
};

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::array<std::pair<AnimatorConditionMode, std::string_view>, 6> values{{
        {AnimatorConditionMode::If, "If"},
        {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},
        {AnimatorConditionMode::NotEqual, "NotEqual"},
    }};
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;

    static void DeclareFields(FieldSet<AnimatorCondition>& fields);
};

// A transition the animator takes by itself: when every condition holds and, with an exit time,
// once the source state's normalised time reaches it. A transition needs a condition or an exit
// time. Triggers its conditions test are consumed when it is taken.
struct AnimatorStateTransition {
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 1.f;
    bool hasFixedDuration = true; // duration in seconds, else in passes of the source state
    float duration = 0.25f;
    float offset = 0.f; // normalised time the destination starts at
    std::vector<AnimatorCondition> conditions;

    static void DeclareFields(FieldSet<AnimatorStateTransition>& fields);
};

struct AnimatorState {
    std::string name;
    std::string tag;
    Ref<AnimationClip> motion;
    float speed = 1.f;
    // A float parameter that multiplies the speed; none when empty.
    std::string speedParameter;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<Ref<StateMachineBehaviour>> behaviours;

    static void DeclareFields(FieldSet<AnimatorState>& fields);
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0.f; // the first layer always weighs 1
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    static void DeclareFields(FieldSet<AnimatorControllerLayer>& fields);
};

// What an animator plays: a controller, or an override of one.
class RuntimeAnimatorController : public Asset {
    ENGINE_OBJECT(RuntimeAnimatorController, Asset)
public:
    // The controller whose layers and parameters this one plays; none when it has none.
    virtual const AnimatorController* Controller() const = 0;
    // The clip played where the controller names `clip`.
    virtual AnimationClip* ResolveClip(AnimationClip* clip) const { return clip; }
    // Every clip of every state, after overrides, without repeats.
    std::vector<AnimationClip*> animationClips() const;

protected:
    RuntimeAnimatorController() = default;
};

// Layers of states with their transitions, and the parameters that drive them.
class AnimatorController final : public RuntimeAnimatorController {
    ENGINE_OBJECT(AnimatorController, RuntimeAnimatorController)
public:
    AnimatorController() = default;
    static void DeclareFields(FieldSet<AnimatorController>& fields);

    const AnimatorController* Controller() const override { return this; }

    std::vector<AnimatorControllerLayer>& layers() { return _layers; }
    const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    std::vector<AnimatorControllerParameter>& parameters() { return _parameters; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }

private:
    std::vector<AnimatorControllerLayer> _layers;
    std::vector<AnimatorControllerParameter> _parameters;
};

struct AnimationClipOverride {
    Ref<AnimationClip> original;
    Ref<AnimationClip> replacement;

    static void DeclareFields(FieldSet<AnimationClipOverride>& fields);
};

// Another controller's states and parameters with some of its clips replaced.
class AnimatorOverrideController final : public RuntimeAnimatorController {
    ENGINE_OBJECT(AnimatorOverrideController, RuntimeAnimatorController)
public:
    AnimatorOverrideController() = default;
    static void DeclareFields(FieldSet<AnimatorOverrideController>& fields);

    RuntimeAnimatorController* runtimeAnimatorController() const { return _controller.Get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller) { _controller = controller; }

    const AnimatorController* Controller() const override;
    AnimationClip* ResolveClip(AnimationClip* clip) const override;

    // The replacement of `original`, or none.
    AnimationClip* GetOverride(AnimationClip* original) const;
    // A none replacement removes the override.
    void SetOverride(AnimationClip* original, AnimationClip* replacement);

private:
    Ref<RuntimeAnimatorController> _controller;
    std::vector<AnimationClipOverride> _overrides;
};

} // namespace engine

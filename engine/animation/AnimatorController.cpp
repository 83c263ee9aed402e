/*
 * Works out which clips an animator plays when a controller may be wrapped in one or more
 * overrides, and lists the fields of the controller data in a FieldSet. The clip list rests on two
 * virtual calls: Controller gives the layers and states at the end of the chain, and ResolveClip
 * swaps a state's clip for its replacement. Both walk from an override to the controller it wraps
 * and give up after 16 steps. SetOverride edits the entries that GetOverride searches.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(RuntimeAnimatorController)
ENGINE_REGISTER_TYPE(AnimatorController)
ENGINE_REGISTER_TYPE(AnimatorOverrideController)
ENGINE_REGISTER_TYPE(StateMachineBehaviour)

void AnimatorControllerParameter::DeclareFields(FieldSet<AnimatorControllerParameter>& fields) {
    fields.Add("name", &AnimatorControllerParameter::name)
        .Add("type", &AnimatorControllerParameter::type)
        .Add("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Add("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Add("defaultBool", &AnimatorControllerParameter::defaultBool);
}

void AnimatorCondition::DeclareFields(FieldSet<AnimatorCondition>& fields) {
    fields.Add("mode", &AnimatorCondition::mode)
        .Add("parameter", &AnimatorCondition::parameter)
        .Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::DeclareFields(FieldSet<AnimatorStateTransition>& fields) {
    fields.Add("destinationState", &AnimatorStateTransition::destinationState)
        .Add("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Add("exitTime", &AnimatorStateTransition::exitTime)
        .Add("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration)
        .Add("duration", &AnimatorStateTransition::duration)
        .Add("offset", &AnimatorStateTransition::offset)
        .Add("conditions", &AnimatorStateTransition::conditions);
}

void AnimatorState::DeclareFields(FieldSet<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name)
        .Add("tag", &AnimatorState::tag)
        .Add("motion", &AnimatorState::motion)
        .Add("speed", &AnimatorState::speed)
        .Add("speedParameter", &AnimatorState::speedParameter)
        .Add("transitions", &AnimatorState::transitions)
        .Add("behaviours", &AnimatorState::behaviours);
}

void AnimatorControllerLayer::DeclareFields(FieldSet<AnimatorControllerLayer>& fields) {
    fields.Add("name", &AnimatorControllerLayer::name)
        .Add("defaultWeight", &AnimatorControllerLayer::defaultWeight)
        .Add("defaultState", &AnimatorControllerLayer::defaultState)
        .Add("states", &AnimatorControllerLayer::states)
        .Add("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}

void AnimatorController::DeclareFields(FieldSet<AnimatorController>& fields) {
    fields.Add("layers", &AnimatorController::_layers).Add("parameters", &AnimatorController::_parameters);
}

void AnimationClipOverride::DeclareFields(FieldSet<AnimationClipOverride>& fields) {
    fields.Add("original", &AnimationClipOverride::original)
        .Add("replacement", &AnimationClipOverride::replacement);
}

void AnimatorOverrideController::DeclareFields(FieldSet<AnimatorOverrideController>& fields) {
    fields.Add("controller", &AnimatorOverrideController::_controller)
        .Add("overrides", &AnimatorOverrideController::_overrides);
}

// Goes through the virtual Controller and ResolveClip, so one body serves plain controllers and
// overrides. Repeats are tested after resolving: if clips A and B are both replaced by C, the list
// holds C once, at the place of the first state that plays it. A state whose clip resolves to none
// adds nothing.
std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> clips;
    const AnimatorController* controller = Controller();
    if (!controller) return clips;
    for (const auto& layer : controller->layers())
        for (const auto& state : layer.states)
            if (AnimationClip* clip = ResolveClip(state.motion.Get());
                clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
                clips.push_back(clip);
    return clips;
}

const AnimatorController* AnimatorOverrideController::Controller() const {
    // An override of an override ends at the first controller; a loop of overrides has none.
    const RuntimeAnimatorController* at = _controller.Get();
    for (int depth = 0; at && depth < 16; ++depth) {
        if (auto* controller = dynamic_cast<const AnimatorController*>(at)) return controller;
        // The static cast relies on whatever is not an AnimatorController being an
        // AnimatorOverrideController. A third kind of RuntimeAnimatorController would need its own
        // case here.
        at = static_cast<const AnimatorOverrideController*>(at)->_controller.Get();
    }
    return nullptr;
}

// Each level is asked about the same incoming clip, and a replacement is not looked up again. With
// A to B on the outer override and B to C on the inner one, A gives B, not C. If only the inner
// one replaces A, its entry is used; if none does, the clip itself comes back.
AnimationClip* AnimatorOverrideController::ResolveClip(AnimationClip* clip) const {
    // The outermost override wins; the chain is cut short should content make it a loop.
    const RuntimeAnimatorController* at = this;
    for (int depth = 0; at && depth < 16; ++depth) {
        auto* over = dynamic_cast<const AnimatorOverrideController*>(at);
        // A plain controller has no overrides and ends the chain.
        if (!over) break;
        if (AnimationClip* replacement = over->GetOverride(clip)) return replacement;
        at = over->_controller.Get();
    }
    return clip;
}

// Matches by object identity. An entry whose replacement is none looks the same to the caller as
// no entry, so ResolveClip goes on to the next level.
AnimationClip* AnimatorOverrideController::GetOverride(AnimationClip* original) const {
    // Without this, a none clip would match an entry whose original is none.
    if (!original) return nullptr;
    for (const auto& entry : _overrides)
        if (entry.original.Get() == original) return entry.replacement.Get();
    return nullptr;
}

void AnimatorOverrideController::SetOverride(AnimationClip* original, AnimationClip* replacement) {
    if (!original) throw ArgumentNullException("original");
    // Old entries go first, so an original has at most one entry after the call and GetOverride
    // cannot find an outdated one before the new one.
    std::erase_if(_overrides,
                  [original](const AnimationClipOverride& e) { return e.original.Get() == original; });
    if (replacement) _overrides.push_back(AnimationClipOverride{original, replacement});
}

} // namespace engine

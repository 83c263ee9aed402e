/*
 * Plays a controller's layers as plain numbers: a current state, a possible next state and a
 * normalised time for each. Build derives this run-time data from the controller, and the same
 * layer and state indices then address the controller's lists and the run-time lists, so
 * EnsureBuilt has to come before indexing. Play and the cross-fades only queue requests; Update
 * applies them, advances the times, takes transitions and runs the callbacks last. Jump,
 * StartTransition and Advance record exits and entries through Exit and Enter, so behaviours are
 * called when no layer is half changed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Debug.h"

#include <cmath>
#include <exception>

namespace engine {

ENGINE_REGISTER_TYPE(Animator)

void Animator::DeclareFields(FieldSet<Animator>& fields) {
    // Only settings are declared. Parameters, layers and pending requests are left out because
    // Build makes them again from the controller.
    fields.Add("controller", &Animator::_controller)
        .Add("speed", &Animator::_speed)
        .Add("updateMode", &Animator::_updateMode)
        .Add("cullingMode", &Animator::_cullingMode)
        .Add("keepAnimatorStateOnDisable", &Animator::_keepAnimatorStateOnDisable)
        .Add("applyRootMotion", &Animator::_applyRootMotion);
}

namespace {
// parameters() returns a reference, so without a controller it needs an empty list that outlives
// the call.
const std::vector<AnimatorControllerParameter> kNoParameters;

const char* TypeLabel(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float:
        return "float";
    case AnimatorControllerParameterType::Int:
        return "int";
    case AnimatorControllerParameterType::Bool:
        return "bool";
    case AnimatorControllerParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
} // namespace

// ---- Set-up ----------------------------------------------------------------------------------

const AnimatorController* Animator::Controller() const {
    RuntimeAnimatorController* controller = _controller.Get();
    return controller ? controller->Controller() : nullptr;
}

// Clearing _built first makes even the controller already in use start again, since EnsureBuilt
// would otherwise see no change.
void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    _controller = controller;
    _built = false;
    EnsureBuilt();
}

// Comparing the pointer as well as the flag catches a _controller that was changed without the
// setter, for example through its declared field.
void Animator::EnsureBuilt() const {
    if (_built && _builtFor == _controller.Get()) return;
    // Const getters can be the first to need the run-time state, and Build also writes members
    // that are not mutable, hence the cast.
    const_cast<Animator*>(this)->Build();
}

// Destroys the copies Build instantiated, never the controller's originals. The references stay in
// _layers, so callers clear or replace the layers afterwards.
void Animator::DestroyBehaviours() {
    for (auto& layer : _layers)
        for (auto& behaviours : layer.behaviours)
            for (auto& behaviour : behaviours)
                if (StateMachineBehaviour* b = behaviour.Get()) Object::Destroy(b);
}

// Discards all run-time state and starts over, including queued requests: a Play made before the
// controller changes is lost. The old copies must be destroyed before _layers is cleared, as the
// layers hold the references used to find them.
void Animator::Build() {
    DestroyBehaviours();
    // Set even when there is no controller, so an empty animator counts as built and is not
    // rebuilt by every getter.
    _built = true;
    _builtFor = _controller.Get();
    _parameters.clear();
    _layers.clear();
    _requests.clear();
    _callbacks.clear();
    const AnimatorController* controller = Controller();
    // The first states' entries are only noted here; Update records them, so setting a controller
    // runs no callback by itself.
    _enterPending = controller != nullptr;
    if (!controller) return;
    for (const auto& p : controller->parameters())
        _parameters.push_back(Parameter{p.nameHash(), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t l = 0; l < controller->layers().size(); ++l) {
        const AnimatorControllerLayer& data = controller->layers()[l];
        LayerState layer;
        // Layer 0 ignores its default weight, in line with SetLayerWeight, which refuses to change
        // it.
        layer.weight = l == 0 ? 1.f : data.defaultWeight;
        if (!data.states.empty()) {
            // The first state is the fallback when the default state's name is empty or matches
            // nothing. A layer without states keeps current at -1, and the update steps skip it.
            layer.current = 0;
            for (std::size_t s = 0; s < data.states.size(); ++s)
                if (!data.defaultState.empty() && data.states[s].name == data.defaultState)
                    layer.current = static_cast<int>(s);
        }
        // One entry per state in the controller's order, because a state's index is used for
        // hashes, behaviours and the controller's states alike. A state "Run" in layer "Base" is
        // found by the hash of "Run" or of "Base.Run".
        for (const auto& state : data.states)
            layer.hashes.push_back(StateHashes{
                StringHash(state.name), StringHash(data.name + "." + state.name), StringHash(state.tag),
                state.speedParameter.empty() ? 0 : StringHash(state.speedParameter)});
        // Each animator works on copies of the states' behaviours, so their fields are its own.
        for (const auto& state : data.states) {
            std::vector<Ref<StateMachineBehaviour>> copies;
            for (const auto& behaviour : state.behaviours)
                if (StateMachineBehaviour* original = behaviour.Get())
                    copies.emplace_back(Object::Instantiate(original));
            layer.behaviours.push_back(std::move(copies));
        }
        _layers.push_back(std::move(layer));
    }
}

void Animator::Rebind() {
    _built = false;
    EnsureBuilt();
}

// The reset left by OnDisable happens here, before the module gets the animator, so its next
// update starts from the first states. Until then the old state can still be read.
void Animator::OnEnable() {
    if (_resetOnEnable) {
        _resetOnEnable = false;
        Rebind();
    }
    AnimationModule::Get().AddAnimator(this);
}

void Animator::OnDisable() {
    if (AnimationModule* module = AnimationModule::Find()) module->RemoveAnimator(this);
    if (!_keepAnimatorStateOnDisable) _resetOnEnable = true;
}

// The behaviour copies belong to this animator and go with it. Clearing the layers afterwards
// leaves no references to destroyed copies.
void Animator::OnDestroy() {
    if (AnimationModule* module = AnimationModule::Find()) module->RemoveAnimator(this);
    DestroyBehaviours();
    _layers.clear();
}

// ---- Layers and parameters -----------------------------------------------------------------

int Animator::LayerCount() const {
    EnsureBuilt();
    return static_cast<int>(_layers.size());
}

// Reads the controller directly, so it needs no built state and returns an empty string for a bad
// index without logging.
std::string Animator::GetLayerName(int layerIndex) const {
    const AnimatorController* controller = Controller();
    if (!controller || layerIndex < 0 || layerIndex >= static_cast<int>(controller->layers().size()))
        return {};
    return controller->layers()[static_cast<std::size_t>(layerIndex)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* controller = Controller();
    if (!controller) return -1;
    for (std::size_t i = 0; i < controller->layers().size(); ++i)
        if (controller->layers()[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    EnsureBuilt();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) {
        Debug::LogError("Invalid layer index " + std::to_string(layerIndex) + ".", this);
        return 0.f;
    }
    return _layers[static_cast<std::size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    EnsureBuilt();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) {
        Debug::LogError("Invalid layer index " + std::to_string(layerIndex) + ".", this);
        return;
    }
    if (layerIndex == 0) return; // the first layer always weighs 1
    // Stored as given, without clamping to 0..1.
    _layers[static_cast<std::size_t>(layerIndex)].weight = weight;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    const AnimatorController* controller = Controller();
    return controller ? controller->parameters() : kNoParameters;
}

// Looks the parameter up by hash and checks its type; the action only words the warning. The
// pointer leads into _parameters, so it must not be kept across a rebuild, which clears that list.
Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type, const char* action,
                                             bool acceptTrigger) const {
    EnsureBuilt();
    for (auto& p : _parameters) {
        if (p.hash != id) continue;
        if (p.type == type || (acceptTrigger && p.type == AnimatorControllerParameterType::Trigger))
            return &p;
        Debug::LogWarning(std::string(action) + ": parameter (hash " + std::to_string(id) + ") is a " +
                              TypeLabel(p.type) + ", not a " + TypeLabel(type) + ".",
                          this);
        return nullptr;
    }
    Debug::LogWarning("Parameter (hash " + std::to_string(id) + ") does not exist.", this);
    return nullptr;
}

float Animator::GetFloat(int id) const {
    Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->floatValue : 0.f;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float, "SetFloat"))
        p->floatValue = value;
}
int Animator::GetInteger(int id) const {
    Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->intValue : 0;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int, "SetInteger"))
        p->intValue = value;
}
bool Animator::GetBool(int id) const {
    // A trigger reads as the bool it holds.
    Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool, "GetBool", true);
    return p && p->boolValue;
}
// Stricter than GetBool: a trigger can be read as a bool but not written as one, so this warns and
// changes nothing for a trigger.
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool, "SetBool"))
        p->boolValue = value;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->boolValue = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->boolValue = false;
}

// ---- States ----------------------------------------------------------------------------------

const AnimatorState* Animator::StateData(int layer, int state) const {
    const AnimatorController* controller = Controller();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers().size())) return nullptr;
    const auto& states = controller->layers()[static_cast<std::size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

bool Animator::FindState(int stateHash, int layer, int& foundLayer, int& foundState) const {
    EnsureBuilt();
    const int layers = static_cast<int>(_layers.size());
    // A negative layer scans them all and another value scans just that one. With 3 layers, -1
    // covers 0 to 2, 1 covers only 1, and 5 covers none because the end is capped at 3.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layers : std::min(layer + 1, layers)); ++l) {
        const auto& hashes = _layers[static_cast<std::size_t>(l)].hashes;
        for (std::size_t s = 0; s < hashes.size(); ++s)
            if (hashes[s].shortName == stateHash || hashes[s].fullPath == stateHash) {
                foundLayer = l;
                foundState = static_cast<int>(s);
                return true;
            }
    }
    return false;
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    int l, s;
    // Only the result matters; the indices are discarded, and they stay unset when nothing is
    // found.
    return FindState(stateHash, layerIndex, l, s);
}

float Animator::ClipLength(int layer, int state) const {
    const AnimatorState* data = StateData(layer, state);
    AnimationClip* clip = data ? _controller->ResolveClip(data->motion.Get()) : nullptr;
    // A state without a clip lasts a second, so its time still moves.
    return clip && clip->length() > 0.f ? clip->length() : 1.f;
}

// Reads the parameter's present value, so SetFloat changes the playing speed from the next advance
// on. A missing parameter, or one that is not a float, leaves the speed unchanged by giving 1.
float Animator::SpeedMultiplier(int layer, int state) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return 1.f;
    const auto& hashes = _layers[static_cast<std::size_t>(layer)].hashes;
    if (state < 0 || state >= static_cast<int>(hashes.size())) return 1.f;
    const int hash = hashes[static_cast<std::size_t>(state)].speedParameter;
    if (hash == 0) return 1.f;
    for (const auto& p : _parameters)
        if (p.hash == hash && p.type == AnimatorControllerParameterType::Float) return p.floatValue;
    return 1.f;
}

// Needs _layers built for the present controller, since the indices StateData accepts are then
// used on the run-time hashes unchecked.
AnimatorStateInfo Animator::MakeInfo(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    const AnimatorState* data = StateData(layer, state);
    if (!data) return info;
    const StateHashes& hashes =
        _layers[static_cast<std::size_t>(layer)].hashes[static_cast<std::size_t>(state)];
    info.shortNameHash = hashes.shortName;
    info.fullPathHash = hashes.fullPath;
    info.tagHash = hashes.tag;
    info.speed = data->speed;
    info.speedMultiplier = SpeedMultiplier(layer, state);
    // Length is the time one pass takes at this speed, whichever way it plays: a 2 s clip at speed
    // -2 and multiplier 1 gives 2 / 2 = 1 s. A stopped state never finishes a pass, so its length
    // is infinite.
    const float rate = std::fabs(info.speed * info.speedMultiplier);
    info.length = rate > 0.f ? ClipLength(layer, state) / rate : std::numeric_limits<float>::infinity();
    info.normalizedTime = normalizedTime;
    AnimationClip* clip = _controller->ResolveClip(data->motion.Get());
    info.loop = clip && clip->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    EnsureBuilt();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) return {};
    const LayerState& layer = _layers[static_cast<std::size_t>(layerIndex)];
    // For a layer without states current is -1, and MakeInfo then returns a default info.
    return MakeInfo(layerIndex, layer.current, layer.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    EnsureBuilt();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) return {};
    const LayerState& layer = _layers[static_cast<std::size_t>(layerIndex)];
    if (layer.next < 0) return {};
    return MakeInfo(layerIndex, layer.next, layer.nextTime);
}

bool Animator::IsInTransition(int layerIndex) const {
    EnsureBuilt();
    if (layerIndex < 0 || layerIndex >= static_cast<int>(_layers.size())) return false;
    return _layers[static_cast<std::size_t>(layerIndex)].next >= 0;
}

// ---- Requests --------------------------------------------------------------------------------

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureBuilt();
    _requests.push_back(Request{false, stateHash, layer, normalizedTime, 0.f, true, false});
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    EnsureBuilt();
    _requests.push_back(
        Request{true, stateHash, layer, normalizedTimeOffset, normalizedTransitionDuration, false, false});
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    EnsureBuilt();
    _requests.push_back(
        Request{true, stateHash, layer, fixedTimeOffset, fixedTransitionDuration, true, true});
}

void Animator::ApplyRequest(const Request& request) {
    if (!Controller()) {
        Debug::LogWarning("Animator is not playing a controller.", this);
        return;
    }
    int layer, state;
    if (!FindState(request.stateHash, request.layer, layer, state)) {
        Debug::LogWarning(
            "Animator: state (hash " + std::to_string(request.stateHash) + ") could not be found.", this);
        return;
    }
    float time = request.time;
    // Turns seconds into a share of the clip: 0.5 s into a 2 s clip becomes 0.25. kKeepTime is a
    // marker and not a time, so it is left alone.
    if (request.fixedOffset && time != kKeepTime) time /= ClipLength(layer, state);
    if (!request.crossFade) {
        Jump(layer, state, time);
        return;
    }
    LayerState& l = _layers[static_cast<std::size_t>(layer)];
    float seconds = request.duration;
    // A normalised duration counts passes of the source state: 0.25 of a state whose pass takes 2
    // s is 0.5 s.
    if (!request.fixedDuration) seconds *= MakeInfo(layer, l.current, l.currentTime).length;
    // A cross-fade always starts its target anew, so kKeepTime means 0 here, unlike in Jump.
    StartTransition(layer, state, seconds, time == kKeepTime ? 0.f : time);
}

// Switches at once. During a cross-fade both states have been entered, so the target is exited
// first and then the source, which keeps entries and exits paired before the new state is entered.
void Animator::Jump(int layer, int state, float normalizedTime) {
    LayerState& l = _layers[static_cast<std::size_t>(layer)];
    // Asking for the state already playing, without a start time, changes nothing and records no
    // callbacks. An explicit time, even 0, restarts it with an exit and an entry.
    if (normalizedTime == kKeepTime && l.current == state && l.next < 0) return;
    if (l.next >= 0) {
        Exit(layer, l.next, l.nextTime);
        l.next = -1;
    }
    Exit(layer, l.current, l.currentTime);
    l.current = state;
    l.currentTime = normalizedTime == kKeepTime ? 0.f : normalizedTime;
    Enter(layer, state, l.currentTime);
}

void Animator::StartTransition(int layer, int state, float seconds, float normalizedOffset) {
    // Written as a negation so that NaN jumps too. That comes up when a normalised duration of 0
    // is multiplied by the infinite length of a stopped state.
    if (!(seconds > 0.f)) {
        Jump(layer, state, normalizedOffset);
        return;
    }
    LayerState& l = _layers[static_cast<std::size_t>(layer)];
    if (l.next >= 0) {
        // A new cross-fade cuts the running one short at its target.
        Exit(layer, l.current, l.currentTime);
        // The old target becomes the source with the time it has reached: while A fades to B, a
        // fade to C exits A, carries on B as the source and enters C. B was entered when its own
        // fade began, so it is not entered again.
        l.current = l.next;
        l.currentTime = l.nextTime;
        l.next = -1;
    }
    l.next = state;
    l.nextTime = normalizedOffset;
    l.transitionDuration = seconds;
    l.transitionElapsed = 0.f;
    Enter(layer, state, normalizedOffset);
}

// ---- Update ----------------------------------------------------------------------------------

void Animator::Enter(int layer, int state, float normalizedTime) {
    // The info is captured now, so the behaviour sees the state as it was at this moment even if
    // later steps of the update move on.
    _callbacks.push_back(Callback{true, layer, state, MakeInfo(layer, state, normalizedTime)});
}

void Animator::Exit(int layer, int state, float normalizedTime) {
    if (state < 0) return;
    _callbacks.push_back(Callback{false, layer, state, MakeInfo(layer, state, normalizedTime)});
}

void Animator::Advance(float deltaTime) {
    const float delta = deltaTime * _speed;
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        LayerState& l = _layers[static_cast<std::size_t>(i)];
        if (l.current < 0) continue;
        auto rate = [&](int state) {
            const AnimatorState* data = StateData(i, state);
            // Normalised time per second: state speed 2 on a 4 s clip gives 2 / 4 = 0.5, so a
            // delta of 0.5 s adds 0.25. Times are not wrapped, so a looping state goes past 1, and
            // negative speeds count down.
            return (data ? data->speed : 1.f) * SpeedMultiplier(i, state) / ClipLength(i, state);
        };
        l.currentTime += delta * rate(l.current);
        if (l.next < 0) continue;
        l.nextTime += delta * rate(l.next);
        // The absolute value lets a fade finish when the animator plays backwards. Animator speed
        // scales fades as well: at speed 2 a 0.3 s fade takes 0.15 s of deltaTime, and at speed 0
        // it stands still.
        l.transitionElapsed += std::fabs(delta);
        if (l.transitionElapsed >= l.transitionDuration) {
            // Only the source's exit is recorded, as the target was entered when the fade began.
            // After a cross-fade the order is thus enter, then exit, the reverse of a jump.
            Exit(i, l.current, l.currentTime);
            l.current = l.next;
            l.currentTime = l.nextTime;
            l.next = -1;
        }
    }
}

// Every condition must hold, and an empty list holds, which is how a transition with only an exit
// time passes. An unknown parameter fails the transition, even under IfNot.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const int hash = StringHash(condition.parameter);
        const Parameter* found = nullptr;
        for (const auto& p : _parameters)
            if (p.hash == hash) found = &p;
        if (!found) return false;
        // Numeric modes compare as floats, so an int 3 is greater than a threshold of 2.5. If and
        // IfNot read the bool instead, which is where triggers keep their state.
        const float value = found->type == AnimatorControllerParameterType::Float
                                ? found->floatValue
                                : static_cast<float>(found->intValue);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = found->boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !found->boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Kept apart from ConditionsHold so that a transition rejected by a later check leaves its
// triggers set for others.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    for (const auto& condition : transition.conditions) {
        const int hash = StringHash(condition.parameter);
        for (auto& p : _parameters)
            if (p.hash == hash && p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
    }
}

void Animator::TakeTransitions() {
    const AnimatorController* controller = Controller();
    if (!controller) return;
    // Layers go in order and share the parameters, so a trigger consumed by one layer is already
    // off when later layers are checked.
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        LayerState& l = _layers[static_cast<std::size_t>(i)];
        if (l.current < 0 || l.next >= 0) continue;
        const AnimatorControllerLayer& data = controller->layers()[static_cast<std::size_t>(i)];
        auto take = [&](const AnimatorStateTransition& t, bool fromAnyState) {
            // With neither conditions nor an exit time nothing would hold it back, so it is never
            // taken.
            if (t.conditions.empty() && !t.hasExitTime) return false;
            // Compared with the unwrapped time: an exit time of 0.9 passes at 0.9 and stays passed
            // in later loops, while 1.5 waits until halfway through the second pass.
            if (t.hasExitTime && l.currentTime < t.exitTime) return false;
            if (!ConditionsHold(t)) return false;
            int layer, state;
            if (!FindState(StringHash(t.destinationState), i, layer, state)) return false;
            // Otherwise a condition that stays true would restart the current state in every
            // update. A state's own transitions may still lead back to it.
            if (fromAnyState && state == l.current) return false;
            // Comes after the last check that can refuse the transition.
            ConsumeTriggers(t);
            float seconds = t.duration;
            if (!t.hasFixedDuration) seconds *= MakeInfo(i, l.current, l.currentTime).length;
            StartTransition(i, state, seconds, t.offset);
            return true;
        };
        bool taken = false;
        // Transitions from any state go before the state's own, and in both lists the first that
        // can be taken wins. A layer takes at most one per update, even when a zero duration ends
        // it at once.
        for (const auto& t : data.anyStateTransitions)
            if ((taken = take(t, true))) break;
        if (taken) continue;
        const AnimatorState& state = data.states[static_cast<std::size_t>(l.current)];
        for (const auto& t : state.transitions)
            if (take(t, false)) break;
    }
}

void Animator::RunCallbacks() {
    // Callbacks may request more changes or destroy the animator; each runs on what was recorded.
    std::vector<Callback> callbacks;
    // Swapping leaves _callbacks empty, so anything recorded while these run goes into a new list
    // instead of changing the one being walked.
    callbacks.swap(_callbacks);
    Ref<Animator> self(this);
    for (const Callback& c : callbacks) {
        if (!self) return;
        // An earlier callback may have set a controller with fewer layers or states, so the
        // recorded indices are checked again.
        if (c.layer >= static_cast<int>(_layers.size())) continue;
        const auto& perState = _layers[static_cast<std::size_t>(c.layer)].behaviours;
        if (c.state < 0 || c.state >= static_cast<int>(perState.size())) continue;
        // A copy, because a behaviour may rebind the animator and so clear the lists this came
        // from.
        const std::vector<Ref<StateMachineBehaviour>> behaviours =
            perState[static_cast<std::size_t>(c.state)];
        for (const auto& ref : behaviours) {
            StateMachineBehaviour* behaviour = ref.Get();
            if (!behaviour || !self) continue;
            // Exceptions are logged one behaviour at a time, so one that throws does not keep the
            // others from being told.
            try {
                if (c.enter)
                    behaviour->OnStateEnter(this, c.info, c.layer);
                else
                    behaviour->OnStateExit(this, c.info, c.layer);
            } catch (const std::exception& e) {
                Debug::LogException(e, behaviour);
            } catch (...) {
                Debug::LogException(std::current_exception(), behaviour);
            }
        }
    }
}

void Animator::Update(float deltaTime) {
    EnsureBuilt();
    // First states are entered before requests are applied. If Play was called right after the
    // controller was set, the update thus records the first state's entry, its exit and then the
    // requested state's entry.
    if (_enterPending) {
        _enterPending = false;
        for (int i = 0; i < static_cast<int>(_layers.size()); ++i)
            if (_layers[static_cast<std::size_t>(i)].current >= 0)
                Enter(i, _layers[static_cast<std::size_t>(i)].current, 0.f);
    }
    std::vector<Request> requests;
    // Taken out before applying. Requests that behaviours make in RunCallbacks go into the emptied
    // list and wait for the next update.
    requests.swap(_requests);
    for (const Request& request : requests)
        ApplyRequest(request);
    Advance(deltaTime);
    TakeTransitions();
    RunCallbacks();
}

} // namespace engine

/*
 * Turns raw contacts on several colliders into enter and exit reports for each outside collider by
 * counting touches. Initialize puts a TriggerListener beside the composite's colliders; it
 * forwards contacts to ReportEnter and ReportExit, which keep the counts in _enteredTriggers. An
 * admitted collider is also registered with an OnDisableListener on its own object, found through
 * an engine-wide map, so that ForceExit can report the exit when that object goes away. The
 * OnEnter and OnExit hooks may change this state, so entries are looked up again after them.
 */
#include "orvane/Utils/SafeCompositeTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "orvane/Extenders/SceneObjectExtender.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using engine::Collider;

namespace orvane {

ENGINE_REGISTER_TYPE(SafeCompositeTrigger)
ENGINE_REGISTER_TYPE(SafeCompositeTrigger::TriggerListener)
ENGINE_REGISTER_TYPE(SafeCompositeTrigger::OnDisableListener)

namespace {

// The disable listener of each admitted collider, shared by every composite of the running
// engine.
struct DisableListeners final : engine::EngineModule {
    explicit DisableListeners(engine::Engine&) {}
    std::unordered_map<int, engine::Ref<SafeCompositeTrigger::OnDisableListener>> byCollider;

    static DisableListeners& Current() { return engine::Engine::Current().Module<DisableListeners>(); }
    SafeCompositeTrigger::OnDisableListener* Find(const Collider* collider) {
        auto it = byCollider.find(collider->GetInstanceID());
        return it == byCollider.end() ? nullptr : it->second.Get();
    }
};

} // namespace

void SafeCompositeTrigger::DeclareFields(engine::FieldSet<SafeCompositeTrigger>& fields) {
    fields.Add("_triggers", &SafeCompositeTrigger::_triggers);
}

int SafeCompositeTrigger::EnteredCount(const Collider* other) const {
    for (const auto& [collider, count] : _enteredTriggers)
        if (collider.Get() == other) return count;
    return 0;
}

std::vector<std::pair<engine::Ref<Collider>, int>>::iterator
SafeCompositeTrigger::FindEntered(const Collider* other) {
    return std::find_if(_enteredTriggers.begin(), _enteredTriggers.end(),
                        [other](const auto& entry) { return entry.first.Get() == other; });
}

void SafeCompositeTrigger::Awake() {
    if (AutoInitOnAwake()) Initialize();
}

void SafeCompositeTrigger::Initialize() {
    // A list that is already set is kept as it stands; only an empty one is filled from the
    // hierarchy.
    if (_triggers.empty())
        for (Collider* collider : GetComponentsInChildren<Collider>())
            _triggers.emplace_back(collider);
    // Several colliders may sit on one object; the set makes the listener be attached once per
    // object.
    std::unordered_set<const engine::SceneObject*> listened;
    for (const auto& trigger : _triggers) {
        Collider* collider = trigger.Get();
        if (!collider) continue;
        collider->SetIsTrigger(true);
        if (listened.insert(collider->sceneObject()).second)
            SceneObjectExtender::GetOrAddComponent<TriggerListener>(collider->sceneObject())->MainScript =
                this;
    }
}

void SafeCompositeTrigger::OnEnable() {
    for (const auto& trigger : _triggers)
        if (Collider* collider = trigger.Get()) collider->SetEnabled(true);
}

void SafeCompositeTrigger::OnDisable() {
    std::vector<std::pair<engine::Ref<Collider>, int>> inside;
    // Taken out first, so a hook that changes _enteredTriggers cannot disturb this loop, and
    // EnteredCount already answers 0 inside OnExit.
    inside.swap(_enteredTriggers);
    auto& listeners = DisableListeners::Current();
    for (const auto& [entered, count] : inside) {
        Collider* collider = entered.Get();
        if (!collider) continue;
        // Without this the listener would report a second exit when the collider's object is
        // disabled later.
        if (OnDisableListener* listener = listeners.Find(collider)) listener->Unregister(this, collider);
        OnExit(collider);
    }
    for (const auto& trigger : _triggers)
        if (Collider* collider = trigger.Get()) collider->SetEnabled(false);
}

void SafeCompositeTrigger::ReportEnter(Collider* other) {
    if (!IsActiveAndEnabled()) return;
    // A further collider of the composite is touched: only the count grows, and CanEnter is not
    // asked again.
    if (auto it = FindEntered(other); it != _enteredTriggers.end()) {
        ++it->second;
        return;
    }
    if (!CanEnter(other)) return;
    // Stored before OnEnter, so the hook already sees an EnteredCount of 1.
    _enteredTriggers.emplace_back(other, 1);
    OnEnter(other);
    // OnEnter may have destroyed the collider or disabled the composite; registering then would
    // leave a registration for a collider that is no longer inside.
    if (!engine::IsAlive(other) || FindEntered(other) == _enteredTriggers.end()) return;
    auto& listeners = DisableListeners::Current();
    OnDisableListener* listener = listeners.Find(other);
    if (!listener) {
        listener = SceneObjectExtender::GetOrAddComponent<OnDisableListener>(other->sceneObject());
        // Colliders on one object share its listener, but each has its own map entry, keyed by
        // instance ID.
        listeners.byCollider[other->GetInstanceID()] = listener;
    }
    listener->Register(this, other);
}

void SafeCompositeTrigger::ReportExit(Collider* other) {
    if (!IsActiveAndEnabled()) return;
    auto it = FindEntered(other);
    // After touching two colliders the count is 2: leaving one makes it 1 and returns, leaving the
    // other makes it 0 and goes on to the exit.
    if (it == _enteredTriggers.end() || --it->second > 0) return;
    if (OnDisableListener* listener = DisableListeners::Current().Find(other))
        listener->Unregister(this, other);
    OnExit(other);
    // OnExit may have changed the list and invalidated the iterator, so the entry is searched for
    // anew.
    if (auto still = FindEntered(other); still != _enteredTriggers.end()) _enteredTriggers.erase(still);
}

// Reports the exit whatever the count is. The calling listener has already dropped the
// registration, so no Unregister is needed.
void SafeCompositeTrigger::ForceExit(Collider* other) {
    OnExit(other);
    if (auto it = FindEntered(other); it != _enteredTriggers.end()) _enteredTriggers.erase(it);
}

// ---- Listeners ---------------------------------------------------------------------------

void SafeCompositeTrigger::TriggerListener::OnTriggerEnter(Collider* other) {
    if (SafeCompositeTrigger* composite = MainScript.Get()) composite->ReportEnter(other);
}

void SafeCompositeTrigger::TriggerListener::OnTriggerExit(Collider* other) {
    if (SafeCompositeTrigger* composite = MainScript.Get()) composite->ReportExit(other);
}

void SafeCompositeTrigger::OnDisableListener::Register(SafeCompositeTrigger* composite, Collider* collider) {
    _registrations.emplace_back(composite, collider);
}

void SafeCompositeTrigger::OnDisableListener::Unregister(SafeCompositeTrigger* composite,
                                                         Collider* collider) {
    auto it = std::find_if(_registrations.begin(), _registrations.end(), [&](const auto& registration) {
        return registration.first.Get() == composite && registration.second.Get() == collider;
    });
    if (it != _registrations.end()) _registrations.erase(it);
}

void SafeCompositeTrigger::OnDisableListener::OnDisable() {
    while (!_registrations.empty()) {
        // Copied and popped before the call, so the loop advances even if ForceExit leads to
        // changes in _registrations.
        auto [composite, collider] = _registrations.back();
        _registrations.pop_back();
        if (composite && collider) composite->ForceExit(collider.Get());
    }
}

void SafeCompositeTrigger::OnDisableListener::OnDestroy() {
    auto* listeners = engine::Engine::Current().FindModule<DisableListeners>();
    if (!listeners) return;
    // Entries whose listener is already gone are swept out along with this one's own.
    std::erase_if(listeners->byCollider,
                  [this](const auto& entry) { return !entry.second || entry.second.Get() == this; });
}

} // namespace orvane

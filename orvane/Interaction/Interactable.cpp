/*
 * Turns contacts with a trigger collider into registrations with interactors. A listener on the
 * trigger's object finds the interactor behind each collider and passes it to Enter or Exit, which
 * keep the list of those inside and tell the interactor. Disabling the component empties that list
 * and unregisters from the interactors that still live.
 */
#include "orvane/Interaction/Interactable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Extenders/SceneObjectExtender.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(Interactable)
ENGINE_REGISTER_TYPE(Interactable::RemoteTriggerListener)

namespace {

IInteractor* InteractorOf(engine::Collider* collider) {
    return collider ? collider->sceneObject()->GetComponent<IInteractor>() : nullptr;
}

} // namespace

void Interactable::RemoteTriggerListener::OnTriggerEnter(engine::Collider* other) {
    IInteractor* interactor = InteractorOf(other);
    // The owner may be gone while its listener still receives contacts, hence the check on the
    // reference.
    if (interactor && Interactable) Interactable->Enter(interactor);
}

void Interactable::RemoteTriggerListener::OnTriggerExit(engine::Collider* other) {
    IInteractor* interactor = InteractorOf(other);
    if (interactor && Interactable) Interactable->Exit(interactor);
}

void Interactable::DeclareFields(engine::FieldSet<Interactable>& fields) {
    fields.Add("_trigger", &Interactable::_trigger);
}

void Interactable::Awake() {
    if (!_trigger) _trigger = sceneObject()->GetComponent<engine::Collider>();
    AudioSourcePlus = sceneObject()->GetComponent<orvane::AudioSourcePlus>();
    if (engine::Collider* trigger = _trigger.Get()) {
        // A listener is added even if one exists, because several interactables can sit on one
        // trigger object and each listener has a single owner.
        auto* listener = trigger->sceneObject()->AddComponent<RemoteTriggerListener>();
        listener->Interactable = this;
        _remoteTriggerListener = listener;
        // Brings the collider in line with the component at once, so one that starts disabled
        // takes no contacts.
        trigger->SetEnabled(Enabled());
    }
}

void Interactable::OnEnable() {
    if (engine::Collider* trigger = _trigger.Get()) trigger->SetEnabled(true);
}

void Interactable::OnDisable() {
    // The list is emptied before the callbacks, so an Exit arriving during them finds nothing and
    // cannot unregister twice.
    const std::vector<engine::Ref<IInteractor>> entered = std::move(_enteredInteractors);
    _enteredInteractors.clear();
    for (const auto& interactor : entered)
        if (IInteractor* live = interactor.Get(); live && !live->IsDestroyed())
            live->UnregisterInteractable(this);
    if (engine::Collider* trigger = _trigger.Get()) trigger->SetEnabled(false);
}

void Interactable::OnDestroy() {
    if (RemoteTriggerListener* listener = _remoteTriggerListener.Get()) engine::Object::Destroy(listener);
}

engine::Vector3 Interactable::UITargetPosition() const {
    return transform()->Position() + engine::Vector3(0.f, 1.f, 0.f);
}

void Interactable::OnInteractorDisable(IInteractor* interactor) {
    // The interactor is not called back: it is going through its own list and clears that itself.
    std::erase_if(_enteredInteractors,
                  [interactor](const auto& entered) { return entered.Get() == interactor; });
}

engine::Vector3 Interactable::TriggerPosition() const {
    const engine::Vector3 position = transform()->Position();
    engine::Collider* trigger = _trigger.Get();
    if (!trigger) return position;
    // A trigger centred at (3, 2, 5) on an object at height 0.5 gives (3, 0.5, 5).
    const engine::Vector3 centre = trigger->WorldBounds().center;
    return engine::Vector3(centre.x, position.y, centre.z);
}

void Interactable::NotifyCanInteractChanged() {
    // Works on a copy, since an interactor may begin or end an interaction in response, and that
    // can change the list.
    const std::vector<engine::Ref<IInteractor>> entered = _enteredInteractors;
    for (const auto& interactor : entered)
        if (IInteractor* live = interactor.Get()) live->OnCanInteractChanged(this);
}

void Interactable::Enter(IInteractor* interactor) {
    const bool known = std::any_of(_enteredInteractors.begin(), _enteredInteractors.end(),
                                   [interactor](const auto& entered) { return entered.Get() == interactor; });
    if (known) return;
    // Recorded before the call, so that if registering leads to this component being disabled,
    // OnDisable finds the interactor and unregisters it.
    _enteredInteractors.emplace_back(interactor);
    interactor->RegisterInteractable(this);
}

void Interactable::Exit(IInteractor* interactor) {
    auto found = std::find_if(_enteredInteractors.begin(), _enteredInteractors.end(),
                              [interactor](const auto& entered) { return entered.Get() == interactor; });
    if (found == _enteredInteractors.end()) return;
    _enteredInteractors.erase(found);
    interactor->UnregisterInteractable(this);
}

} // namespace orvane

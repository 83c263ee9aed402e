/*
 * Chooses one interactable among those entered and sends it the begin and end calls. Interactables
 * report entering, leaving and changed acceptance; each report either compares one candidate with
 * the current choice or searches the whole list again. Every change of choice goes through
 * SetCurrentInteractable, which keeps the calls paired and raises InteractionChanged.
 */
#include "orvane/Interaction/SimpleInteractor.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(SimpleInteractor)

void SimpleInteractor::SetDisableInteractions(bool disable) {
    if (disable == _disableInteractions) return;
    // The choice goes on changing while interactions are disabled, only without calls. If A is
    // current when disabling, A is ended; if B then takes over, B is begun on enabling.
    _disableInteractions = disable;
    IInteractable* current = _currentInteractable.Get();
    if (!current) return;
    if (disable)
        current->OnEndInteract(this);
    else
        current->OnBeginInteract(this);
}

void SimpleInteractor::TryUpdateCurrentInteractable() {
    const engine::Vector3 ahead = transform()->Position() + transform()->Forward();
    IInteractable* best = nullptr;
    float bestDistance = 0.f;
    // CanInteract is subclass code that may alter the list, so the loop runs over a copy.
    const std::vector<engine::Ref<IInteractable>> candidates = _enteredInteractables;
    for (const auto& candidate : candidates) {
        IInteractable* live = candidate.Get();
        if (!live || !live->CanInteract(this)) continue;
        const engine::Vector3 offset = live->transform()->Position() - ahead;
        // Squared distance is enough for comparing. Standing at the origin and facing +z, the
        // point ahead is (0, 0, 1): an object at (0, 0, 2) scores 1 and beats one at (1, 0, 0),
        // which scores 2. On a tie the earlier registration stays.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (!best || live->Priority() > best->Priority() ||
            (live->Priority() == best->Priority() && distance < bestDistance)) {
            best = live;
            bestDistance = distance;
        }
    }
    SetCurrentInteractable(best);
}

void SimpleInteractor::RegisterInteractable(IInteractable* interactable) {
    _enteredInteractables.emplace_back(interactable);
    if (interactable->CanInteract(this) && Outranks(interactable)) SetCurrentInteractable(interactable);
}

void SimpleInteractor::UnregisterInteractable(IInteractable* interactable) {
    auto found = std::find_if(_enteredInteractables.begin(), _enteredInteractables.end(),
                              [interactable](const auto& entered) { return entered.Get() == interactable; });
    if (found == _enteredInteractables.end()) return;
    // Removed before the search, or the departing interactable could be chosen again.
    _enteredInteractables.erase(found);
    if (_currentInteractable.Get() == interactable) TryUpdateCurrentInteractable();
}

void SimpleInteractor::OnCanInteractChanged(IInteractable* interactable) {
    if (!Contains(interactable)) return;
    if (!interactable->CanInteract(this)) {
        if (_currentInteractable.Get() == interactable) TryUpdateCurrentInteractable();
    } else if (Outranks(interactable)) {
        SetCurrentInteractable(interactable);
    }
}

void SimpleInteractor::OnDisable() {
    const std::vector<engine::Ref<IInteractable>> entered = _enteredInteractables;
    // The interactables forget this interactor first; the current one still gets its end call
    // afterwards.
    for (const auto& interactable : entered)
        if (IInteractable* live = interactable.Get()) live->OnInteractorDisable(this);
    SetCurrentInteractable(nullptr);
    _enteredInteractables.clear();
}

void SimpleInteractor::SetCurrentInteractable(IInteractable* interactable) {
    // Asking for none still goes through when the current one was destroyed, so listeners hear
    // that it is gone. Otherwise the old one is ended while still current, and the new one is
    // begun once it is.
    IInteractable* old = _currentInteractable.Get();
    // A current interactable destroyed meanwhile reads as none: no end call reaches it.
    if (old == interactable && (interactable || !_currentInteractable.WasAssigned())) return;
    if (old && !_disableInteractions) old->OnEndInteract(this);
    _currentInteractable = interactable;
    if (interactable && !_disableInteractions) interactable->OnBeginInteract(this);
    InteractionChanged.Invoke(this);
}

bool SimpleInteractor::Outranks(IInteractable* interactable) const {
    IInteractable* current = _currentInteractable.Get();
    return !current || current->Priority() < interactable->Priority();
}

bool SimpleInteractor::Contains(IInteractable* interactable) const {
    return std::any_of(_enteredInteractables.begin(), _enteredInteractables.end(),
                       [interactable](const auto& entered) { return entered.Get() == interactable; });
}

} // namespace orvane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "orvane/Interaction/IInteractable.h"
#include "orvane/Interaction/IInteractor.h"

#include <vector>

namespace orvane {

// An interactor that keeps the interactables whose triggers it stands in and interacts with one
// of them: the highest priority among those that accept it, the nearest to a point one unit ahead
// of it (on the ground plane) among equals. A newcomer takes over only with a strictly higher
// priority; a full recomputation runs when the current one leaves or stops accepting.
class SimpleInteractor : public engine::Behaviour, public IInteractor {
    ENGINE_OBJECT(SimpleInteractor, engine::Behaviour)
public:
    SimpleInteractor() = default;

    IInteractable* CurrentInteractable() const { return _currentInteractable.Get(); }
    // Ends (true) or begins again (false) the current interaction without changing the choice.
    bool DisableInteractions() const { return _disableInteractions; }
    void SetDisableInteractions(bool disable);
    void TryUpdateCurrentInteractable();

    engine::SceneObject* sceneObject() const override { return Behaviour::sceneObject(); }
    bool IsDestroyed() const override { return Behaviour::IsDestroyed(); }
    void RegisterInteractable(IInteractable* interactable) override;
    void UnregisterInteractable(IInteractable* interactable) override;
    void OnCanInteractChanged(IInteractable* interactable) override;

    engine::Event<SimpleInteractor*> InteractionChanged;

protected:
    void OnDisable() override;

private:
    void SetCurrentInteractable(IInteractable* interactable);
    bool Outranks(IInteractable* interactable) const;
    bool Contains(IInteractable* interactable) const;

    // In order of registration.
    std::vector<engine::Ref<IInteractable>> _enteredInteractables;
    engine::Ref<IInteractable> _currentInteractable;
    bool _disableInteractions = false;
};

} // namespace orvane

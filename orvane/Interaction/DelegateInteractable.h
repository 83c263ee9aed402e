#pragma once

#include "orvane/Interaction/Interactable.h"

#include <functional>

namespace orvane {

// An interactable whose behaviour is given as handlers; without a can-interact handler it always
// answers yes.
class DelegateInteractable : public Interactable {
    ENGINE_OBJECT(DelegateInteractable, Interactable)
public:
    using CanInteractEventHandler =
        std::function<bool(DelegateInteractable* sender, IInteractor* interactor)>;
    using InteractEventHandler = std::function<void(DelegateInteractable* sender, IInteractor* interactor)>;

    DelegateInteractable() = default;

    // Replaces all three handlers; any may be empty.
    void Set(CanInteractEventHandler canInteract, InteractEventHandler beginInteract,
             InteractEventHandler endInteract);

    bool CanInteract(IInteractor* interactor) override;
    void OnBeginInteract(IInteractor* interactor) override;
    void OnEndInteract(IInteractor* interactor) override;

    void NotifyCanInteractChanged() { Interactable::NotifyCanInteractChanged(); }

private:
    CanInteractEventHandler _canInteract;
    InteractEventHandler _beginInteract;
    InteractEventHandler _endInteract;
};

} // namespace orvane

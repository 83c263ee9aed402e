/*
 * Forwards the interaction calls to the handlers given to Set, passing itself as sender so that
 * one handler can serve several objects.
 */
#include "orvane/Interaction/DelegateInteractable.h"

namespace orvane {

ENGINE_REGISTER_TYPE(DelegateInteractable)

void DelegateInteractable::Set(CanInteractEventHandler canInteract, InteractEventHandler beginInteract,
                               InteractEventHandler endInteract) {
    _canInteract = std::move(canInteract);
    _beginInteract = std::move(beginInteract);
    _endInteract = std::move(endInteract);
}

bool DelegateInteractable::CanInteract(IInteractor* interactor) {
    return _canInteract ? _canInteract(this, interactor) : true;
}

void DelegateInteractable::OnBeginInteract(IInteractor* interactor) {
    // Calling an empty std::function throws, so an unset handler has to be skipped.
    if (_beginInteract) _beginInteract(this, interactor);
}

void DelegateInteractable::OnEndInteract(IInteractor* interactor) {
    if (_endInteract) _endInteract(this, interactor);
}

} // namespace orvane

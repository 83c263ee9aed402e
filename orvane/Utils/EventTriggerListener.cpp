/*
 * Forwards trigger contacts to its Enter and Exit events; Awake must look up the collider before
 * OnEnable makes it a trigger.
 */
#include "orvane/Utils/EventTriggerListener.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(EventTriggerListener)

void EventTriggerListener::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void EventTriggerListener::OnEnable() {
    _collider->SetIsTrigger(true);
}

void EventTriggerListener::OnTriggerEnter(engine::Collider* other) {
    // An event without subscribers is skipped, as is a contact while disabled.
    if (Enabled() && Enter.HasSubscribers()) Enter.Invoke(other);
}

void EventTriggerListener::OnTriggerExit(engine::Collider* other) {
    if (Enabled() && Exit.HasSubscribers()) Exit.Invoke(other);
}

} // namespace orvane

/*
 * Forwards trigger contacts to code-bound events; Awake must find the collider before OnEnable
 * marks it as a trigger.
 */
#include "orvane/Utils/BoundEventTriggerListener.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(BoundEventTriggerListener)

void BoundEventTriggerListener::Awake() {
    _collider = GetComponent<engine::Collider>();
}

void BoundEventTriggerListener::OnEnable() {
    _collider->SetIsTrigger(true);
}

void BoundEventTriggerListener::OnTriggerEnter(engine::Collider* other) {
    // Checked at each contact, so a callback arriving while the component is disabled raises
    // nothing.
    if (Enabled()) OnEnterEvent.Invoke(other);
}

void BoundEventTriggerListener::OnTriggerExit(engine::Collider* other) {
    if (Enabled()) OnExitEvent.Invoke(other);
}

} // namespace orvane

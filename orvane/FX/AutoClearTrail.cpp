/*
 * Looks up the object's trail once on waking and clears it on each disable, doing nothing if the
 * reference is empty.
 */
#include "orvane/FX/AutoClearTrail.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(AutoClearTrail)

void AutoClearTrail::Awake() {
    _trailRenderer = sceneObject()->GetComponent<engine::TrailRenderer>();
}

void AutoClearTrail::OnDisable() {
    if (engine::TrailRenderer* trail = _trailRenderer.Get()) trail->Clear();
}

} // namespace orvane

/*
 * Routes enabling through Lifecycle and answers whether both the component's own flag and its
 * object's hierarchy are on.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Behaviour)

void Behaviour::SetEnabled(bool enabled) {
    Lifecycle::SetEnabled(this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && sceneObject()->ActiveInHierarchy();
}

} // namespace engine

/*
 * Adds a raycaster to the event system on enable, and removes it on disable if Find returns one.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace engine {

ENGINE_REGISTER_TYPE(BaseRaycaster)

void BaseRaycaster::OnEnable() {
    EventSystem::Get().AddRaycaster(this);
}

void BaseRaycaster::OnDisable() {
    if (EventSystem* system = EventSystem::Find()) system->RemoveRaycaster(this);
}

} // namespace engine

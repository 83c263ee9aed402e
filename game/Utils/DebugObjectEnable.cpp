/*
 * Logs each enabling and disabling of the component, with enough detail to tell apart objects of
 * the same name.
 */
#include "game/Utils/DebugObjectEnable.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "orvane/Extenders/TransformExtender.h"

namespace game {

ENGINE_REGISTER_TYPE(DebugObjectEnable)

void DebugObjectEnable::OnEnable() {
    LogState(" Enabled | id:");
}

void DebugObjectEnable::OnDisable() {
    LogState(" Disabled | id:");
}

void DebugObjectEnable::LogState(const char* state) const {
    // For an object "Door" with id 42, enabling logs "Door Enabled | id:42 | hierarchy:" and its
    // path.
    engine::Debug::Log(sceneObject()->Name() + state + std::to_string(sceneObject()->GetInstanceID()) +
                       " | hierarchy:" + orvane::TransformExtender::GetFullPath(transform()));
}

} // namespace game

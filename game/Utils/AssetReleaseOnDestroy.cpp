/*
 * Releases the object's asset instance on destruction; Activated is read only at that moment.
 */
#include "game/Utils/AssetReleaseOnDestroy.h"

#include "engine/platform/AssetStore.h"

namespace game {

ENGINE_REGISTER_TYPE(AssetReleaseOnDestroy)

void AssetReleaseOnDestroy::OnDestroy() {
    if (Activated) engine::AssetStore::ReleaseInstance(sceneObject());
}

} // namespace game

/*
 * Records which root each mesh renderer was batched under, in a list owned by the current engine's
 * module. Combine writes the list and BatchRoot searches it.
 */
#include "engine/render/StaticBatchingUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void StaticBatchingUtility::Combine(SceneObject* root) {
    Combine(std::vector<SceneObject*>{root}, root);
}

void StaticBatchingUtility::Combine(const std::vector<SceneObject*>& objects, SceneObject* root) {
    auto& entries = Engine::Current().Module<StaticBatchingUtility>()._entries;
    for (SceneObject* object : objects) {
        if (!IsAlive(object)) continue;
        for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>()) {
            // Dropping the earlier entry first keeps one entry per renderer, so the latest Combine
            // decides the root, even when the given hierarchies overlap.
            std::erase_if(entries, [&](const Entry& e) { return e.renderer.Get() == renderer; });
            entries.push_back({Ref<MeshRenderer>(renderer), Ref<SceneObject>(root)});
        }
    }
}

SceneObject* StaticBatchingUtility::BatchRoot(const MeshRenderer* renderer) {
    for (const Entry& entry : Engine::Current().Module<StaticBatchingUtility>()._entries)
        if (entry.renderer.Get() == renderer) return entry.root.Get();
    return nullptr;
}

} // namespace engine

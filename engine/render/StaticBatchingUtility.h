#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class MeshRenderer;
class SceneObject;

// Static batching, as state: which mesh renderers were combined under which root. A headless
// engine draws nothing, so combining only records the batch.
class StaticBatchingUtility final : public EngineModule {
public:
    explicit StaticBatchingUtility(Engine&) {}

    // The active mesh renderers of the root's whole hierarchy.
    static void Combine(SceneObject* root);
    // The active mesh renderers of the given objects' hierarchies, batched under `root`.
    static void Combine(const std::vector<SceneObject*>& objects, SceneObject* root);

    // The root of the batch the renderer was combined into; none when it never was.
    static SceneObject* BatchRoot(const MeshRenderer* renderer);

private:
    struct Entry {
        Ref<MeshRenderer> renderer;
        Ref<SceneObject> root;
    };
    std::vector<Entry> _entries;
};

} // namespace engine

/*
 * Replaces materials throughout an object hierarchy once, in Awake. The override rows become a
 * table keyed by the original material's pointer, and each renderer found from the root has its
 * slots checked against it. Without a parent the component warns, destroys itself and changes no
 * renderer.
 */
#include "game/FX/EnvironmentOverrides.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <unordered_map>

namespace game {

ENGINE_REGISTER_TYPE(EnvironmentOverrides)

void EnvironmentOverrides::MaterialOverride::DeclareFields(engine::FieldSet<MaterialOverride>& fields) {
    fields.Add("Original", &MaterialOverride::Original).Add("New", &MaterialOverride::New);
}

void EnvironmentOverrides::DeclareFields(engine::FieldSet<EnvironmentOverrides>& fields) {
    fields.Add("_overrides", &EnvironmentOverrides::_overrides);
}

void EnvironmentOverrides::Awake() {
    std::unordered_map<const engine::Material*, engine::Material*> table;
    for (const MaterialOverride& entry : _overrides) {
        // A row without an original replaces nothing (and must not fill empty material slots).
        if (!entry.Original) continue;
        // emplace refuses a key that is already present, so a duplicate original throws before any
        // renderer has been touched.
        if (!table.emplace(entry.Original.Get(), entry.New.Get()).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            entry.Original->Name());
    }
    if (!transform()->Parent()) {
        engine::Debug::LogWarning("EnvironmentOverrides script must have a parent game object.", this);
        Destroy(this);
        return;
    }
    // The search starts at the root, not the parent, so sibling branches are affected too.
    for (engine::Renderer* renderer : transform()->Root()->GetComponentsInChildren<engine::Renderer>(true)) {
        std::vector<engine::Material*> materials = renderer->SharedMaterials();
        bool changed = false;
        for (engine::Material*& material : materials) {
            auto it = table.find(material);
            if (it == table.end()) continue;
            // Each slot is looked up once, so rows A to B and B to C turn A into B, not C.
            material = it->second;
            changed = true;
        }
        // The edits were made to a local vector and reach the renderer only through this call.
        if (changed) renderer->SetSharedMaterials(materials);
    }
}

} // namespace game

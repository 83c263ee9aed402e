#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/platform/AssetReference.h"

namespace engine {
class Transform;
}

namespace game {

// Blocking instantiation of asset-store templates whose instances go back to the store when
// they are destroyed. ContentException for a malformed template; none for an unknown one.
class TemplateReferenceExtender {
public:
    TemplateReferenceExtender() = delete;

    // Under `parent`, at the template's local placement.
    static engine::SceneObject* SafeInstantiate(const engine::AssetReference& reference,
                                                engine::Transform* parent);
    static engine::SceneObject* SafeInstantiate(const engine::AssetReference& reference,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                engine::Transform* parent);
    template <class T>
    static T* SafeInstantiate(const engine::AssetReference& reference, const engine::Vector3& position,
                              const engine::Quaternion& rotation, engine::Transform* parent) {
        engine::SceneObject* instance = SafeInstantiate(reference, position, rotation, parent);
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    // Marks an instance of the store for release when it is destroyed.
    static void ReleaseOnDestroy(engine::SceneObject* instance);
};

} // namespace game

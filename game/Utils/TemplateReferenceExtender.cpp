/*
 * Instantiates a template, waits for the result and attaches a component that ties the instance's
 * release to its destruction. Both SafeInstantiate overloads only fill in the parameters and share
 * the local Instantiate.
 */
#include "game/Utils/TemplateReferenceExtender.h"

#include "engine/platform/AssetStore.h"
#include "game/Utils/AssetReleaseOnDestroy.h"

namespace game {

namespace {

engine::SceneObject* Instantiate(const engine::AssetReference& reference,
                                 const engine::InstantiateParams& params) {
    auto request = engine::AssetStore::InstantiateAsync(reference, params);
    // Blocks until the request is done. The cast yields null when the result is null or not a
    // SceneObject; ReleaseOnDestroy then does nothing and the caller receives null.
    auto* instance = dynamic_cast<engine::SceneObject*>(request->WaitForCompletion());
    TemplateReferenceExtender::ReleaseOnDestroy(instance);
    return instance;
}

} // namespace

void TemplateReferenceExtender::ReleaseOnDestroy(engine::SceneObject* instance) {
    if (!engine::IsAlive(instance)) return;
    instance->AddComponent<AssetReleaseOnDestroy>()->Activated = true;
}

engine::SceneObject* TemplateReferenceExtender::SafeInstantiate(const engine::AssetReference& reference,
                                                                engine::Transform* parent) {
    engine::InstantiateParams params;
    params.parent = parent;
    return Instantiate(reference, params);
}

engine::SceneObject* TemplateReferenceExtender::SafeInstantiate(const engine::AssetReference& reference,
                                                                const engine::Vector3& position,
                                                                const engine::Quaternion& rotation,
                                                                engine::Transform* parent) {
    engine::InstantiateParams params;
    params.parent = parent;
    // Marks the position and rotation as given; the overload without them leaves all three fields
    // at their defaults.
    params.hasPose = true;
    params.position = position;
    params.rotation = rotation;
    return Instantiate(reference, params);
}

} // namespace game

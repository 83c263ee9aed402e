#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AssetReference.h"
#include "engine/platform/AssetStore.h"
#include "engine/routines/Routines.h"
#include "game/Utils/TemplateReferenceExtender.h"

#include <functional>
#include <memory>

namespace game {

// An asset-store reference to an object template whose root carries a T: its template loaded
// once and kept, and instances made at once or on a later frame, released through the store
// when they are destroyed.
template <class T>
class DataModelReference : public engine::AssetReference {
public:
    DataModelReference() = default;
    explicit DataModelReference(std::string templatePath) { path = std::move(templatePath); }

    // The template's own T; ContentException for a malformed template.
    T* GetAsset() {
        if (!_asset) {
            auto* root = dynamic_cast<engine::SceneObject*>(
                engine::AssetStore::LoadAssetAsync(*this)->WaitForCompletion());
            _asset = root ? root->GetComponent<T>() : nullptr;
        }
        return _asset.Get();
    }
    operator T*() { return GetAsset(); }

    T* SafeInstantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                       engine::Transform* parent) const {
        return TemplateReferenceExtender::SafeInstantiate<T>(*this, position, rotation, parent);
    }

    // `onComplete` receives the instance's T on the frame the instance is made; nothing happens
    // for a reference the store does not know.
    void SafeInstantiateAsync(const engine::Vector3& position, const engine::Quaternion& rotation,
                              engine::Transform* parent, std::function<void(T*)> onComplete) const {
        engine::InstantiateParams params;
        params.parent = parent;
        params.hasPose = true;
        params.position = position;
        params.rotation = rotation;
        engine::Routines::Run(
            WaitForInstance(engine::AssetStore::InstantiateAsync(*this, params), std::move(onComplete)));
    }

private:
    static engine::Routine WaitForInstance(std::shared_ptr<engine::AssetStoreRequest> request,
                                           std::function<void(T*)> onComplete) {
        while (!request->IsDone() && request->IsValid())
            co_yield engine::Routines::NextFrame();
        if (!request->IsValid()) co_return;
        auto* instance = dynamic_cast<engine::SceneObject*>(request->Result());
        if (!engine::IsAlive(instance)) co_return;
        TemplateReferenceExtender::ReleaseOnDestroy(instance);
        if (onComplete) onComplete(instance->GetComponent<T>());
    }

    engine::Ref<T> _asset;
};

} // namespace game

namespace engine {

// Written as the template's path, like the store's own references.
template <class T>
struct Codec<game::DataModelReference<T>> {
    static void Read(const Json& j, game::DataModelReference<T>& v, ReadContext& c) {
        Codec<AssetReference>::Read(j, v, c);
    }
    static Json Write(const game::DataModelReference<T>& v, WriteContext& c) {
        return Codec<AssetReference>::Write(v, c);
    }
    static void Copy(const game::DataModelReference<T>& source, game::DataModelReference<T>& destination,
                     CloneContext&) {
        destination.path = source.path;
    }
};

} // namespace engine

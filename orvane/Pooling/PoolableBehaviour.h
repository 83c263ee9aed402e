#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "orvane/Pooling/IPoolable.h"

namespace orvane {

// The component base of pooled objects: spawning activates the object, unspawning deactivates
// it and puts it under the pool object. Derived classes that override the hooks run the base's.
class PoolableBehaviour : public engine::Behaviour, public IPoolable {
    ENGINE_OBJECT(PoolableBehaviour, engine::Behaviour)
public:
    engine::Transform* transform() const override { return Component::transform(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    bool IsUnspawned() const override { return _isUnspawned; }
    void SetIsUnspawned(bool unspawned) override { _isUnspawned = unspawned; }
    bool IsOriginal() const override { return !_original.WasAssigned(); }
    bool IsDestroyed() const override { return Object::IsDestroyed(); }
    engine::Ref<IPoolable> Original() const override { return _original; }
    void SetOriginal(IPoolable* original) override { _original = original; }
    IPoolable* Spawn() override;
    // Does nothing while no pool is registered or once this object is destroyed.
    void Unspawn() override;
    int GetInstanceID() const override { return Object::GetInstanceID(); }
    bool IsOriginalOf(const IPoolable& poolItem) const override { return poolItem.Original().Get() == this; }

protected:
    // Run by the pool, through IPoolable.
    void OnSpawn() override;
    void OnUnspawn() override;
    void OnDestroy() override;

private:
    bool _isUnspawned = false;
    engine::Ref<IPoolable> _original;
};

} // namespace orvane

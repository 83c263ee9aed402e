#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace orvane {

// The key of a pool entry: the identity of the original (its handle cell, which outlives the
// object while any handle to it remains, so two originals never share a key).
using PoolKey = const engine::ObjectSlot*;

// What every pooled object offers.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual engine::Transform* transform() const = 0;
    virtual engine::SceneObject* sceneObject() const = 0;
    // Whether the copy is idle in the pool.
    virtual bool IsUnspawned() const = 0;
    virtual void SetIsUnspawned(bool unspawned) = 0;
    // An original was never given an original of its own; a copy whose original was destroyed
    // is still a copy, and its Original then reads as none.
    virtual bool IsOriginal() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual engine::Ref<IPoolable> Original() const = 0;
    virtual void SetOriginal(IPoolable* original) = 0;
    // A copy of this object from the pool.
    virtual IPoolable* Spawn() = 0;
    // Back to the pool.
    virtual void Unspawn() = 0;
    virtual int GetInstanceID() const = 0;
    virtual bool IsOriginalOf(const IPoolable& poolItem) const = 0;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;

    // The pool key: this object's identity for an original, its original's for a copy.
    PoolKey GetOriginalID() const;
};

} // namespace orvane

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "orvane/Pooling/PoolableBehaviour.h"

#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace game {

class IPoolableObjectModel;

// A pooled world prop that carries an instance of an item's model. Each pair of model and prop
// template has one original, kept inactive under the pool; every spawned prop is listed, so that
// leaving a level returns them all.
class PoolableObject : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(PoolableObject, orvane::PoolableBehaviour)
public:
    PoolableObject() = default;
    static void DeclareFields(engine::FieldSet<PoolableObject>& fields);

    // Called on a prop template: the original for this model and template, made on first use.
    PoolableObject* GetOrCreateOriginal(const IPoolableObjectModel& model);
    // `count` idle copies of that original, each activated once.
    void Preload(const IPoolableObjectModel& model, int count);
    using orvane::PoolableBehaviour::Spawn;
    // A copy of that original from the pool at the pose under `parent`.
    PoolableObject* Spawn(const IPoolableObjectModel& model, const engine::Vector3& position,
                          const engine::Quaternion& rotation, engine::Transform* parent);

    // Returns every spawned prop to the pool.
    static void UnspawnAll();
    // Forgets every original and every spawned prop.
    static void Clear();
    // The props spawned and still alive.
    static std::vector<PoolableObject*> SpawnedObjects();

    engine::Transform* Model() const { return _model.Get(); }
    engine::Transform* ModelParent() const { return _modelParent.Get(); }
    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _renderers; }

protected:
    void Awake() override;
    void OnSpawn() override;
    void OnUnspawn() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _modelParent;
    engine::Ref<engine::Transform> _model;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

} // namespace game

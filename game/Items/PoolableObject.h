#pragma once

#include "orvane/Pooling/PoolableBehaviour.h"

#include <vector>

namespace game {

// A pooled world prop. Every spawned prop is listed, so that leaving a level returns them all.
class PoolableObject : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(PoolableObject, orvane::PoolableBehaviour)
public:
    PoolableObject() = default;

    // Returns every spawned prop to the pool.
    static void UnspawnAll();
    static std::vector<PoolableObject*> SpawnedObjects();

protected:
    void OnSpawn() override;
    void OnUnspawn() override;
};

} // namespace game

/*
 * Passes spawning, unspawning and destruction on to the pool, and supplies the hooks that switch
 * the object on and off.
 */
#include "orvane/Pooling/PoolableBehaviour.h"

#include "orvane/Pooling/Pool.h"

namespace orvane {

ENGINE_REGISTER_TYPE(PoolableBehaviour)

IPoolable* PoolableBehaviour::Spawn() {
    return Pool::Instance()->Spawn(this);
}

void PoolableBehaviour::Unspawn() {
    if (Pool::HasInstance() && !IsDestroyed()) Pool::Instance()->Unspawn(this);
}

void PoolableBehaviour::OnSpawn() {
    if (!sceneObject()->ActiveSelf()) sceneObject()->SetActive(true);
}

void PoolableBehaviour::OnUnspawn() {
    sceneObject()->SetActive(false);
    transform()->SetParent(Pool::Instance()->transform(), true);
}

void PoolableBehaviour::OnDestroy() {
    // At shutdown the pool may go first, so Instance() is asked for only while one exists.
    if (Pool::HasInstance()) Pool::Instance()->NotifyItemDestroyed(this);
}

} // namespace orvane

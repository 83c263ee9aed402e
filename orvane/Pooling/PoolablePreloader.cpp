/*
 * Hands each entry whose original is still alive to the pool in Start, then destroys this
 * component, whether or not a pool was there.
 */
#include "orvane/Pooling/PoolablePreloader.h"

#include "orvane/Pooling/Pool.h"

namespace orvane {

ENGINE_REGISTER_TYPE(PoolablePreloader)

void PoolablePreloader::Start() {
    if (Pool::HasInstance())
        for (const auto& item : _items)
            if (PoolableBehaviour* original = item.Original.Get())
                Pool::Instance()->Preload(original, item.Count, item.ForceActivate, item.MaxCumulation);
    engine::Object::Destroy(this);
}

} // namespace orvane

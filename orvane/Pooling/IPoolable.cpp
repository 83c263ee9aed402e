/*
 * Keys a copy by its original's handle slot, which stays readable after that original is
 * destroyed.
 */
#include "orvane/Pooling/IPoolable.h"

namespace orvane {

PoolKey IPoolable::GetOriginalID() const {
    if (IsOriginal()) {
        const auto* object = dynamic_cast<const engine::Object*>(this);
        return object ? object->Slot() : nullptr;
    }
    return Original().Slot();
}

} // namespace orvane

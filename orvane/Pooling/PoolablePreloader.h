/*
 * Describes a list of pool originals with their preload settings, exposed through field sets so
 * that it can be filled from data and consumed once at start.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Pooling/PoolableBehaviour.h"

#include <vector>

namespace orvane {

// Preloads its originals into the registered pool when it starts, then removes itself.
class PoolablePreloader : public engine::Behaviour {
    ENGINE_OBJECT(PoolablePreloader, engine::Behaviour)
public:
    template <class TPoolItem>
    struct Item {
        engine::Ref<TPoolItem> Original;
        int Count = 0;
        bool ForceActivate = false;
        int MaxCumulation = -1;

        // Only fields added here, under these names, are known to the field set.
        static void DeclareFields(engine::FieldSet<Item>& f) {
            f.Add("Original", &Item::Original)
                .Add("Count", &Item::Count)
                .Add("ForceActivate", &Item::ForceActivate)
                .Add("MaxCumulation", &Item::MaxCumulation);
        }
    };

    static void DeclareFields(engine::FieldSet<PoolablePreloader>& f) {
        f.Add("_items", &PoolablePreloader::_items);
    }

    // Start makes one Preload call per entry, so an original listed with counts 3 and 2 gets two
    // calls.
    std::vector<Item<PoolableBehaviour>> _items;

protected:
    void Start() override;
};

} // namespace orvane

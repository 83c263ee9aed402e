#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A snapshot of one transform's local pose, to put a pooled figure back as it was made.
class TRS {
public:
    using Entry = std::pair<engine::Ref<engine::Transform>, TRS>;

    explicit TRS(const engine::Transform* transform);

    void ApplyOn(engine::Transform* transform) const;
    // Every snapshot back on its transform; transforms destroyed since are skipped.
    static void Apply(const std::vector<Entry>& list);
    // Empties `result`, then adds every transform below `transform`, depth first, each followed
    // by its own subtree. Returns the number of entries added.
    static int FetchInChildren(engine::Transform* transform, std::vector<Entry>& result);

    engine::Vector3 LocalPosition;
    engine::Quaternion LocalRotation;
    engine::Vector3 LocalScale;
};

} // namespace game

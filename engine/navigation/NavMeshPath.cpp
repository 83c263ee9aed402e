/*
 * Copies a path's corners into a caller's buffer and resets the path between queries.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace engine {

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    // With 5 corners and room for 3, the first 3 are copied.
    const std::size_t count = std::min(results.size(), _corners.size());
    std::copy_n(_corners.begin(), count, results.begin());
    return static_cast<int>(count);
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

} // namespace engine

/*
 * Reads and writes a filter's cost per area, with one range check in front of both array accesses.
 */
#include "engine/navigation/NavMeshQueryFilter.h"

#include "engine/core/Exceptions.h"

namespace engine {

namespace {
// Indices 0 to 15 pass; -1 and 16 throw before the array is touched.
void CheckArea(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= NavMeshQueryFilter::MaxAreas)
        throw ArgumentOutOfRangeException("areaIndex");
}
} // namespace

float NavMeshQueryFilter::GetAreaCost(int areaIndex) const {
    CheckArea(areaIndex);
    return _costs[static_cast<std::size_t>(areaIndex)];
}

void NavMeshQueryFilter::SetAreaCost(int areaIndex, float cost) {
    CheckArea(areaIndex);
    _costs[static_cast<std::size_t>(areaIndex)] = cost;
}

} // namespace engine

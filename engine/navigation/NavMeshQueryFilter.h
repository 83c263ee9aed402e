#pragma once

#include <array>

namespace engine {

// What a sample or path query may use: one agent type's mesh, the areas of `areaMask` (bit i is
// area i) and a cost per area, 1 unless set.
class NavMeshQueryFilter {
public:
    static constexpr int MaxAreas = 16;

    NavMeshQueryFilter() { _costs.fill(1.0f); }

    int agentTypeID = 0;
    int areaMask = -1;

    // Areas outside [0, MaxAreas) raise ArgumentOutOfRangeException.
    float GetAreaCost(int areaIndex) const;
    void SetAreaCost(int areaIndex, float cost);

private:
    std::array<float, MaxAreas> _costs{};
};

} // namespace engine

#pragma once

// Private to engine/navigation's sources: conversions between the engine's types and Detour's.

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine::navigation_detail {

static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "polygon references are kept as 32-bit values");

// The most polygons a path goes through.
inline constexpr int MaxPathPolygons = 512;

inline void Store(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

inline Vector3 Load(const float* v) {
    return {v[0], v[1], v[2]};
}

// Polygons carry their area as Detour's area and as the flag bit 1 << area, so an area mask is
// the filter's include flags.
inline void ToDetour(const NavMeshQueryFilter& filter, dtQueryFilter& out) {
    out.setIncludeFlags(static_cast<unsigned short>(filter.areaMask & 0xFFFF));
    out.setExcludeFlags(0);
    for (int area = 0; area < NavMeshQueryFilter::MaxAreas; ++area)
        out.setAreaCost(area, filter.GetAreaCost(area));
}

// The polygon of the query's mesh nearest to `position` within the box of half size `extents`
// that the filter lets through, and the point of it nearest to `position`.
inline bool FindNearest(const dtNavMeshQuery& query, const Vector3& position, const Vector3& extents,
                        const dtQueryFilter& filter, dtPolyRef& polygon, Vector3& point) {
    float center[3];
    float halfExtents[3];
    float nearest[3];
    Store(position, center);
    Store(extents, halfExtents);
    polygon = 0;
    if (dtStatusFailed(query.findNearestPoly(center, halfExtents, &filter, &polygon, nearest)) ||
        polygon == 0)
        return false;
    point = Load(nearest);
    return true;
}

// What one build made: Recast's polygon and detail meshes with the agent's measures, kept so
// that Detour's tile can be made again whenever the off-mesh links change.
struct BuiltPolygons {
    std::vector<unsigned short> vertices;
    std::vector<unsigned short> polygons;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    int polygonCount = 0;
    int verticesPerPolygon = 0;
    std::vector<unsigned int> detailMeshes;
    std::vector<float> detailVertices;
    std::vector<unsigned char> detailTriangles;
    float boundsMin[3] = {};
    float boundsMax[3] = {};
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    float walkableHeight = 0.0f;
    float walkableRadius = 0.0f;
    float walkableClimb = 0.0f;
};

// One off-mesh connection as Detour takes it.
struct LinkConnection {
    Vector3 start;
    Vector3 end;
    bool biDirectional = true;
    int area = 0;
    unsigned int userId = 0;
};

// Detour's tile data of the polygons with the connections; empty when Detour refuses them.
std::vector<unsigned char> MakeTile(const BuiltPolygons& built, const std::vector<LinkConnection>& links);

} // namespace engine::navigation_detail

#pragma once

#include "engine/math/Bounds.h"

#include <memory>

namespace engine {

namespace navigation_detail {
struct BuiltPolygons;
}

// Built navigation mesh of one agent type, not yet part of the live mesh: NavMeshBuilder fills
// it, NavMesh::AddNavMeshData puts a copy of it in place.
class NavMeshData {
public:
    explicit NavMeshData(int agentTypeID = 0) : _agentTypeID(agentTypeID) {}

    int AgentTypeID() const { return _agentTypeID; }
    // The box the last build covered.
    const Bounds& SourceBounds() const { return _sourceBounds; }
    // Whether the last build found any walkable ground.
    bool HasPolygons() const { return _polygons != nullptr; }

private:
    friend class NavMeshBuilder;
    friend class NavMeshWorld;

    int _agentTypeID;
    Bounds _sourceBounds;
    // Recast's polygons, from which the live mesh makes Detour's tile with the off-mesh links of
    // the moment; none when nothing is walkable.
    std::shared_ptr<const navigation_detail::BuiltPolygons> _polygons;
};

} // namespace engine

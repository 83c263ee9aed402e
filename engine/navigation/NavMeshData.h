#pragma once

#include "engine/math/Bounds.h"

#include <vector>

namespace engine {

// Built navigation mesh of one agent type, not yet part of the live mesh: NavMeshBuilder fills
// it, NavMesh::AddNavMeshData puts a copy of it in place.
class NavMeshData {
public:
    explicit NavMeshData(int agentTypeID = 0) : _agentTypeID(agentTypeID) {}

    int AgentTypeID() const { return _agentTypeID; }
    // The box the last build covered.
    const Bounds& SourceBounds() const { return _sourceBounds; }
    // Whether the last build found any walkable ground.
    bool HasPolygons() const { return !_tile.empty(); }

private:
    friend class NavMeshBuilder;
    friend class NavMeshWorld;

    int _agentTypeID;
    Bounds _sourceBounds;
    std::vector<unsigned char> _tile; // Detour's tile data; empty when nothing is walkable
};

} // namespace engine

#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

#include <span>
#include <vector>

namespace engine {

// A computed path: its corners from the start point to the end point, both on the mesh, and how
// far it goes. A path object is reused from query to query.
class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return _corners; }
    // Copies as many corners as fit; returns how many were copied.
    int GetCornersNonAlloc(std::span<Vector3> results) const;
    NavMeshPathStatus Status() const { return _status; }
    void ClearCorners();

private:
    friend class NavMeshWorld;
    friend class NavMeshAgent;
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine

#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <string_view>

namespace engine {

class NavMeshData;

// The live navigation mesh and the project's navigation settings (see NavMeshWorld).
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    static int GetSettingsCount();
    // Index in [0, GetSettingsCount()); outside it raises ArgumentOutOfRangeException.
    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);

    // -1 when no area has that name.
    static int GetAreaFromName(std::string_view name);
    static float GetAreaCost(int areaIndex);
    static void SetAreaCost(int areaIndex, float cost);

    static NavMeshDataInstance AddNavMeshData(const NavMeshData& data);
    static void RemoveNavMeshData(NavMeshDataInstance instance) { instance.Remove(); }

    // The point of the filter's mesh nearest to `sourcePosition` within `maxDistance`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               const NavMeshQueryFilter& filter);
    // The path from the mesh point nearest to `sourcePosition` toward the one nearest to
    // `targetPosition` (both within NavMeshWorld::QueryExtents): complete when it reaches it,
    // partial when it ends at the reachable point nearest to it. False, with an invalid path,
    // when either end is off the mesh.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              const NavMeshQueryFilter& filter, NavMeshPath& path);
};

} // namespace engine

/*
 * Passes each static call on to the current NavMeshWorld, which answers for the agent types, the
 * areas and the mesh data. Nothing is kept here, so a result depends on whichever world is current
 * at the moment of the call. Only the lookup by index does work of its own, checking the range
 * before it reads the list.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

int NavMesh::GetSettingsCount() {
    return static_cast<int>(NavMeshWorld::Current().Settings().size());
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    const auto& settings = NavMeshWorld::Current().Settings();
    // The sign is tested before the cast to std::size_t, which would turn -1 into a huge index.
    // With two agent types, 0 and 1 pass and 2 raises.
    if (index < 0 || index >= static_cast<int>(settings.size())) throw ArgumentOutOfRangeException("index");
    return settings[static_cast<std::size_t>(index)];
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    return NavMeshWorld::Current().SettingsOf(agentTypeID);
}

int NavMesh::GetAreaFromName(std::string_view name) {
    return NavMeshWorld::Current().AreaFromName(name);
}

float NavMesh::GetAreaCost(int areaIndex) {
    return NavMeshWorld::Current().AreaCost(areaIndex);
}

void NavMesh::SetAreaCost(int areaIndex, float cost) {
    NavMeshWorld::Current().SetAreaCost(areaIndex, cost);
}

NavMeshDataInstance NavMesh::AddNavMeshData(const NavMeshData& data) {
    return NavMeshWorld::Current().AddData(data);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             const NavMeshQueryFilter& filter) {
    return NavMeshWorld::Current().SamplePosition(sourcePosition, hit, maxDistance, filter);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            const NavMeshQueryFilter& filter, NavMeshPath& path) {
    return NavMeshWorld::Current().CalculatePath(sourcePosition, targetPosition, filter, path);
}

} // namespace engine

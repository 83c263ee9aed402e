#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMeshAgent;
class NavMeshData;
class OffMeshLink;

// The engine module behind NavMesh: the project's agent types and areas, the live navigation mesh
// (every data instance added, each searched with its own Detour query), and the agents, which it
// steps every frame after the Update routines and tweens, on game time.
//
// Areas are named, at most NavMeshQueryFilter::MaxAreas, each with a default cost. The project's
// list: "Ground" 0 (cost 1), "Not Walkable" 1, "Jump" 2 (cost 2), "GroundSlow" 3 (cost 3) and
// "Flight" 4 (cost 1); geometry of "Not Walkable" is never walked. The agent types: "Small",
// "Medium" and "Large" (ids 0, 1, 2; radius 0.25, 0.5 and 1; height 2, slope 45, climb 0.4).
class NavMeshWorld final : public EngineModule {
public:
    static constexpr int AgentStepOrder = 20;
    static constexpr int NotWalkableArea = 1;

    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    static NavMeshWorld& Current() { return Engine::Current().Module<NavMeshWorld>(); }

    struct Area {
        std::string name;
        float cost = 1.0f;
    };

    const std::vector<NavMeshBuildSettings>& Settings() const { return _settings; }
    void SetSettings(std::vector<NavMeshBuildSettings> settings) { _settings = std::move(settings); }
    // The settings of that agent type; the first settings when there is none of that id.
    const NavMeshBuildSettings& SettingsOf(int agentTypeID) const;

    const std::vector<Area>& Areas() const { return _areas; }
    int AreaFromName(std::string_view name) const;
    float AreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    NavMeshDataInstance AddData(const NavMeshData& data);
    void RemoveData(int instanceId);
    bool IsLive(int instanceId) const;
    // Changes each time data is added or removed.
    std::uint32_t Version() const { return _version; }

    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                        const NavMeshQueryFilter& filter) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                       NavMeshPath& path) const;

    // How far from the mesh a path end or an agent may lie and still be put on it.
    static Vector3 QueryExtents() { return {2.0f, 4.0f, 2.0f}; }

    // For agents: the nearest polygon of that agent type's mesh within QueryExtents of
    // `position`, in the first instance (in the order added) that has one.
    struct Location {
        int instanceId = 0;
        std::uint32_t polygon = 0;
        Vector3 point;
    };
    bool Locate(const Vector3& position, const NavMeshQueryFilter& filter, Location& location) const;
    dtNavMeshQuery* QueryOf(int instanceId) const;

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);

    // Off-mesh links join every instance while registered (active, enabled, activated and with
    // both ends); each change makes the instances' tiles again, and the agents on them find
    // their way again.
    void RegisterLink(OffMeshLink* link);
    void UnregisterLink(OffMeshLink* link);
    void LinksChanged();
    // The link behind an off-mesh connection's user id; none when it is gone.
    OffMeshLink* LinkOf(unsigned int userId) const;
    std::size_t LinkCount() const { return _links.size(); }

private:
    struct Instance;

    void StepAgents();
    const Instance* Find(int instanceId) const;
    void LoadTile(Instance& instance);
    void RebuildLinks();

    Engine& _engine;
    Engine::SystemId _system;
    std::vector<NavMeshBuildSettings> _settings;
    std::vector<Area> _areas;
    std::vector<std::unique_ptr<Instance>> _instances;
    int _nextInstanceId = 1;
    std::uint32_t _version = 0;
    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshAgent>> _stepping; // scratch of the agent step
    std::vector<Ref<OffMeshLink>> _links;
    std::vector<Ref<OffMeshLink>> _linkOfUserId; // user id - 1 -> link, as the tiles hold them
};

} // namespace engine

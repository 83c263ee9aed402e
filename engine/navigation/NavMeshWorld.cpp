/*
 * Keeps the live navigation meshes, one Detour mesh and query per added data, and answers position
 * and path queries against those of the filter's agent type. Data enters through AddData, which
 * makes a tile from the stored polygons and the links of the moment; a change of links remakes the
 * tile of each instance and then tells the active agents. A per-frame system first picks up moved
 * links, then steps the agents, so they move on the updated mesh. Handles refer to an instance by
 * id and look it up on each use.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/OffMeshLink.h"

#include <DetourAlloc.h>
#include <algorithm>
#include <cstring>

namespace engine {

using namespace navigation_detail;

namespace {
constexpr int kQueryNodes = 4096;
constexpr int kMaxCorners = 512;
} // namespace

// Owns its mesh and query, hence no copying: two copies would free the same pointers. The polygons
// are kept after loading because each link change makes a new tile from them.
struct NavMeshWorld::Instance {
    int id = 0;
    int agentTypeID = 0;
    std::shared_ptr<const BuiltPolygons> polygons;
    dtNavMesh* mesh = nullptr; // none when the data had no walkable ground
    dtNavMeshQuery* query = nullptr;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    ~Instance() { Free(); }
    // The query goes first because it points into the mesh. Nulling both lets LoadTile and later
    // the destructor call this on the same instance without a double free.
    void Free() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
    }
};

NavMeshWorld::NavMeshWorld(Engine& engine) : _engine(engine) {
    _settings = {
        {0, 0.25f, 2.0f, 45.0f, 0.4f},
        {1, 0.5f, 2.0f, 45.0f, 0.4f},
        {2, 1.0f, 2.0f, 45.0f, 0.4f},
    };
    _areas = {
        {"Ground", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}, {"GroundSlow", 3.0f}, {"Flight", 1.0f}};
    // The callback captures this, so the destructor has to remove the system before the object
    // goes away.
    _system = _engine.AddSystem(FramePhase::Update, AgentStepOrder, [this] { StepAgents(); });
}

NavMeshWorld::~NavMeshWorld() {
    _engine.RemoveSystem(_system);
}

// An unknown agent type falls back to the first settings entry rather than failing; only an empty
// list throws. The reference points into _settings, so it lasts no longer than that element.
const NavMeshBuildSettings& NavMeshWorld::SettingsOf(int agentTypeID) const {
    if (_settings.empty()) throw InvalidOperationException("No navigation agent type is set.");
    for (const auto& settings : _settings)
        if (settings.agentTypeID == agentTypeID) return settings;
    return _settings.front();
}

int NavMeshWorld::AreaFromName(std::string_view name) const {
    for (std::size_t i = 0; i < _areas.size(); ++i)
        if (_areas[i].name == name) return static_cast<int>(i);
    return -1;
}

float NavMeshWorld::AreaCost(int area) const {
    if (area < 0 || area >= static_cast<int>(_areas.size())) throw ArgumentOutOfRangeException("areaIndex");
    return _areas[static_cast<std::size_t>(area)].cost;
}

void NavMeshWorld::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= static_cast<int>(_areas.size())) throw ArgumentOutOfRangeException("areaIndex");
    _areas[static_cast<std::size_t>(area)].cost = cost;
}

NavMeshDataInstance NavMeshWorld::AddData(const NavMeshData& data) {
    auto instance = std::make_unique<Instance>();
    instance->id = _nextInstanceId++;
    instance->agentTypeID = data.AgentTypeID();
    instance->polygons = data._polygons;
    // Loading comes before the instance joins the list, so when it throws, the list and the
    // version stay as they were and the unique_ptr releases the instance.
    LoadTile(*instance);
    const int id = instance->id;
    _instances.push_back(std::move(instance));
    ++_version;
    return NavMeshDataInstance(id);
}

// Replaces the instance's mesh and query with new ones made from its polygons and the current
// links. The old pair is freed first, so polygon references and query pointers taken earlier are
// no longer usable. Data without polygons ends with both pointers null, which the queries check
// for.
void NavMeshWorld::LoadTile(Instance& instance) {
    instance.Free();
    if (!instance.polygons) return;
    std::vector<LinkConnection> connections;
    // Each link's user id is its slot plus one, so slot 0 becomes id 1 and 0 stays free to mean no
    // link; LinkOf reverses this. A dead link is skipped without shifting the ids after it.
    for (std::size_t i = 0; i < _linkOfUserId.size(); ++i) {
        const OffMeshLink* link = _linkOfUserId[i].Get();
        if (!link) continue;
        connections.push_back({link->StartPosition(), link->EndPosition(), link->BiDirectional(),
                               link->Area(), static_cast<unsigned int>(i + 1)});
    }
    std::vector<unsigned char> tile = MakeTile(*instance.polygons, connections);
    // Links Detour cannot take (an area beyond its range, say) leave the ground as it was built.
    if (tile.empty()) tile = MakeTile(*instance.polygons, {});
    if (tile.empty()) throw InvalidOperationException("The navigation mesh data could not be loaded.");
    // Detour owns (and frees) the copy it is given.
    auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    std::memcpy(copy, tile.data(), tile.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // A failed init leaves the data with us.
    if (!mesh || !query ||
        dtStatusFailed(mesh->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        dtFreeNavMesh(mesh);
        dtFreeNavMeshQuery(query);
        throw InvalidOperationException("The navigation mesh data could not be loaded.");
    }
    // The instance takes ownership before the query is set up, so if that init throws, Free still
    // releases both objects.
    instance.mesh = mesh;
    instance.query = query;
    if (dtStatusFailed(query->init(mesh, kQueryNodes)))
        throw InvalidOperationException("The navigation mesh query could not be set up.");
}

void NavMeshWorld::RegisterLink(OffMeshLink* link) {
    for (const auto& known : _links)
        if (known.Get() == link) return;
    _links.emplace_back(link);
    LinksChanged();
}

void NavMeshWorld::UnregisterLink(OffMeshLink* link) {
    const std::size_t before = _links.size();
    // Handles whose link is gone are dropped in the same pass, and they too count as a change that
    // reloads the tiles.
    std::erase_if(_links, [link](const Ref<OffMeshLink>& known) { return !known || known.Get() == link; });
    if (_links.size() != before) LinksChanged();
}

OffMeshLink* NavMeshWorld::LinkOf(unsigned int userId) const {
    if (userId == 0 || userId > _linkOfUserId.size()) return nullptr;
    return _linkOfUserId[userId - 1].Get();
}

// The order matters: LoadTile reads _linkOfUserId, so the table is refilled first, and the agents
// are told last, once every instance has its new mesh. Only activated, connected links get a slot,
// so a link's user id can differ after each call.
void NavMeshWorld::LinksChanged() {
    _linkOfUserId.clear();
    for (const auto& link : _links)
        if (const OffMeshLink* live = link.Get(); live && live->Activated() && live->IsConnected())
            _linkOfUserId.push_back(link);
    for (const auto& instance : _instances)
        LoadTile(*instance);
    ++_version;
    for (const auto& agent : _agents)
        if (NavMeshAgent* live = agent.Get(); live && live->IsActiveAndEnabled()) live->MeshRebuilt();
}

// The loop does not stop at the first moved link, so each auto-updating link gets its
// TakePositions call. The rebuild follows once: three links moved in a frame cost one reload of
// the tiles, not three.
void NavMeshWorld::RebuildLinks() {
    bool moved = false;
    for (const auto& link : _links)
        if (OffMeshLink* live = link.Get(); live && live->AutoUpdatePositions() && live->TakePositions())
            moved = true;
    if (moved) LinksChanged();
}

void NavMeshWorld::RemoveData(int instanceId) {
    auto it = std::find_if(_instances.begin(), _instances.end(),
                           [instanceId](const auto& instance) { return instance->id == instanceId; });
    if (it == _instances.end()) return;
    _instances.erase(it);
    ++_version;
}

bool NavMeshWorld::IsLive(int instanceId) const {
    return Find(instanceId) != nullptr;
}

const NavMeshWorld::Instance* NavMeshWorld::Find(int instanceId) const {
    for (const auto& instance : _instances)
        if (instance->id == instanceId) return instance.get();
    return nullptr;
}

dtNavMeshQuery* NavMeshWorld::QueryOf(int instanceId) const {
    const Instance* instance = Find(instanceId);
    return instance ? instance->query : nullptr;
}

bool NavMeshWorld::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                                  const NavMeshQueryFilter& filter) const {
    hit = NavMeshHit();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    dtQueryFilter detourFilter;
    ToDetour(filter, detourFilter);
    // Detour searches a box; the hit must also lie within the sphere of maxDistance.
    const float reach = std::min(maxDistance, 1e6f);
    for (const auto& instance : _instances) {
        if (!instance->query || instance->agentTypeID != filter.agentTypeID) continue;
        dtPolyRef polygon = 0;
        Vector3 point;
        if (!FindNearest(*instance->query, position, {reach, reach, reach}, detourFilter, polygon, point))
            continue;
        const float distance = Vector3::Distance(point, position);
        // With a maxDistance of 2, a point offset by (2, 2, 2) fits the box but lies about 3.46
        // away and is dropped. On equal distances the instance added earlier wins.
        if (distance > maxDistance || (hit.hit && distance >= hit.distance)) continue;
        unsigned char area = 0;
        instance->mesh->getPolyArea(polygon, &area);
        hit.position = point;
        hit.normal = Vector3::Up();
        hit.distance = distance;
        // Area 3, for example, gives mask 8.
        hit.mask = 1 << area;
        hit.hit = true;
    }
    return hit.hit;
}

// Takes the first matching instance, in the order they were added, that has a polygon within the
// query extents; unlike SamplePosition it does not compare distances between instances.
bool NavMeshWorld::Locate(const Vector3& position, const NavMeshQueryFilter& filter,
                          Location& location) const {
    dtQueryFilter detourFilter;
    ToDetour(filter, detourFilter);
    for (const auto& instance : _instances) {
        if (!instance->query || instance->agentTypeID != filter.agentTypeID) continue;
        dtPolyRef polygon = 0;
        if (!FindNearest(*instance->query, position, QueryExtents(), detourFilter, polygon, location.point))
            continue;
        location.instanceId = instance->id;
        location.polygon = polygon;
        return true;
    }
    return false;
}

bool NavMeshWorld::CalculatePath(const Vector3& source, const Vector3& target,
                                 const NavMeshQueryFilter& filter, NavMeshPath& path) const {
    // Clearing first means that each early return below leaves an empty path with status
    // PathInvalid, even when the object held an earlier result.
    path._corners.clear();
    path._status = NavMeshPathStatus::PathInvalid;
    Location start;
    if (!Locate(source, filter, start)) return false;
    const Instance* instance = Find(start.instanceId);
    dtQueryFilter detourFilter;
    ToDetour(filter, detourFilter);
    dtPolyRef endPolygon = 0;
    Vector3 end;
    // The end is sought only in the instance where the start was found, so a path never crosses
    // from one added mesh to another.
    if (!FindNearest(*instance->query, target, QueryExtents(), detourFilter, endPolygon, end)) return false;
    float endPoint[3];
    Store(end, endPoint);

    float startPoint[3];
    Store(start.point, startPoint);
    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    const dtStatus status =
        instance->query->findPath(start.polygon, endPolygon, startPoint, endPoint, &detourFilter, polygons,
                                  &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return false;
    const bool partial =
        polygons[polygonCount - 1] != endPolygon || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // When the corridor stops short of the target's polygon, the end moves to the point of the
    // last reached polygon closest to the target, so the corners end on ground the path reaches.
    if (polygons[polygonCount - 1] != endPolygon) {
        float clamped[3];
        if (dtStatusSucceed(
                instance->query->closestPointOnPoly(polygons[polygonCount - 1], endPoint, clamped, nullptr)))
            std::memcpy(endPoint, clamped, sizeof(endPoint));
    }

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(instance->query->findStraightPath(startPoint, endPoint, polygons, polygonCount,
                                                         corners, nullptr, nullptr, &cornerCount,
                                                         kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    // Detour packs corners as x, y, z triples, so corner 2 starts at float 6.
    for (int i = 0; i < cornerCount; ++i)
        path._corners.push_back(Load(corners + 3 * i));
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavMeshWorld::Register(NavMeshAgent* agent) {
    for (const auto& known : _agents)
        if (known.Get() == agent) return;
    _agents.emplace_back(agent);
}

void NavMeshWorld::Unregister(NavMeshAgent* agent) {
    std::erase_if(_agents,
                  [agent](const Ref<NavMeshAgent>& known) { return !known || known.Get() == agent; });
}

void NavMeshWorld::StepAgents() {
    RebuildLinks();
    const float deltaTime = Time::DeltaTime();
    // A copy: an agent's step may enable or disable agents.
    _stepping = _agents;
    // Each agent is checked when its turn comes, so one disabled by an earlier step is skipped,
    // while one registered during the loop waits for the next frame.
    for (const auto& agent : _stepping)
        if (NavMeshAgent* live = agent.Get(); live && live->IsActiveAndEnabled()) live->Step(deltaTime);
    _stepping.clear();
}

// ---- NavMeshDataInstance -----------------------------------------------------------------

bool NavMeshDataInstance::Valid() const {
    // Id 0 belongs to a default-constructed handle, which never refers to data.
    if (_id == 0) return false;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    const NavMeshWorld* world = engine->FindModule<NavMeshWorld>();
    return world && world->IsLive(_id);
}

void NavMeshDataInstance::Remove() {
    // The handle keeps its id after removal, but the lookup then finds nothing, so a second call
    // returns here.
    if (!Valid()) return;
    NavMeshWorld::Current().RemoveData(_id);
}

} // namespace engine

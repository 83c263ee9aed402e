/*
 * Keeps one navigation mesh per agent type and answers queries against them. OnAwake reads the
 * agent settings and area numbers and prepares the filters, Build fills the meshes and puts them
 * in place, and Clear takes them out again. Each query picks a filter by size and by walking or
 * flying, and lifts its points to flight altitude for flyers. Path requests wait in a queue that
 * Update empties. The enabled flag doubles as the record that a mesh is built, which the
 * position-returning SamplePosition relies on.
 */
#include "orvane/Navigation/Navigation.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/MeshRenderer.h"
#include "orvane/Navigation/CharacterNavigator.h"
#include "orvane/Navigation/NavigationMeshIgnore.h"
#include "orvane/Navigation/NavigationMeshPit.h"
#include "orvane/Navigation/Navigator.h"

#include <string>

namespace orvane {

ENGINE_REGISTER_TYPE(Navigation)

namespace {

// The number of navigator sizes, and also the offset from a ground filter to the flight filter of
// the same size: ground filters sit at 0 to 2, flight filters at 3 to 5.
constexpr int kSizeCount = 3;

// The limit is the length of the caller's table, so a lookup made before OnAwake has filled the
// tables throws instead of reading past the end.
std::size_t SizeIndex(NavigatorSize size, std::size_t count) {
    const auto index = static_cast<std::size_t>(size);
    if (static_cast<int>(size) < 0 || index >= count) throw engine::IndexOutOfRangeException();
    return index;
}

// A flying query at (2, 1, 3) becomes (2, 16, 3); a walking one is left alone. Both ends of a path
// must go through here, or they would lie at different levels.
engine::Vector3 Raised(const engine::Vector3& position, bool isFlying) {
    return isFlying ? position + engine::Vector3::Up() * Navigation::FlightAltitude : position;
}

} // namespace

void Navigation::OnAwake() {
    _path = engine::NavMeshPath();
    // Stays disabled until Build succeeds in placing a mesh, so that SamplePosition hands
    // positions back untouched before then.
    SetEnabled(false);

    auto* targets = engine::SceneObject::Create("[Targets]");
    targets->transform()->SetParent(transform(), true);
    _targetsTransform = targets->transform();
    auto* obstacles = engine::SceneObject::Create("[Obstacles]");
    obstacles->transform()->SetParent(transform(), true);
    _obstaclesTransform = obstacles->transform();

    const int count = engine::NavMesh::GetSettingsCount();
    _agentRadiuses.clear();
    _agentTypeIDs.clear();
    _navMeshDatas.clear();
    // One empty slot per agent type, so that Build can assign its instances by index.
    _navMeshDataInstances.assign(static_cast<std::size_t>(count), engine::NavMeshDataInstance());
    for (int i = 0; i < count; ++i) {
        const engine::NavMeshBuildSettings settings = engine::NavMesh::GetSettingsByIndex(i);
        _agentRadiuses.push_back(settings.agentRadius);
        _agentTypeIDs.push_back(settings.agentTypeID);
    }

    _groundArea = engine::NavMesh::GetAreaFromName("Ground");
    _groundSlowArea = engine::NavMesh::GetAreaFromName("GroundSlow");
    _flightArea = engine::NavMesh::GetAreaFromName("Flight");

    for (int i = 0; i < count; ++i) {
        // Only the first three agent types get filters, as there are three sizes, while every
        // agent type gets mesh data.
        if (i < kSizeCount) {
            engine::NavMeshQueryFilter& ground = _queryFilters[static_cast<std::size_t>(i)];
            // Each area is one bit of the mask: areas 3 and 4 would give 8 | 16 = 24.
            ground.areaMask = (1 << _groundArea) | (1 << _groundSlowArea);
            ground.agentTypeID = _agentTypeIDs[static_cast<std::size_t>(i)];
            engine::NavMeshQueryFilter& flight = _queryFilters[static_cast<std::size_t>(i + kSizeCount)];
            flight.areaMask = 1 << _flightArea;
            flight.agentTypeID = _agentTypeIDs[static_cast<std::size_t>(i)];
        }
        _navMeshDatas.emplace_back(_agentTypeIDs[static_cast<std::size_t>(i)]);
    }
    const float slowCost = engine::NavMesh::GetAreaCost(_groundSlowArea);
    // The flight filters receive this cost too, though their mask admits only the flight area.
    for (auto& filter : _queryFilters)
        filter.SetAreaCost(_groundSlowArea, slowCost);
}

void Navigation::Update() {
    // The request is taken off the queue before it is evaluated, so EvaluatePath may queue new
    // ones. Those are served in this same loop, hence an evaluation must not queue another
    // unconditionally. Navigators destroyed while waiting are skipped.
    while (!_requestedCalculations.empty()) {
        engine::Ref<CharacterNavigator> navigator = std::move(_requestedCalculations.front());
        _requestedCalculations.pop_front();
        if (CharacterNavigator* live = navigator.Get()) live->EvaluatePath();
    }
}

void Navigation::Build(engine::Transform* root, engine::LayerMask includedLayerMask,
                       const std::vector<engine::NavMeshBuildSource>* extraBuildSources, float minAltitude) {
    _groundMarkups.clear();
    // Obstacles and ignored objects count even while inactive (true); pits below count only while
    // active (false).
    for (auto* obstacle : root->GetComponentsInChildren<engine::NavMeshObstacle>(true))
        _groundMarkups.push_back({obstacle->transform(), true});
    for (auto* ignore : root->GetComponentsInChildren<NavigationMeshIgnore>(true))
        _groundMarkups.push_back({ignore->transform(), true});
    for (auto* pit : root->GetComponentsInChildren<NavigationMeshPit>(false))
        if (engine::Transform* ground = pit->GroundTransform()) _groundMarkups.push_back({ground, true});

    engine::NavMeshBuilder::CollectSources(root, includedLayerMask, _groundArea, _groundMarkups,
                                           _buildSources);

    // The box always holds the world origin.
    _bounds = engine::Bounds(engine::Vector3::Zero(), engine::Vector3::Zero());
    for (const auto& source : _buildSources)
        if (const engine::Component* component = source.component.Get())
            for (auto* renderer :
                 component->sceneObject()->GetComponentsInChildren<engine::MeshRenderer>(false))
                _bounds.Encapsulate(renderer->bounds());
    engine::Vector3 min = _bounds.Min();
    engine::Vector3 max = _bounds.Max();
    // Makes room for the flight level above the highest renderer. With renderers from y = -4 to 6
    // and a minAltitude of -2, the box runs from -2 to 21.
    max.y += FlightAltitude;
    if (min.y < minAltitude) min.y = minAltitude;
    _bounds.SetMinMax(min, max);

    const std::size_t collected = _buildSources.size();
    // Added after the box is computed, so extra sources do not enlarge it; whatever they have
    // outside it is not built.
    if (extraBuildSources)
        _buildSources.insert(_buildSources.end(), extraBuildSources->begin(), extraBuildSources->end());
    for (std::size_t i = 0; i < _navMeshDatas.size(); ++i) {
        engine::NavMeshBuilder::UpdateNavMeshData(_navMeshDatas[i],
                                                  engine::NavMesh::GetSettingsByIndex(static_cast<int>(i)),
                                                  _buildSources, _bounds);
        // Overwrites the handle of the previous build, the only means Clear has of removing that
        // mesh. This is why Clear must come before a second Build.
        _navMeshDataInstances[i] = engine::NavMesh::AddNavMeshData(_navMeshDatas[i]);
    }
    // Drops the caller's extra sources again, leaving only the collected ones in the list.
    _buildSources.resize(collected);
    SetEnabled(true);
}

// Takes the meshes out of use but keeps their data objects, which the next Build updates. Path
// requests still waiting stay in the queue.
void Navigation::Clear() {
    for (auto& instance : _navMeshDataInstances)
        instance.Remove();
    SetEnabled(false);
}

float Navigation::GetAgentRadius(NavigatorSize size) const {
    return _agentRadiuses[SizeIndex(size, _agentRadiuses.size())];
}

int Navigation::GetAgentTypeID(NavigatorSize size) const {
    return _agentTypeIDs[SizeIndex(size, _agentTypeIDs.size())];
}

const engine::NavMeshQueryFilter& Navigation::GetQueryFilter(NavigatorSize agentRadiusType,
                                                             bool isFlying) const {
    const int index = static_cast<int>(agentRadiusType);
    if (index < 0 || index >= kSizeCount)
        throw engine::ArgumentOutOfRangeException("agentRadiusType",
                                                  "Actual value was " + std::to_string(index) + ".");
    // Size index 1 gives filter 1 when walking and 1 + 3 = 4 when flying.
    return _queryFilters[static_cast<std::size_t>(index + (isFlying ? kSizeCount : 0))];
}

engine::NavMeshQueryFilter& Navigation::GetQueryFilter(NavigatorSize agentRadiusType, bool isFlying) {
    // Casting const away is legitimate here, since this overload is called only on a non-const
    // manager, whose filters are not const either.
    return const_cast<engine::NavMeshQueryFilter&>(
        std::as_const(*this).GetQueryFilter(agentRadiusType, isFlying));
}

engine::Vector3 Navigation::SamplePosition(const engine::Vector3& position,
                                           const Navigator* navigator) const {
    return SamplePosition(position, navigator, DefaultSampleDistance);
}

engine::Vector3 Navigation::SamplePosition(const engine::Vector3& position, const Navigator* navigator,
                                           float maxDistance) const {
    return SamplePosition(position, navigator->Size(), navigator->IsFlying(), maxDistance);
}

engine::Vector3 Navigation::SamplePosition(const engine::Vector3& position, NavigatorSize size, bool isFlying,
                                           float maxDistance) const {
    if (!Enabled()) return position;
    const engine::Vector3 query = Raised(position, isFlying);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(query, hit, maxDistance, GetQueryFilter(size, isFlying)))
        return hit.position;
    return query;
}

bool Navigation::SamplePosition(const engine::Vector3& position, engine::NavMeshHit& hit,
                                const Navigator* navigator) const {
    return SamplePosition(position, hit, navigator->Size(), navigator->IsFlying(), DefaultSampleDistance);
}

bool Navigation::SamplePosition(const engine::Vector3& position, engine::NavMeshHit& hit, NavigatorSize size,
                                bool isFlying, float maxDistance) const {
    return engine::NavMesh::SamplePosition(Raised(position, isFlying), hit, maxDistance,
                                           GetQueryFilter(size, isFlying));
}

bool Navigation::CalculatePath(const Navigator* navigationAgent, const engine::Vector3& targetPosition,
                               engine::NavMeshPath& path) {
    const bool isFlying = navigationAgent->IsFlying();
    // A local copy of the filter, because the slow-ground cost set next belongs to this navigator
    // alone.
    engine::NavMeshQueryFilter filter = GetQueryFilter(navigationAgent->Size(), isFlying);
    if (!isFlying) filter.SetAreaCost(_groundSlowArea, navigationAgent->SlowCost());
    return engine::NavMesh::CalculatePath(Raised(navigationAgent->Position(), isFlying),
                                          Raised(targetPosition, isFlying), filter, path);
}

bool Navigation::CalculatePath(const engine::Vector3& sourcePosition, const engine::Vector3& targetPosition,
                               engine::NavMeshPath& path, NavigatorSize size, bool isFlying) {
    // Has no navigator to ask, so slow ground costs what OnAwake put into the shared filter.
    return engine::NavMesh::CalculatePath(Raised(sourcePosition, isFlying), Raised(targetPosition, isFlying),
                                          GetQueryFilter(size, isFlying), path);
}

engine::NavMeshPath& Navigation::CalculatePath(const Navigator* navigationAgent,
                                               const engine::Vector3& targetPosition) {
    // The success flag is dropped; a caller that needs it should use the overload that takes its
    // own path.
    CalculatePath(navigationAgent, targetPosition, _path);
    return _path;
}

void Navigation::RequestCalculation(CharacterNavigator* navigationAgent) {
    // Served in order of arrival. The queue holds a reference, which Update tests before use.
    _requestedCalculations.emplace_back(navigationAgent);
}

} // namespace orvane

#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildMarkup.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDataInstance.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"
#include "orvane/Attributes/SingletonOptionsAttribute.h"
#include "orvane/Navigation/NavigatorSize.h"
#include "orvane/Utils/Singleton.h"

#include <array>
#include <deque>
#include <vector>

namespace orvane {

class CharacterNavigator;
class Navigator;

// The scene's navigation manager. It builds the scene's navigation mesh at run time, one mesh
// per agent type, from the physics colliders under a root object; answers sample and path
// queries for the three navigator sizes, walking or flying (flying navigators query
// FlightAltitude above their real positions, on the "Flight" area); serves the path requests of
// character navigators, all waiting ones in each frame's update; and holds the containers of the
// objects navigators make for themselves. It is enabled exactly while a built mesh is in place.
class Navigation : public Singleton<Navigation> {
    ENGINE_OBJECT(Navigation, orvane::Singleton<Navigation>)
public:
    static constexpr SingletonOptionsAttribute SingletonOptions{"NAVIGATION", false};
    static constexpr float FlightAltitude = 15.0f;
    static constexpr float DefaultSampleDistance = 20.0f;

    Navigation() = default;

    // Builds the mesh of every agent type from the colliders of `root`'s hierarchy on the layers
    // of `includedLayerMask` (carving obstacles and NavigationMeshIgnore objects left out, with
    // the ground part of active pits), then the extra sources, within the box around the
    // collected sources' mesh renderers and the world origin, raised by FlightAltitude and cut
    // below at `minAltitude`. It adds to the live mesh: call Clear before building again.
    void Build(engine::Transform* root, engine::LayerMask includedLayerMask,
               const std::vector<engine::NavMeshBuildSource>* extraBuildSources = nullptr,
               float minAltitude = -engine::Mathf::Infinity);
    void Clear();

    float GetAgentRadius(NavigatorSize size) const;
    int GetAgentTypeID(NavigatorSize size) const;

    // The nearest mesh point within the distance (20 for a navigator's own), or `position` (raised
    // for flying) when none is found; `position` unchanged while no mesh is built.
    engine::Vector3 SamplePosition(const engine::Vector3& position, const Navigator* navigator) const;
    engine::Vector3 SamplePosition(const engine::Vector3& position, const Navigator* navigator,
                                   float maxDistance) const;
    engine::Vector3 SamplePosition(const engine::Vector3& position, NavigatorSize size, bool isFlying,
                                   float maxDistance) const;
    // Whether a mesh point was found, whether or not a mesh is built; a flying hit lies at
    // flight altitude.
    bool SamplePosition(const engine::Vector3& position, engine::NavMeshHit& hit,
                        const Navigator* navigator) const;
    bool SamplePosition(const engine::Vector3& position, engine::NavMeshHit& hit, NavigatorSize size,
                        bool isFlying, float maxDistance) const;

    // From the navigator's position, with its "GroundSlow" cost when walking.
    bool CalculatePath(const Navigator* navigationAgent, const engine::Vector3& targetPosition,
                       engine::NavMeshPath& path);
    bool CalculatePath(const engine::Vector3& sourcePosition, const engine::Vector3& targetPosition,
                       engine::NavMeshPath& path, NavigatorSize size, bool isFlying);
    // Into the manager's own path object, which the next such call overwrites.
    engine::NavMeshPath& CalculatePath(const Navigator* navigationAgent,
                                       const engine::Vector3& targetPosition);

    // Queues a path evaluation for the navigator; one navigator may be queued several times.
    void RequestCalculation(CharacterNavigator* navigationAgent);

    engine::Transform* TargetsTransform() const { return _targetsTransform.Get(); }
    engine::Transform* ObstaclesTransform() const { return _obstaclesTransform.Get(); }
    // The box of the last build.
    const engine::Bounds& BuildBounds() const { return _bounds; }

protected:
    void OnAwake() override;
    void Update() override;

private:
    const engine::NavMeshQueryFilter& GetQueryFilter(NavigatorSize agentRadiusType, bool isFlying) const;
    engine::NavMeshQueryFilter& GetQueryFilter(NavigatorSize agentRadiusType, bool isFlying);

    std::array<engine::NavMeshQueryFilter, 6> _queryFilters{}; // ground Small, Medium, Large, then flight
    std::vector<engine::NavMeshBuildSource> _buildSources;
    std::vector<engine::NavMeshBuildMarkup> _groundMarkups;
    engine::Bounds _bounds;
    std::vector<engine::NavMeshData> _navMeshDatas;
    std::vector<engine::NavMeshDataInstance> _navMeshDataInstances;
    engine::NavMeshPath _path;
    std::deque<engine::Ref<CharacterNavigator>> _requestedCalculations;
    std::vector<float> _agentRadiuses;
    std::vector<int> _agentTypeIDs;
    int _groundArea = 0;
    int _groundSlowArea = 0;
    int _flightArea = 0;
    engine::Ref<engine::Transform> _targetsTransform;
    engine::Ref<engine::Transform> _obstaclesTransform;
};

} // namespace orvane

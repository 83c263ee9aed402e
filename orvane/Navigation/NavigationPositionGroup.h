#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/routines/RoutineHandle.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

class Navigator;

// A set of places (each a scene object) that hands one free place to each navigator joining it,
// chosen by its distribution rule, and keeps the place taken until the navigator leaves. With
// accessibility checks on, only places found reachable on the mesh (RefreshAccessiblePositions)
// are handed out. The group does not move navigators: the caller sends each to its place.
class NavigationPositionGroup : public engine::Behaviour {
    ENGINE_OBJECT(NavigationPositionGroup, engine::Behaviour)
public:
    enum class DistributionType { Closest = 0, Ordered = 1, Random = 2 };

    // One place of the group.
    class AccessibleTransform {
    public:
        AccessibleTransform() = default;
        explicit AccessibleTransform(engine::Transform* place) : _transform(place) {}
        static void DeclareFields(engine::FieldSet<AccessibleTransform>& fields);

        engine::Transform* Transform() const { return _transform.Get(); }
        engine::Vector3 Pos() const { return _transform->Position(); }
        // Found reachable; never cleared.
        bool IsAccessible() const { return _isAccessible; }
        // No navigator holds the place.
        bool IsAvailable() const { return _isAvailable; }
        void SetIsAvailable(bool available) { _isAvailable = available; }

        // Tests once whether a walking Small navigator reaches `originPos` from the place (sampled
        // within 0.4 units) by a complete path; true only when the place became accessible now.
        bool RefreshAccessibility(const engine::Vector3& originPos, engine::NavMeshPath& path);

    private:
        engine::Ref<engine::Transform> _transform;
        bool _isAccessible = false;
        bool _isAvailable = true;
    };

    // What the caller learns of a navigator in the group.
    class INavigatorInfo {
    public:
        virtual ~INavigatorInfo() = default;
        virtual AccessibleTransform* Waypoint() const = 0;
        virtual bool PositionReached() const = 0;
        virtual engine::RoutineHandle MovementCoroutineHandle() const = 0;
    };

    class NavigatorInfo final : public INavigatorInfo {
    public:
        AccessibleTransform* Waypoint() const override { return _waypoint; }
        void SetWaypoint(AccessibleTransform* waypoint) { _waypoint = waypoint; }
        bool PositionReached() const override { return _positionReached; }
        void SetPositionReached(bool reached) { _positionReached = reached; }
        engine::RoutineHandle MovementCoroutineHandle() const override { return _movementCoroutineHandle; }
        void SetMovementCoroutineHandle(engine::RoutineHandle handle) { _movementCoroutineHandle = handle; }
        // Forgets the place and the arrival, and ends the recorded move routine.
        void Reset();

    private:
        AccessibleTransform* _waypoint = nullptr;
        bool _positionReached = false;
        engine::RoutineHandle _movementCoroutineHandle;
    };

    NavigationPositionGroup() = default;
    static void DeclareFields(engine::FieldSet<NavigationPositionGroup>& fields);

    DistributionType Distribution() const { return _distribution; }
    void SetDistribution(DistributionType distribution) { _distribution = distribution; }
    const std::vector<AccessibleTransform>& NavPositions() const { return _navPositions; }

    // 0 once the group holds its maximum of navigators, else the number of usable places.
    int CountPosAvailable() const;
    bool IsFull() const { return CountPosAvailable() <= 0; }
    bool IsAccessible() const { return !_checkPositionsAccessibility || _isAccessible; }

    // Gives the navigator a place (or its own record again when it is in the group already).
    bool Add(Navigator* navigator, INavigatorInfo*& navigatorInfo);
    // Frees the navigator's place and stops it; false when it is not in the group.
    bool Remove(Navigator* navigator);
    void RemoveAll();
    // How many places became accessible in this call; 0 without accessibility checks.
    int RefreshAccessiblePositions(const engine::Vector3& originPos, engine::NavMeshPath& path);
    // Turns a navigator of the group along its place's facing.
    void RotateNavigatorTowardsWaypoint(Navigator* navigator);

private:
    bool IsUsable(const AccessibleTransform& place) const;
    AccessibleTransform* Choose(const Navigator* navigator);
    std::shared_ptr<NavigatorInfo>* Find(const Navigator* navigator);
    void Release(Navigator* navigator, NavigatorInfo& info);

    DistributionType _distribution = DistributionType::Closest;
    std::vector<AccessibleTransform> _navPositions;
    int _maxNavigator = 0;
    bool _checkPositionsAccessibility = true;
    std::vector<AccessibleTransform*> _accessibleTransformsBuffer;
    // In the order the navigators joined.
    std::vector<std::pair<engine::Ref<Navigator>, std::shared_ptr<NavigatorInfo>>> _navigatorInfosTable;
    std::vector<std::shared_ptr<NavigatorInfo>> _poolNavigatorInfos;
    bool _isAccessible = false;
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::NavigationPositionGroup::DistributionType> {
    static constexpr std::array<
        std::pair<orvane::NavigationPositionGroup::DistributionType, std::string_view>, 3>
        values{{
            {orvane::NavigationPositionGroup::DistributionType::Closest, "Closest"},
            {orvane::NavigationPositionGroup::DistributionType::Ordered, "Ordered"},
            {orvane::NavigationPositionGroup::DistributionType::Random, "Random"},
        }};
};

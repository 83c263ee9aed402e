/*
 * Keeps a list of places and lends each one to a single navigator at a time.
 * RefreshAccessiblePositions marks the places from which a path to a given origin exists; Add then
 * picks a usable place by the distribution rule, marks it taken and hands out a pooled record,
 * while Remove and RemoveAll free the place and give the record back. With accessibility checks
 * on, no new navigator can join until a refresh has marked a place. Records and the choice buffer
 * point straight into _navPositions, so that vector must not be resized or reordered while
 * navigators are members.
 */
#include "orvane/Navigation/NavigationPositionGroup.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshHit.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Navigation/Navigator.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationPositionGroup)

namespace {
constexpr float kPlaceSampleDistance = 0.4f;
constexpr float kFacingDistance = 0.1f;
} // namespace

void NavigationPositionGroup::AccessibleTransform::DeclareFields(
    engine::FieldSet<AccessibleTransform>& fields) {
    // Only the transform is registered; the reachable and taken flags are run-time state and begin
    // at their defaults.
    fields.Add("_transform", &AccessibleTransform::_transform);
}

bool NavigationPositionGroup::AccessibleTransform::RefreshAccessibility(const engine::Vector3& originPos,
                                                                        engine::NavMeshPath& path) {
    // A place already marked reports false, so the caller counts only new ones and no second path
    // is computed for it.
    if (_isAccessible) return false;
    Navigation* navigation = Navigation::Instance();
    engine::NavMeshHit hit;
    if (!navigation->SamplePosition(Pos(), hit, NavigatorSize::Small, false, kPlaceSampleDistance))
        return false;
    // The path runs from the place's sampled mesh point to the origin, and a partial path does not
    // count. The caller's `path` is working storage, reused for each place tested.
    if (!navigation->CalculatePath(hit.position, originPos, path, NavigatorSize::Small, false) ||
        path.Status() != engine::NavMeshPathStatus::PathComplete)
        return false;
    _isAccessible = true;
    return true;
}

void NavigationPositionGroup::NavigatorInfo::Reset() {
    _waypoint = nullptr;
    _positionReached = false;
    if (_movementCoroutineHandle.IsRunning()) _movementCoroutineHandle.Kill();
}

void NavigationPositionGroup::DeclareFields(engine::FieldSet<NavigationPositionGroup>& fields) {
    fields.Add("_distribution", &NavigationPositionGroup::_distribution)
        .Add("_navPositions", &NavigationPositionGroup::_navPositions)
        .Add("_maxNavigator", &NavigationPositionGroup::_maxNavigator)
        .Add("_checkPositionsAccessibility", &NavigationPositionGroup::_checkPositionsAccessibility);
}

bool NavigationPositionGroup::IsUsable(const AccessibleTransform& place) const {
    const engine::Transform* t = place.Transform();
    // The transform is tested before its scene object is read, so a place without one is merely
    // unusable.
    return (!_checkPositionsAccessibility || place.IsAccessible()) && place.IsAvailable() && t &&
           t->sceneObject()->ActiveSelf();
}

int NavigationPositionGroup::CountPosAvailable() const {
    // A maximum of zero or less means no limit. With a maximum of 3 and 3 members the answer is 0
    // even if five places are still free.
    if (_maxNavigator > 0 && static_cast<int>(_navigatorInfosTable.size()) >= _maxNavigator) return 0;
    return static_cast<int>(
        std::count_if(_navPositions.begin(), _navPositions.end(),
                      [this](const AccessibleTransform& place) { return IsUsable(place); }));
}

NavigationPositionGroup::AccessibleTransform* NavigationPositionGroup::Choose(const Navigator* navigator) {
    switch (_distribution) {
    case DistributionType::Closest: {
        AccessibleTransform* best = nullptr;
        float bestDistance = 0.0f;
        const engine::Vector3 from = navigator->Position();
        for (auto& place : _navPositions) {
            if (!IsUsable(place)) continue;
            const float distance = (place.Pos() - from).SqrMagnitude();
            // Squared distances sort like real ones, and the strict comparison keeps the earlier
            // place on a tie: 9, 4, 4 picks the second place.
            if (!best || distance < bestDistance) {
                best = &place;
                bestDistance = distance;
            }
        }
        return best;
    }
    case DistributionType::Ordered:
        for (auto& place : _navPositions)
            if (IsUsable(place)) return &place;
        return nullptr;
    case DistributionType::Random:
        _accessibleTransformsBuffer.clear();
        for (auto& place : _navPositions)
            if (IsUsable(place)) _accessibleTransformsBuffer.push_back(&place);
        if (_accessibleTransformsBuffer.empty()) return nullptr;
        return _accessibleTransformsBuffer[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(_accessibleTransformsBuffer.size())))];
    }
    return nullptr;
}

std::shared_ptr<NavigationPositionGroup::NavigatorInfo>*
NavigationPositionGroup::Find(const Navigator* navigator) {
    for (auto& [member, info] : _navigatorInfosTable)
        if (member.Get() == navigator) return &info;
    return nullptr;
}

bool NavigationPositionGroup::Add(Navigator* navigator, INavigatorInfo*& navigatorInfo) {
    navigatorInfo = nullptr;
    // Creates one record per place. A member holds one place and one record, so whenever a place
    // is free the pool has a record left, which the back() call below relies on.
    if (_poolNavigatorInfos.empty())
        for (std::size_t i = 0; i < _navPositions.size(); ++i)
            _poolNavigatorInfos.push_back(std::make_shared<NavigatorInfo>());
    // Looked up before the free count, so a member gets its own record again even when the group
    // is full.
    if (auto* known = Find(navigator)) {
        navigatorInfo = known->get();
        return true;
    }
    if (CountPosAvailable() <= 0) return false;
    AccessibleTransform* place = Choose(navigator);
    // With a positive count the three known rules each find a place, so this is reached only when
    // _distribution holds some other value.
    if (!place) {
        engine::Debug::LogWarning("The given position is NULL !");
        return false;
    }
    std::shared_ptr<NavigatorInfo> info = std::move(_poolNavigatorInfos.back());
    _poolNavigatorInfos.pop_back();
    info->SetWaypoint(place);
    place->SetIsAvailable(false);
    navigatorInfo = info.get();
    _navigatorInfosTable.emplace_back(navigator, std::move(info));
    return true;
}

void NavigationPositionGroup::Release(Navigator* navigator, NavigatorInfo& info) {
    // Has to precede Reset, which clears the waypoint; the other way round the place would stay
    // taken.
    if (AccessibleTransform* place = info.Waypoint()) place->SetIsAvailable(true);
    info.Reset();
    if (navigator) navigator->Stop();
}

bool NavigationPositionGroup::Remove(Navigator* navigator) {
    auto it = std::find_if(_navigatorInfosTable.begin(), _navigatorInfosTable.end(),
                           [navigator](const auto& entry) { return entry.first.Get() == navigator; });
    // Null is refused even if the search matched an entry whose navigator no longer exists.
    if (!navigator || it == _navigatorInfosTable.end()) return false;
    std::shared_ptr<NavigatorInfo> info = std::move(it->second);
    // The entry goes before Release calls Stop, so the group no longer lists the navigator by
    // then.
    _navigatorInfosTable.erase(it);
    _poolNavigatorInfos.push_back(info);
    Release(navigator, *info);
    return true;
}

void NavigationPositionGroup::RemoveAll() {
    // The table is emptied before any navigator is stopped. Entries whose navigator is gone still
    // return their place and record; only the Stop is skipped.
    auto members = std::move(_navigatorInfosTable);
    _navigatorInfosTable.clear();
    for (auto& [member, info] : members) {
        _poolNavigatorInfos.push_back(info);
        Release(member.Get(), *info);
    }
}

int NavigationPositionGroup::RefreshAccessiblePositions(const engine::Vector3& originPos,
                                                        engine::NavMeshPath& path) {
    if (!_checkPositionsAccessibility) return 0;
    int found = 0;
    for (auto& place : _navPositions)
        if (place.Transform() && place.RefreshAccessibility(originPos, path)) {
            ++found;
            // Stays set for later calls, since places are never unmarked.
            _isAccessible = true;
        }
    return found;
}

void NavigationPositionGroup::RotateNavigatorTowardsWaypoint(Navigator* navigator) {
    auto* info = Find(navigator);
    if (!info) return;
    const AccessibleTransform* place = (*info)->Waypoint();
    if (!place || !place->Transform()) return;
    // The aim point lies 0.1 units in front of the place, not of the navigator, so the navigator
    // should already be standing on its place.
    navigator->LookAt(place->Pos() + place->Transform()->Forward() * kFacingDistance, true);
}

} // namespace orvane

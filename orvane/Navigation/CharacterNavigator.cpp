#include "orvane/Navigation/CharacterNavigator.h"

#include "engine/navigation/NavMeshHit.h"
#include "orvane/Navigation/Navigation.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterNavigator)

engine::Vector3 CharacterNavigator::TargetPosition() const {
    if (const engine::Transform* target = _target.Get()) return target->Position();
    return Position();
}

int CharacterNavigator::PathCornerCount() const {
    return _pathCornerCount <= 0 ? 0 : _pathCornerCount - _pathCornerIndex;
}

void CharacterNavigator::EvaluatePath() {
    if (!UsesPathfinding()) return;
    const engine::Transform* target = _target.Get();
    if (!target || !engine::IsAlive(sceneObject())) return;
    Navigation* navigation = Navigation::Instance();
    const engine::Vector3 targetPosition = target->Position();
    engine::NavMeshHit hit;
    navigation->SamplePosition(targetPosition, hit, this);
    const engine::Vector3 destination{std::isinf(hit.position.x) ? targetPosition.x : hit.position.x,
                                      targetPosition.y,
                                      std::isinf(hit.position.z) ? targetPosition.z : hit.position.z};
    navigation->CalculatePath(this, destination, _path);
    _pathCornerCount = _path.GetCornersNonAlloc(_pathCorners);
    _pathCornerIndex = 1;
    RaisePathChanged();
}

} // namespace orvane

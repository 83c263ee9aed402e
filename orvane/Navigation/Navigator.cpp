#include "orvane/Navigation/Navigator.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(Navigator)

void Navigator::Awake() {
    engine::SceneObject* target = engine::SceneObject::Create(sceneObject()->Name() + "_MoveTarget");
    target->transform()->SetPosition(transform()->Position());
    _targetInternal = target->transform();
    _isInitialized = true;
}

void Navigator::OnDestroy() {
    if (engine::Transform* target = _targetInternal.Get()) engine::Object::Destroy(target->sceneObject());
}

void Navigator::MoveTo(const engine::Vector3& position, bool usesPathfinding) {
    _targetInternal->SetPosition(position);
    MoveTo(_targetInternal.Get(), usesPathfinding);
}

void Navigator::LookAt(const engine::Vector3& targetPosition, bool autoStop) {
    _targetInternal->SetPosition(targetPosition);
    LookAt(_targetInternal.Get(), autoStop);
}

} // namespace orvane

#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "orvane/Navigation/Ground/IGroundBehaviour.h"

#include <cstdint>

namespace orvane {

ENGINE_REGISTER_TYPE(GroundBehaviourDetector)

void GroundBehaviourDetector::DeclareFields(engine::FieldSet<GroundBehaviourDetector>& fields) {
    fields.Add("_raycastHeightOrigin", &GroundBehaviourDetector::_raycastHeightOrigin)
        .Add("_raycastMaxDistance", &GroundBehaviourDetector::_raycastMaxDistance)
        .Add("_updateInterval", &GroundBehaviourDetector::_updateInterval)
        .Add("_updateIntervalOverride", &GroundBehaviourDetector::_updateIntervalOverride);
}

void GroundBehaviourDetector::SetUpdateIntervalOverride(std::optional<float> interval) {
    _updateIntervalOverride = interval;
    _updateTimeLeft = engine::Mathf::Min(_updateTimeLeft, Interval());
}

void GroundBehaviourDetector::Update() {
    if (_updateTimeLeft <= 0.f) _updateTimeLeft = Interval();
    _updateTimeLeft -= engine::Time::DeltaTime();
    if (_updateTimeLeft <= 0.f) Probe();
}

void GroundBehaviourDetector::Probe() {
    const engine::Vector3 origin = transform()->Position() + engine::Vector3::Up() * _raycastHeightOrigin;
    engine::RaycastHit hit;
    const engine::LayerMask mask(static_cast<std::uint32_t>(IGroundBehaviour::Mask()));
    if (engine::Physics::Raycast(origin, engine::Vector3::Down(), hit,
                                 _raycastHeightOrigin + _raycastMaxDistance, mask))
        _currentGroundHit = hit;
    else
        _currentGroundHit.reset();
}

void GroundBehaviourDetector::OnDisable() {
    _currentGroundHit.reset();
}

} // namespace orvane

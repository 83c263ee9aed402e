/*
 * Update drives the work: it counts down to the next probe, Probe casts the ray, and a hit on
 * another collider goes to ChangeGround, which exits the old behaviours before entering the new.
 * The collider's instance ID, 0 while there is no ground, decides whether anything changed.
 * Handlers outlive a change of ground, so one can carry state from one behaviour's exit to the
 * next one's entry.
 */
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cstdint>

namespace orvane {

ENGINE_REGISTER_TYPE(GroundBehaviourDetector)

GroundBehaviourDetector::~GroundBehaviourDetector() = default;

void GroundBehaviourDetector::DeclareFields(engine::FieldSet<GroundBehaviourDetector>& fields) {
    fields.Add("_raycastHeightOrigin", &GroundBehaviourDetector::_raycastHeightOrigin)
        .Add("_raycastMaxDistance", &GroundBehaviourDetector::_raycastMaxDistance)
        .Add("_updateInterval", &GroundBehaviourDetector::_updateInterval)
        .Add("_updateIntervalOverride", &GroundBehaviourDetector::_updateIntervalOverride);
}

void GroundBehaviourDetector::SetUpdateIntervalOverride(std::optional<float> interval) {
    _updateIntervalOverride = interval;
    // Min can only shorten the wait: with 0.4 s left, an interval of 0.1 leaves 0.1, while an
    // interval of 1 leaves 0.4 and applies after the next probe.
    _updateTimeLeft = engine::Mathf::Min(_updateTimeLeft, Interval());
}

void GroundBehaviourDetector::Update() {
    // With an interval of 0.5 and frames of 0.25 s, every second frame probes. An interval of -1
    // is still negative after the subtraction, so every frame does.
    if (_updateTimeLeft <= 0.f) _updateTimeLeft = Interval();
    _updateTimeLeft -= engine::Time::DeltaTime();
    if (_updateTimeLeft <= 0.f) Probe();
    // A handler may change the ground (a platform's wait ends, a callback disables us): walk a copy.
    const std::vector<engine::Ref<IGroundBehaviour>> current = _groundBehaviours;
    for (const auto& behaviour : current)
        if (IGroundBehaviour* live = behaviour.Get()) HandlerFor(live)->OnUpdate(live);
}

void GroundBehaviourDetector::Probe() {
    const engine::Vector3 origin = transform()->Position() + engine::Vector3::Up() * _raycastHeightOrigin;
    engine::RaycastHit hit;
    const engine::LayerMask mask(static_cast<std::uint32_t>(IGroundBehaviour::Mask()));
    // The origin's height is part of the length: with the defaults the ray starts 0.1 above the
    // position and ends 0.2 below it.
    if (engine::Physics::Raycast(origin, engine::Vector3::Down(), hit,
                                 _raycastHeightOrigin + _raycastMaxDistance, mask)) {
        _currentGroundHit = hit;
        if (hit.collider()->GetInstanceID() != _currentColliderID) ChangeGround(hit.collider());
    } else {
        _currentGroundHit.reset();
        if (_currentColliderID != 0) {
            _currentColliderID = 0;
            ExitAll(false);
        }
    }
}

void GroundBehaviourDetector::ChangeGround(engine::Collider* collider) {
    ExitAll(true);
    _currentColliderID = collider->GetInstanceID();
    for (IGroundBehaviour* behaviour : collider->sceneObject()->GetComponents<IGroundBehaviour>())
        _groundBehaviours.emplace_back(behaviour);
    const std::vector<engine::Ref<IGroundBehaviour>> entered = _groundBehaviours;
    for (const auto& behaviour : entered) {
        IGroundBehaviour* live = behaviour.Get();
        if (!live) continue;
        HandlerFor(live)->OnEnter(live);
        Call(_onEnterCallbacks, live);
    }
}

void GroundBehaviourDetector::ExitAll(bool withCallbacks) {
    // The member is emptied before any handler runs, so a callback that disables the detector
    // finds nothing left to exit and no behaviour is exited twice.
    const std::vector<engine::Ref<IGroundBehaviour>> left = std::move(_groundBehaviours);
    _groundBehaviours.clear();
    for (const auto& behaviour : left) {
        // A behaviour destroyed while underfoot has nothing left to exit.
        IGroundBehaviour* live = behaviour.Get();
        if (!live) continue;
        HandlerFor(live)->OnExit(live);
        if (withCallbacks) Call(_onExitCallbacks, live);
    }
}

IGroundBehaviourHandler<>* GroundBehaviourDetector::HandlerFor(IGroundBehaviour* behaviour) {
    auto& handler = _handlers[typeid(*behaviour)];
    if (!handler) handler = behaviour->CreateHandler(sceneObject());
    return handler.get();
}

void GroundBehaviourDetector::Call(const CallbackMap& callbacks, IGroundBehaviour* behaviour) {
    auto found = callbacks.find(typeid(*behaviour));
    if (found == callbacks.end()) return;
    const Callback callback = found->second; // the callback may unregister itself
    callback(behaviour);
}

void GroundBehaviourDetector::OnDisable() {
    _currentGroundHit.reset();
    // Back at 0, so the first probe after enabling again enters the ground even when the collider
    // is the same.
    _currentColliderID = 0;
    ExitAll(false);
}

} // namespace orvane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace orvane {

// Probes the ground under a moving object with a short ray, straight down from a little above the
// object's position against the ground layer (IGroundBehaviour::Mask), every frame or every
// update interval, and keeps the last probe's hit.
class GroundBehaviourDetector : public engine::Behaviour {
    ENGINE_OBJECT(GroundBehaviourDetector, engine::Behaviour)
public:
    GroundBehaviourDetector() = default;
    static void DeclareFields(engine::FieldSet<GroundBehaviourDetector>& fields);

    float RaycastMaxDistance() const { return _raycastMaxDistance; }
    void SetRaycastMaxDistance(float distance) { _raycastMaxDistance = distance; }
    // Replaces the update interval while it has a value; writing it brings the next probe forward
    // when the new interval is shorter than the wait left.
    std::optional<float> UpdateIntervalOverride() const { return _updateIntervalOverride; }
    void SetUpdateIntervalOverride(std::optional<float> interval);
    // None when the last probe found no ground.
    const std::optional<engine::RaycastHit>& CurrentGroundHit() const { return _currentGroundHit; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    float Interval() const { return _updateIntervalOverride ? *_updateIntervalOverride : _updateInterval; }
    void Probe();

    float _raycastHeightOrigin = 0.1f;
    float _raycastMaxDistance = 0.2f;
    // Seconds between probes; 0 or less probes every frame.
    float _updateInterval = -1.f;
    std::optional<float> _updateIntervalOverride;
    float _updateTimeLeft = -1.f;
    std::optional<engine::RaycastHit> _currentGroundHit;
};

} // namespace orvane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "orvane/Navigation/Ground/IGroundBehaviourHandler.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace orvane {

// Probes the ground under a moving object with a short ray, straight down from a little above the
// object's position against the ground layer (IGroundBehaviour::Mask), every frame or every
// update interval, and keeps the last probe's hit.
//
// When the ray meets another ground collider, the behaviours of the old one are exited and those
// on the new collider's object entered, in component order, each through the handler of its exact
// type (made once per type and kept), followed by the exit or enter callback registered for that
// type. Every frame, probe or not, the current behaviours' handlers are updated. Leaving the
// ground for the air exits the behaviours without the exit callbacks.
class GroundBehaviourDetector : public engine::Behaviour {
    ENGINE_OBJECT(GroundBehaviourDetector, engine::Behaviour)
public:
    GroundBehaviourDetector() = default;
    ~GroundBehaviourDetector() override;
    static void DeclareFields(engine::FieldSet<GroundBehaviourDetector>& fields);

    float RaycastMaxDistance() const { return _raycastMaxDistance; }
    void SetRaycastMaxDistance(float distance) { _raycastMaxDistance = distance; }
    // Replaces the update interval while it has a value; writing it brings the next probe forward
    // when the new interval is shorter than the wait left.
    std::optional<float> UpdateIntervalOverride() const { return _updateIntervalOverride; }
    void SetUpdateIntervalOverride(std::optional<float> interval);
    // None when the last probe found no ground.
    const std::optional<engine::RaycastHit>& CurrentGroundHit() const { return _currentGroundHit; }

    // One callback per exact behaviour type; a new one replaces the old.
    template <class TGroundBehaviour>
    void RegisterOnEnterCallback(std::function<void(TGroundBehaviour*)> callback) {
        _onEnterCallbacks[typeid(TGroundBehaviour)] = Wrap(std::move(callback));
    }
    template <class TGroundBehaviour>
    void RegisterOnExitCallback(std::function<void(TGroundBehaviour*)> callback) {
        _onExitCallbacks[typeid(TGroundBehaviour)] = Wrap(std::move(callback));
    }
    template <class TGroundBehaviour>
    void UnregisterOnEnterCallback() {
        _onEnterCallbacks.erase(typeid(TGroundBehaviour));
    }
    template <class TGroundBehaviour>
    void UnregisterOnExitCallback() {
        _onExitCallbacks.erase(typeid(TGroundBehaviour));
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    using Callback = std::function<void(IGroundBehaviour*)>;
    using CallbackMap = std::unordered_map<std::type_index, Callback>;

    template <class TGroundBehaviour>
    static Callback Wrap(std::function<void(TGroundBehaviour*)> callback) {
        return [callback = std::move(callback)](IGroundBehaviour* behaviour) {
            auto* typed = dynamic_cast<TGroundBehaviour*>(behaviour);
            if (!typed) throw engine::InvalidCastException("Specified cast is not valid.");
            callback(typed);
        };
    }

    float Interval() const { return _updateIntervalOverride ? *_updateIntervalOverride : _updateInterval; }
    void Probe();
    void ChangeGround(engine::Collider* collider);
    // Exits every current behaviour (with the exit callbacks or without) and forgets them.
    void ExitAll(bool withCallbacks);
    IGroundBehaviourHandler<>* HandlerFor(IGroundBehaviour* behaviour);
    static void Call(const CallbackMap& callbacks, IGroundBehaviour* behaviour);

    float _raycastHeightOrigin = 0.1f;
    float _raycastMaxDistance = 0.2f;
    // Seconds between probes; 0 or less probes every frame.
    float _updateInterval = -1.f;
    std::optional<float> _updateIntervalOverride;
    // The behaviours of the current ground collider, in component order.
    std::vector<engine::Ref<IGroundBehaviour>> _groundBehaviours;
    int _currentColliderID = 0;
    std::unordered_map<std::type_index, std::unique_ptr<IGroundBehaviourHandler<>>> _handlers;
    CallbackMap _onEnterCallbacks;
    CallbackMap _onExitCallbacks;
    float _updateTimeLeft = -1.f;
    std::optional<engine::RaycastHit> _currentGroundHit;
};

} // namespace orvane

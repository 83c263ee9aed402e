#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace orvane {

class IInteractor;

// Something an interactor standing in its trigger can interact with.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual engine::Transform* transform() const = 0;
    // A higher priority wins over distance.
    virtual int Priority() const = 0;
    // Degrees.
    virtual float MaxAngle() const = 0;
    virtual engine::Collider* Trigger() const = 0;
    // Where on-screen markers point.
    virtual engine::Vector3 UITargetPosition() const = 0;
    // What interactors' heads track, or none.
    virtual engine::Transform* HeadTrackingTarget() const = 0;
    virtual bool CanInteract(IInteractor* interactor) = 0;
    virtual void OnBeginInteract(IInteractor* interactor) = 0;
    virtual void OnEndInteract(IInteractor* interactor) = 0;
    virtual void OnInteractorDisable(IInteractor* interactor) = 0;
};

} // namespace orvane

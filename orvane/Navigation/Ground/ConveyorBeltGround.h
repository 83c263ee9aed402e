/*
 * Ties a belt's velocity to whatever stands on it. A detector gets a Handler from CreateHandler
 * for its own object, then calls OnEnter and OnExit as belts come and go underfoot. The belt keeps
 * just the velocity; the navigator and the running push belong to the handler.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/Navigation/Ground/IGroundBehaviourHandler.h"

namespace orvane {

class Navigator;

// A conveyor belt: pushes the navigators standing on it by its velocity, every frame while the
// belt is enabled.
class ConveyorBeltGround : public engine::Behaviour, public IGroundBehaviour {
    ENGINE_OBJECT(ConveyorBeltGround, engine::Behaviour)
public:
    class Handler final : public IGroundBehaviourHandler<ConveyorBeltGround> {
    public:
        using IGroundBehaviourHandler<ConveyorBeltGround>::OnEnter;
        using IGroundBehaviourHandler<ConveyorBeltGround>::OnExit;

        explicit Handler(engine::SceneObject* sceneObject);
        void OnEnter(ConveyorBeltGround* belt) override;
        void OnExit(ConveyorBeltGround* belt) override;

    private:
        engine::Ref<Navigator> _navigator;
        // Settled once in the constructor: a handler made for an object without a Navigator
        // ignores OnEnter from then on.
        bool _isValid = false;
        engine::RoutineHandle _routineHandle;
    };

    ConveyorBeltGround() = default;
    static void DeclareFields(engine::FieldSet<ConveyorBeltGround>& fields);

    std::unique_ptr<IGroundBehaviourHandler<>> CreateHandler(engine::SceneObject* sceneObject) override;

    // In the belt's local space.
    engine::Vector3 BeltVelocity() const { return _velocity; }
    void SetBeltVelocity(const engine::Vector3& velocity) { _velocity = velocity; }

private:
    // By default one unit along the belt's own Z axis, so turning the belt turns the push.
    engine::Vector3 _velocity{0.f, 0.f, 1.f};
};

} // namespace orvane

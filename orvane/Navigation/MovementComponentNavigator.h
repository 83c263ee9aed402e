#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/KinematicCharacterMover.h"
#include "orvane/Navigation/CharacterNavigator.h"

namespace orvane {

// A character navigator that moves through the kinematic character mover on its own object: each
// frame's displacement is the mover's velocity over a time step of 1. When created it shapes the
// mover from the navigation agent settings of its size (height 2, the agent's radius, slope and
// climb); without a mover it stays inert.
class MovementComponentNavigator : public CharacterNavigator {
    ENGINE_OBJECT(MovementComponentNavigator, CharacterNavigator)
public:
    MovementComponentNavigator() = default;

    engine::KinematicCharacterMover* MovementComponent() const { return _movementComponent.Get(); }
    void SetMovementComponent(engine::KinematicCharacterMover* mover) { _movementComponent = mover; }

    bool IsGrounded() const override;
    bool HasNoCharacterComponent() const override { return _hasNoCharacterComponent; }
    bool CharacterComponentEnabled() const override;
    // The mover's capsule collider.
    engine::Collider* Collider() const override;
    float ColliderRadius() const override;
    void SetColliderRadius(float radius) override;
    float StepOffset() const override;
    void SetStepOffset(float stepOffset) override;
    bool DetectCollisions() const override;
    void SetDetectCollisions(bool detect) override;
    bool ConstrainToGround() const override;
    void SetConstrainToGround(bool constrain) override;
    void PauseGroundConstraint(float unconstrainedTime) override;
    void ApplyMove(const engine::Vector3& motion) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _hasNoCharacterComponent = false;
    engine::Ref<engine::KinematicCharacterMover> _movementComponent;
};

} // namespace orvane

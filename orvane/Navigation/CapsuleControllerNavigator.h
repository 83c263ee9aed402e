#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "orvane/Navigation/CharacterNavigator.h"

namespace orvane {

// A character navigator that moves through the engine's capsule character controller on its own
// object. When created it shapes the controller from the navigation agent settings of its size
// (skin 0.05, height 1.9, centre (0, 1, 0), the agent's slope and climb, and a radius that with
// the skin makes the agent's radius); without a controller it stays inert. A grounded
// controller is also pushed down by one unit per second, so that it keeps meeting the ground.
class CapsuleControllerNavigator : public CharacterNavigator {
    ENGINE_OBJECT(CapsuleControllerNavigator, CharacterNavigator)
public:
    static constexpr float SkinWidth = 0.05f;

    CapsuleControllerNavigator() = default;

    engine::CharacterController* CapsuleController() const { return _capsuleController.Get(); }
    void SetCapsuleController(engine::CharacterController* controller) { _capsuleController = controller; }

    bool IsGrounded() const override;
    bool HasNoCharacterComponent() const override { return _hasNoCharacterComponent; }
    bool CharacterComponentEnabled() const override;
    engine::Collider* Collider() const override { return CapsuleController(); }
    // The controller's radius with its skin.
    float ColliderRadius() const override;
    void SetColliderRadius(float radius) override;
    float StepOffset() const override;
    void SetStepOffset(float stepOffset) override;
    bool DetectCollisions() const override;
    void SetDetectCollisions(bool detect) override;
    // The controller has no ground constraint: always false.
    bool ConstrainToGround() const override { return false; }
    void SetConstrainToGround(bool constrain) override { (void)constrain; }
    void PauseGroundConstraint(float unconstrainedTime) override { (void)unconstrainedTime; }
    void ApplyMove(const engine::Vector3& motion) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _hasNoCharacterComponent = false;
    engine::Ref<engine::CharacterController> _capsuleController;
};

} // namespace orvane

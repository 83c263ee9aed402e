/*
 * Gives CharacterNavigator its physical body: the base class works out each frame's displacement,
 * and ApplyMove passes it to the character controller found in Awake. The accessors look the
 * controller up again on every call and fall back to a neutral answer when it is gone.
 * _hasNoCharacterComponent is what the base class tests before it acts on commands or updates.
 */
#include "orvane/Navigation/CapsuleControllerNavigator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CapsuleControllerNavigator)

void CapsuleControllerNavigator::Awake() {
    engine::CharacterController* controller = sceneObject()->GetComponent<engine::CharacterController>();
    if (!controller) {
        // Returning before the base Awake means no obstacle object is created; the flag then turns
        // the base class's commands and Update into early returns.
        _hasNoCharacterComponent = true;
        return;
    }
    _capsuleController = controller;
    const engine::NavMeshBuildSettings settings =
        engine::NavMesh::GetSettingsByIndex(static_cast<int>(Size()));
    // The height of 1.9 centred at y 1 spans 0.05 to 1.95, and the skin widens that to 0 to 2, so
    // the feet rest at the object's origin.
    controller->SetSkinWidth(SkinWidth);
    controller->SetHeight(2.0f - 2.0f * SkinWidth);
    controller->SetCenter({0.0f, 1.0f, 0.0f});
    controller->SetSlopeLimit(settings.agentSlope);
    controller->SetStepOffset(settings.agentClimb);
    controller->SetEnableOverlapRecovery(true);
    controller->SetRadius(settings.agentRadius - SkinWidth);
    CharacterNavigator::Awake();
}

void CapsuleControllerNavigator::OnDestroy() {
    CharacterNavigator::OnDestroy();
    _hasNoCharacterComponent = true;
}

bool CapsuleControllerNavigator::IsGrounded() const {
    const engine::CharacterController* controller = CapsuleController();
    // Without a controller this answers true, so that no falling speed builds up.
    return _hasNoCharacterComponent || !controller || controller->IsGrounded();
}

bool CapsuleControllerNavigator::CharacterComponentEnabled() const {
    const engine::CharacterController* controller = CapsuleController();
    return controller && controller->Enabled();
}

float CapsuleControllerNavigator::ColliderRadius() const {
    const engine::CharacterController* controller = CapsuleController();
    return controller ? controller->Radius() + controller->SkinWidth() : 0.0f;
}

void CapsuleControllerNavigator::SetColliderRadius(float radius) {
    // Inverse of ColliderRadius: a radius of 0.5 is stored as 0.45 plus the 0.05 skin.
    if (engine::CharacterController* controller = CapsuleController())
        controller->SetRadius(radius - controller->SkinWidth());
}

float CapsuleControllerNavigator::StepOffset() const {
    const engine::CharacterController* controller = CapsuleController();
    return controller ? controller->StepOffset() : 0.0f;
}

void CapsuleControllerNavigator::SetStepOffset(float stepOffset) {
    if (engine::CharacterController* controller = CapsuleController()) controller->SetStepOffset(stepOffset);
}

bool CapsuleControllerNavigator::DetectCollisions() const {
    const engine::CharacterController* controller = CapsuleController();
    return controller && controller->DetectCollisions();
}

void CapsuleControllerNavigator::SetDetectCollisions(bool detect) {
    if (engine::CharacterController* controller = CapsuleController())
        controller->SetDetectCollisions(detect);
}

void CapsuleControllerNavigator::ApplyMove(const engine::Vector3& motion) {
    engine::CharacterController* controller = CapsuleController();
    if (!controller) return;
    engine::Vector3 displacement = motion;
    // The motion is a displacement for this frame, so the downward push is scaled by the frame
    // time: 0.02 units at 0.02 seconds.
    if (engine::Physics::AutoSimulation() && controller->IsGrounded())
        displacement += engine::Vector3::Down() * engine::Time::DeltaTime();
    controller->Move(displacement);
}

} // namespace orvane

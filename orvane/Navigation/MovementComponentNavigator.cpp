/*
 * Passes a character navigator's movement, shape and collision requests on to the
 * KinematicCharacterMover of the same object. Awake finds the mover, stores a reference to it and
 * shapes it. The other methods fetch it anew through that reference on each call, because it may
 * be gone by then. Without one, setters and moves do nothing and getters answer false, zero or
 * null, apart from IsGrounded, which answers true.
 */
#include "orvane/Navigation/MovementComponentNavigator.h"

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"

namespace orvane {

ENGINE_REGISTER_TYPE(MovementComponentNavigator)

void MovementComponentNavigator::Awake() {
    engine::KinematicCharacterMover* mover = sceneObject()->GetComponent<engine::KinematicCharacterMover>();
    if (!mover) {
        _hasNoCharacterComponent = true;
        return;
    }
    _movementComponent = mover;
    // The navigator's size is used directly as an index, so the sizes must keep the order of the
    // engine's agent settings.
    const engine::NavMeshBuildSettings settings =
        engine::NavMesh::GetSettingsByIndex(static_cast<int>(Size()));
    mover->SetHeight(2.0f);
    mover->SetSlopeLimit(settings.agentSlope);
    mover->SetStepOffset(settings.agentClimb);
    mover->SetRadius(settings.agentRadius);
    // The base set-up comes last, once the mover is stored and shaped; an object without a mover
    // never reaches it.
    CharacterNavigator::Awake();
}

void MovementComponentNavigator::OnDestroy() {
    CharacterNavigator::OnDestroy();
    // From here on IsGrounded answers true, even if the mover itself still exists.
    _hasNoCharacterComponent = true;
}

bool MovementComponentNavigator::IsGrounded() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return _hasNoCharacterComponent || !mover || mover->IsGrounded();
}

bool MovementComponentNavigator::CharacterComponentEnabled() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover && mover->Enabled();
}

engine::Collider* MovementComponentNavigator::Collider() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover ? mover->Capsule() : nullptr;
}

float MovementComponentNavigator::ColliderRadius() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover ? mover->Radius() : 0.0f;
}

void MovementComponentNavigator::SetColliderRadius(float radius) {
    if (engine::KinematicCharacterMover* mover = MovementComponent()) mover->SetRadius(radius);
}

float MovementComponentNavigator::StepOffset() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover ? mover->StepOffset() : 0.0f;
}

void MovementComponentNavigator::SetStepOffset(float stepOffset) {
    if (engine::KinematicCharacterMover* mover = MovementComponent()) mover->SetStepOffset(stepOffset);
}

bool MovementComponentNavigator::DetectCollisions() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover && mover->DetectCollisions();
}

void MovementComponentNavigator::SetDetectCollisions(bool detect) {
    if (engine::KinematicCharacterMover* mover = MovementComponent()) mover->SetDetectCollisions(detect);
}

bool MovementComponentNavigator::ConstrainToGround() const {
    const engine::KinematicCharacterMover* mover = MovementComponent();
    return mover && mover->ConstrainToGround();
}

void MovementComponentNavigator::SetConstrainToGround(bool constrain) {
    if (engine::KinematicCharacterMover* mover = MovementComponent()) mover->SetConstrainToGround(constrain);
}

void MovementComponentNavigator::PauseGroundConstraint(float unconstrainedTime) {
    if (engine::KinematicCharacterMover* mover = MovementComponent())
        mover->PauseGroundConstraint(unconstrainedTime);
}

void MovementComponentNavigator::ApplyMove(const engine::Vector3& motion) {
    // Over a time step of 1 velocity and displacement are the same number: a motion of 0.2 moves
    // the mover by 0.2, whatever the frame's length.
    if (engine::KinematicCharacterMover* mover = MovementComponent()) mover->Move(motion, 1.0f);
}

} // namespace orvane

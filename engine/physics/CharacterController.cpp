/*
 * Wraps CharacterMotion as a component: Move reads the object's position, lets CharacterMotion
 * resolve the motion, writes the position back and keeps flags, grounding and velocity for later
 * queries. The grounding kept from one move decides whether the next may step up.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_TYPE(CharacterController)

void CharacterController::DeclareFields(FieldSet<CharacterController>& fields) {
    fields.Add("center", &CharacterController::_center)
        .Add("radius", &CharacterController::_radius)
        .Add("height", &CharacterController::_height)
        .Add("skinWidth", &CharacterController::_skinWidth)
        .Add("slopeLimit", &CharacterController::_slopeLimit)
        .Add("stepOffset", &CharacterController::_stepOffset)
        .Add("enableOverlapRecovery", &CharacterController::_enableOverlapRecovery)
        .Add("detectCollisions", &CharacterController::_detectCollisions);
}

CollisionShape CharacterController::WorldShape() const {
    return CharacterMotion::ShapeAt(Capsule(), transform()->Position());
}

const Object* CharacterController::MovingBody() const {
    if (const Object* body = AttachedRigidbody()) return body;
    return this;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled()) return CollisionFlags::None;
    Transform* t = transform();
    const Vector3 start = t->Position();
    Vector3 position = start;
    const CharacterCapsule capsule = Capsule();
    // Runs before the sweeps, so they start from the freed position.
    if (_enableOverlapRecovery) position = CharacterMotion::Depenetrate(capsule, position, sceneObject());
    const CharacterMotion::Result result =
        CharacterMotion::Move(capsule, position, motion, _isGrounded, sceneObject());
    t->SetPosition(result.position);
    _collisionFlags = result.flags;
    // Steep ground met below counts too. A move with no downward part and no step climbed casts
    // nothing downwards, so it ends ungrounded.
    _isGrounded = HasFlag(result.flags, CollisionFlags::Below);
    const float deltaTime = Time::DeltaTime();
    // Measured from the position before overlap recovery, so that push is included, and blocked
    // motion is not. With a frame time of zero the previous velocity stays, which avoids dividing
    // by zero.
    if (deltaTime > 0.0f) _velocity = (result.position - start) / deltaTime;
    return result.flags;
}

} // namespace engine

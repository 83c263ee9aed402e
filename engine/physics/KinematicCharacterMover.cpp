/*
 * Turns a requested velocity into a new object position within one call: overlaps are resolved
 * first, the motion is then handed to CharacterMotion, and a ground test at the end point sets the
 * grounded flag and normal. That flag is read again by the next Move, so grounding carries over
 * from call to call. The fields are the source of the dimensions: Shape builds the query capsule
 * from them, and ApplyShape copies them to the collider.
 */
#include "engine/physics/KinematicCharacterMover.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(KinematicCharacterMover)

void KinematicCharacterMover::DeclareFields(FieldSet<KinematicCharacterMover>& fields) {
    fields.Add("radius", &KinematicCharacterMover::_radius)
        .Add("height", &KinematicCharacterMover::_height)
        .Add("slopeLimit", &KinematicCharacterMover::_slopeLimit)
        .Add("stepOffset", &KinematicCharacterMover::_stepOffset)
        .Add("detectCollisions", &KinematicCharacterMover::_detectCollisions)
        .Add("constrainToGround", &KinematicCharacterMover::_constrainToGround);
}

// Sizes set before this point were only stored, since ApplyShape returns early without a capsule;
// the call at the end passes them on.
void KinematicCharacterMover::Awake() {
    _capsule = sceneObject()->GetComponent<CapsuleCollider>();
    if (!_capsule) _capsule = sceneObject()->AddComponent<CapsuleCollider>();
    // A moving body, for trigger contacts.
    if (!sceneObject()->GetComponent<Rigidbody>()) sceneObject()->AddComponent<Rigidbody>();
    ApplyShape();
}

void KinematicCharacterMover::SetRadius(float radius) {
    _radius = radius;
    ApplyShape();
}

void KinematicCharacterMover::SetHeight(float height) {
    _height = height;
    ApplyShape();
}

void KinematicCharacterMover::ApplyShape() {
    CapsuleCollider* capsule = _capsule.Get();
    if (!capsule) return;
    capsule->SetDirection(CapsuleCollider::Direction::YAxis);
    capsule->SetRadius(_radius);
    capsule->SetHeight(_height);
    // A capsule cannot be shorter than two radii, so the height is raised to that before halving.
    // Radius 0.5 and height 2 give a centre at y = 1; height 0.6 gives 0.5, a sphere still resting
    // on the object's position.
    capsule->SetCenter({0.0f, std::max(_height, 2.0f * _radius) * 0.5f, 0.0f});
}

// Built anew for each move, so a changed slope limit or step offset counts from the next Move
// without ApplyShape. The height is raised as in ApplyShape to keep both capsules alike.
CharacterCapsule KinematicCharacterMover::Shape() const {
    const float height = std::max(_height, 2.0f * _radius);
    return {{0.0f, height * 0.5f, 0.0f}, _radius, height, ContactOffset, _slopeLimit, _stepOffset};
}

void KinematicCharacterMover::PauseGroundConstraint(float unconstrainedTime) {
    // A shorter pause never cuts a longer one: at time 10, pausing for 0.5 and then 0.1 still ends
    // at 10.5.
    _unconstrainedUntil = std::max(_unconstrainedUntil, Time::GameTime() + unconstrainedTime);
    _isGrounded = false;
}

bool KinematicCharacterMover::IsGroundConstraintPaused() const {
    return Time::GameTime() < _unconstrainedUntil;
}

void KinematicCharacterMover::Move(const Vector3& velocity, float deltaTime) {
    if (!IsActiveAndEnabled()) return;
    Transform* t = transform();
    const Vector3 start = t->Position();
    const Vector3 motion = velocity * deltaTime;
    Vector3 position = start + motion;
    const bool paused = IsGroundConstraintPaused();
    // Must be read before the flag is reset below; it tells the sweep and the snap how the
    // previous move ended.
    const bool wasGrounded = _isGrounded && !paused;
    _isGrounded = false;
    _groundNormal = Vector3::Up();
    if (_detectCollisions) {
        const CharacterCapsule shape = Shape();
        const SceneObject* self = sceneObject();
        // Replaces the straight-line position computed above, which stands only when collisions
        // are off. The motion then starts from the freed position.
        position = CharacterMotion::Depenetrate(shape, start, self);
        const CharacterMotion::Result result =
            CharacterMotion::Move(shape, position, motion, wasGrounded, self);
        position = result.position;
        if (!paused) {
            RaycastHit ground;
            // The short probe goes first. Walking off a 0.2 step with the default offset of 0.3,
            // it misses at 0.05 and the snap takes over; upward motion skips the snap so that a
            // rise is not pulled back.
            if (CharacterMotion::ProbeGround(shape, position, GroundProbeDistance, self, ground)) {
                _isGrounded = true;
                _groundNormal = ground.normal;
            } else if (wasGrounded && _constrainToGround && motion.y <= 0.0f) {
                _isGrounded =
                    CharacterMotion::SnapToGround(shape, position, _stepOffset, self, _groundNormal);
            }
        }
    }
    t->SetPosition(position);
    // Measured from the real displacement, pushes out of overlaps and snaps included, so a blocked
    // mover reports less than it was asked for. A zero time step gives zero instead of a division
    // by zero.
    _velocity = deltaTime > 0.0f ? (position - start) / deltaTime : Vector3::Zero();
}

} // namespace engine

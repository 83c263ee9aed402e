#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterMotion.h"

namespace engine {

class CapsuleCollider;

// A kinematic capsule mover: it moves its object by a velocity over a time step, sliding along
// what blocks characters (see CharacterMotion), and keeps track of whether it stands on
// walkable ground. Its ground constraint keeps a grounded mover on the ground: after a move that
// leaves the ground by no more than the step offset (down a step, over the crest of a slope) it
// is put back onto it. A pause of the constraint (for a jump, say) also leaves it ungrounded
// until the pause has run out on game time.
//
// Its capsule is the capsule collider of its object (added when missing), kept upright with its
// bottom at the object's position: the mover sets that collider's radius, height and centre. The
// object is a moving body for trigger contacts (a rigid body is added when missing).
class KinematicCharacterMover : public Behaviour {
    ENGINE_OBJECT(KinematicCharacterMover, Behaviour)
public:
    // Gap kept between the capsule and what it meets.
    static constexpr float ContactOffset = 0.01f;
    // How far below its capsule a mover still finds its ground.
    static constexpr float GroundProbeDistance = 0.05f;

    KinematicCharacterMover() = default;
    static void DeclareFields(FieldSet<KinematicCharacterMover>& fields);

    CapsuleCollider* Capsule() const { return _capsule.Get(); }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    // Degrees.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float stepOffset) { _stepOffset = stepOffset; }
    // Off: moves go straight through everything.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { _detectCollisions = detect; }
    bool ConstrainToGround() const { return _constrainToGround; }
    void SetConstrainToGround(bool constrain) { _constrainToGround = constrain; }

    // Neither grounds nor holds the mover to the ground for that many seconds of game time.
    void PauseGroundConstraint(float unconstrainedTime);
    bool IsGroundConstraintPaused() const;

    bool IsGrounded() const { return _isGrounded; }
    Vector3 GroundNormal() const { return _groundNormal; }
    // Of the last move.
    Vector3 Velocity() const { return _velocity; }

    // Moves by velocity × deltaTime at once; nothing while the mover is inactive or disabled.
    void Move(const Vector3& velocity, float deltaTime);

protected:
    void Awake() override;

private:
    CharacterCapsule Shape() const;
    void ApplyShape();

    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    bool _detectCollisions = true;
    bool _constrainToGround = true;
    Ref<CapsuleCollider> _capsule;
    float _unconstrainedUntil = -Mathf::Infinity;
    bool _isGrounded = false;
    Vector3 _groundNormal = Vector3::Up();
    Vector3 _velocity;
};

} // namespace engine

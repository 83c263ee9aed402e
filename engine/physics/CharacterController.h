#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Collider.h"

namespace engine {

// The engine's capsule character controller: an upright capsule collider that moves only when
// told to, sliding along what blocks it (see CharacterMotion), keeping its skin width free
// around it and stepping up to its step offset. It is grounded when its last move met ground
// below. For trigger contacts it is a moving body of its own. Its size is in world units,
// whatever the object's scale.
class CharacterController : public Collider {
    ENGINE_OBJECT(CharacterController, Collider)
public:
    CharacterController() = default;
    static void DeclareFields(FieldSet<CharacterController>& fields);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float skinWidth) { _skinWidth = skinWidth; }
    // Degrees.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float stepOffset) { _stepOffset = stepOffset; }
    // Whether a move first pushes the capsule out of what it overlaps.
    bool EnableOverlapRecovery() const { return _enableOverlapRecovery; }
    void SetEnableOverlapRecovery(bool enable) { _enableOverlapRecovery = enable; }
    // Off: other characters pass through this one (its own moves still collide).
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { _detectCollisions = detect; }

    bool IsGrounded() const { return _isGrounded; }
    CollisionFlags GetCollisionFlags() const { return _collisionFlags; }
    // Of the last move, over the frame's time.
    Vector3 Velocity() const { return _velocity; }

    // Moves by `motion` at once; nothing while the controller is inactive or disabled.
    CollisionFlags Move(const Vector3& motion);

    CollisionShape WorldShape() const override;
    const Object* MovingBody() const override;
    bool BlocksCharacters() const override { return !IsTrigger() && _detectCollisions; }

private:
    CharacterCapsule Capsule() const {
        return {_center, _radius, _height, _skinWidth, _slopeLimit, _stepOffset};
    }

    Vector3 _center{0.0f, 1.0f, 0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    float _skinWidth = 0.08f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    bool _enableOverlapRecovery = true;
    bool _detectCollisions = true;
    bool _isGrounded = false;
    CollisionFlags _collisionFlags = CollisionFlags::None;
    Vector3 _velocity;
};

} // namespace engine

/*
 * Gathers pushes between fixed steps and turns them into motion. AddForce puts lasting pushes in
 * _acceleration and instant ones in _velocity; Integrate then uses up the first and moves the
 * transform by the second.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody)

void Rigidbody::DeclareFields(FieldSet<Rigidbody>& fields) {
    fields.Add("isKinematic", &Rigidbody::_isKinematic)
        .Add("useGravity", &Rigidbody::_useGravity)
        .Add("mass", &Rigidbody::_mass)
        .Add("velocity", &Rigidbody::_velocity)
        .Add("maxDepenetrationVelocity", &Rigidbody::_maxDepenetrationVelocity);
}

void Rigidbody::OnAttached() {
    PhysicsWorld::Current().AddBody(this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(mass > 0.f)) throw ArgumentOutOfRangeException("mass");
    _mass = mass;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force:
        _acceleration += force / _mass;
        break;
    case ForceMode::Acceleration:
        _acceleration += force;
        break;
    case ForceMode::Impulse:
        _velocity += force / _mass;
        break;
    case ForceMode::VelocityChange:
        _velocity += force;
        break;
    }
}

void Rigidbody::Integrate(float deltaTime) {
    if (_isKinematic) {
        // Dropped, so forces gathered while kinematic don't all act once the body turns dynamic.
        _acceleration = Vector3::Zero();
        return;
    }
    Vector3 acceleration = _acceleration;
    if (_useGravity) acceleration += PhysicsWorld::Current().gravity;
    _acceleration = Vector3::Zero();
    // Velocity changes first: from rest, -10 over 0.02 gives -0.2, then a move of -0.004.
    _velocity += acceleration * deltaTime;
    transform()->SetPosition(transform()->Position() + _velocity * deltaTime);
}

} // namespace engine

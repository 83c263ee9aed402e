#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

// How AddForce reads its vector: a force or an impulse (divided by the mass), or an acceleration
// or a velocity change (independent of the mass).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

template <>
struct EnumNames<ForceMode> {
    static constexpr std::array<std::pair<ForceMode, std::string_view>, 4> values{{
        {ForceMode::Force, "Force"},
        {ForceMode::Acceleration, "Acceleration"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
    }};
};

// Makes its object and everything below it one moving body for trigger contacts: the
// colliders there are the body's colliders.
//
// A body is kinematic until told otherwise: it goes where its transform is put. A dynamic body
// (isKinematic false) is moved by its velocity in every fixed step, after the fixed-update hooks:
// first the step's forces and, when it uses gravity, the world's gravity change the velocity,
// then the velocity moves the object. Nothing collides with it; colliders only raise triggers.
class Rigidbody : public Component {
    ENGINE_OBJECT(Rigidbody, Component)
public:
    Rigidbody() = default;
    static void DeclareFields(FieldSet<Rigidbody>& fields);

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    // Above 0.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = velocity; }
    // The fastest it is pushed out of what it overlaps; kept for the components that set it.
    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float velocity) { _maxDepenetrationVelocity = velocity; }

    // Forces and accelerations act over the next fixed step; impulses and velocity changes at once.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // One fixed step of a dynamic body; the physics world runs it.
    void Integrate(float deltaTime);

protected:
    void OnAttached() override;

private:
    bool _isKinematic = true;
    bool _useGravity = true;
    float _mass = 1.f;
    Vector3 _velocity;
    float _maxDepenetrationVelocity = 1e32f;
    // This step's acceleration from forces.
    Vector3 _acceleration;
};

} // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

// Scales the gravity felt by the rigid body on its object while it moves (a multiplier of 1
// switches the component off at its first physics step), and caps its de-penetration speed.
class RigidbodyPlus : public engine::Behaviour {
    ENGINE_OBJECT(RigidbodyPlus, engine::Behaviour)
public:
    RigidbodyPlus() = default;
    static void DeclareFields(engine::FieldSet<RigidbodyPlus>& fields);

    float GravityMultiplier() const { return _gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) { _gravityMultiplier = multiplier; }
    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    // A negative value leaves the body's own setting.
    void SetMaxDepenetrationVelocity(float velocity);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    float _gravityMultiplier = 1.f;
    float _maxDepenetrationVelocity = -1.f;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

} // namespace orvane

/*
 * Adds the difference between the wanted and the normal gravity as a force while the body moves,
 * and passes a de-penetration cap to the body found in Awake.
 */
#include "orvane/Physics/RigidbodyPlus.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace orvane {

ENGINE_REGISTER_TYPE(RigidbodyPlus)

namespace {

// Below this squared speed a body counts as resting and feels plain gravity.
constexpr float kMinSqrSpeed = 0.1f;

} // namespace

void RigidbodyPlus::DeclareFields(engine::FieldSet<RigidbodyPlus>& fields) {
    fields.Add("_gravityMultiplier", &RigidbodyPlus::_gravityMultiplier)
        .Add("_maxDepenetrationVelocity", &RigidbodyPlus::_maxDepenetrationVelocity);
}

void RigidbodyPlus::Awake() {
    _rigidbody = sceneObject()->GetComponent<engine::Rigidbody>();
    // The setter ignores negatives, so clearing the field first turns a stored -5 into -1. A cap
    // set before Awake reaches the body here.
    const float velocity = _maxDepenetrationVelocity;
    _maxDepenetrationVelocity = -1.f;
    SetMaxDepenetrationVelocity(velocity);
}

void RigidbodyPlus::SetMaxDepenetrationVelocity(float velocity) {
    if (velocity < 0.f) return;
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetMaxDepenetrationVelocity(velocity);
    _maxDepenetrationVelocity = velocity;
}

void RigidbodyPlus::FixedUpdate() {
    // The engine already applies gravity once: a multiplier of 2.5 leaves 1.5 to add, and 0 leaves
    // -1, which cancels it.
    const float extra = _gravityMultiplier - 1.f;
    if (engine::Mathf::Abs(extra) < 0.001f) {
        SetEnabled(false);
        return;
    }
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body || body->IsKinematic() || !body->UseGravity() || body->Velocity().SqrMagnitude() < kMinSqrSpeed)
        return;
    body->AddForce(engine::Physics::Gravity() * extra, engine::ForceMode::Acceleration);
}

} // namespace orvane

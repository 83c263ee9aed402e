/*
 * Answers an animation's questions about movement from the Navigator and GroundBehaviourDetector
 * that Awake looks up once on the same object. The answers themselves are not stored: each query
 * asks the navigator or detector again. Either component may be absent, and a query that lacks
 * what it needs gives the answer of a character at rest, 0 or false.
 */
#include "orvane/Animations/NavigatorCharacterAnimationTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"
#include "orvane/Navigation/Navigator.h"

namespace orvane {

ENGINE_REGISTER_TYPE(NavigatorCharacterAnimationTarget)

void NavigatorCharacterAnimationTarget::DeclareFields(
    engine::FieldSet<NavigatorCharacterAnimationTarget>& fields) {
    fields.Add("_usesGroundSlope", &NavigatorCharacterAnimationTarget::_usesGroundSlope);
}

void NavigatorCharacterAnimationTarget::Awake() {
    _navigator = sceneObject()->GetComponent<Navigator>();
    _groundBehaviourDetector = sceneObject()->GetComponent<GroundBehaviourDetector>();
}

float NavigatorCharacterAnimationTarget::MoveSpeed() const {
    Navigator* navigator = _navigator.Get();
    return navigator ? navigator->ActualMoveSpeed() : 0.f;
}

bool NavigatorCharacterAnimationTarget::IsMoving() const {
    Navigator* navigator = _navigator.Get();
    return navigator && navigator->IsMoving();
}

bool NavigatorCharacterAnimationTarget::IsTurning() const {
    Navigator* navigator = _navigator.Get();
    return navigator && navigator->IsTurning();
}

bool NavigatorCharacterAnimationTarget::IsFalling() const {
    Navigator* navigator = _navigator.Get();
    // The threshold applies to the squared length, so gravity has to be stronger than 0.1 to
    // count.
    return navigator && !navigator->IsGrounded() && navigator->UseGravity() &&
           engine::Physics::Gravity().SqrMagnitude() > 0.01f;
}

float NavigatorCharacterAnimationTarget::GroundSlope() const {
    if (!_usesGroundSlope) return 0.f;
    GroundBehaviourDetector* detector = _groundBehaviourDetector.Get();
    Navigator* navigator = _navigator.Get();
    if (!detector || !navigator || !detector->CurrentGroundHit()) return 0.f;
    const float along = engine::Vector3::Dot(detector->CurrentGroundHit()->normal, navigator->Forward());
    // Walking uphill, the normal leans against the forward direction and the dot product is
    // negative, so the sign is flipped to make uphill positive. With unit vectors and a level
    // forward, a 30 degree climb gives -0.5 / 0.7071 = -0.707 and returns 0.707; 45 degrees or
    // steeper returns 1, and the same descent returns -1.
    return -engine::Mathf::Clamp(along / SlopeRatio, -1.f, 1.f);
}

} // namespace orvane

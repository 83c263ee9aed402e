#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <limits>

namespace orvane {

class CharacterAnimation;

// Turns a character's head bone towards a tracking target on top of the animated pose, late in
// every frame: along a smoothed look direction kept within a maximum angle of the animated facing,
// easing back to that facing when the target goes away (and then, after 2 s, leaving the head to
// the animator alone). The head looks ahead while the character's procedural animation is paused.
// Needs a CharacterAnimation on the same object.
class CharacterHeadAnimation : public engine::Behaviour {
    ENGINE_OBJECT(CharacterHeadAnimation, engine::Behaviour)
public:
    CharacterHeadAnimation() = default;
    static void DeclareFields(engine::FieldSet<CharacterHeadAnimation>& fields);

    engine::Transform* HeadTransform() const { return _headTransform.Get(); }
    // The rotation from the bone's local frame to one whose forward axis points out of the face.
    engine::Vector3 HeadTransformEulerCorrection() const { return _headTransformEulerCorrection; }
    // Degrees.
    float HeadMaxAngle() const { return _headMaxAngle; }

    engine::Transform* HeadTrackingTarget() const { return _headTrackingTarget.Get(); }
    // A missing (or destroyed) target unsets tracking; a new target after none starts the look
    // direction from the head bone's forward axis.
    void SetHeadTrackingTarget(engine::Transform* target);
    // World-space offset added to the target's position.
    engine::Vector3 HeadTrackingTargetOffset() const { return _headTrackingTargetOffset; }
    void SetHeadTrackingTargetOffset(const engine::Vector3& offset) { _headTrackingTargetOffset = offset; }
    void SetHeadTrackingTarget(engine::Transform* target, const engine::Vector3& offset);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 DesiredDirection(const engine::Vector3& facing, engine::Transform* head);

    engine::Ref<engine::Transform> _headTransform;
    engine::Vector3 _headTransformEulerCorrection;
    float _headMaxAngle = 60.f;

    engine::Ref<CharacterAnimation> _characterAnimation;
    engine::Quaternion _headTransformRotationCorrection = engine::Quaternion::Identity();
    engine::Quaternion _headTransformInverseRotationCorrection = engine::Quaternion::Identity();

    engine::Ref<engine::Transform> _headTrackingTarget;
    bool _headTrackingTargetSet = false;
    float _latestHeadTrackingTargetUnsetTime = -std::numeric_limits<float>::infinity();
    engine::Vector3 _headTrackingCurrentDirection;
    engine::Vector3 _smoothHeadTrackingVelocity;
    engine::Vector3 _headTrackingTargetOffset;
};

} // namespace orvane

/*
 * Steers the head bone after animation by smoothing a stored look direction towards the target and
 * writing the result over the animated pose. Awake prepares the two rotations that convert between
 * the bone's axes and the face's. SetHeadTrackingTarget records the target and when it was lost;
 * each LateUpdate reads both, asks DesiredDirection for a goal, smooths, limits the angle and
 * rotates the bone. The smoothed direction and its velocity carry over between frames.
 */
#include "orvane/Animations/CharacterHeadAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "orvane/Animations/CharacterAnimation.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CharacterHeadAnimation)

namespace {

// After this long without a target the head is left to the animator.
constexpr float kReturnTime = 2.f;
constexpr float kTrackingSmoothTime = 0.2f;
// Shorter than the tracking time and far below kReturnTime, so the head has practically settled on
// the animated facing before the code lets go of it.
constexpr float kReturningSmoothTime = 0.1f;

} // namespace

void CharacterHeadAnimation::DeclareFields(engine::FieldSet<CharacterHeadAnimation>& fields) {
    fields.Add("_headTransform", &CharacterHeadAnimation::_headTransform)
        .Add("_headTransformEulerCorrection", &CharacterHeadAnimation::_headTransformEulerCorrection)
        .Add("_headMaxAngle", &CharacterHeadAnimation::_headMaxAngle);
}

void CharacterHeadAnimation::Awake() {
    _characterAnimation = sceneObject()->GetComponent<CharacterAnimation>();
    _headTransformRotationCorrection = engine::Quaternion::Euler(_headTransformEulerCorrection);
    _headTransformInverseRotationCorrection = engine::Quaternion::Inverse(_headTransformRotationCorrection);
}

void CharacterHeadAnimation::SetHeadTrackingTarget(engine::Transform* target) {
    // A destroyed target reads as none but still counts as set until it is written away.
    if (target == _headTrackingTarget.Get() && (target || !_headTrackingTargetSet)) return;
    // Read before the flag is overwritten, because only a change from no target to a target
    // restarts the look direction. Switching between two live targets keeps it, so the head sweeps
    // across.
    const bool wasSet = _headTrackingTargetSet;
    _headTrackingTarget = target;
    _headTrackingTargetSet = engine::IsAlive(target);
    // Infinity keeps the elapsed time in LateUpdate at minus infinity, so tracking never times
    // out. The field starts at minus infinity, which makes LateUpdate leave the head alone until a
    // first target is set.
    _latestHeadTrackingTargetUnsetTime =
        _headTrackingTargetSet ? engine::Mathf::Infinity : engine::Time::GameTime();
    if (_headTrackingTargetSet && !wasSet)
        if (engine::Transform* head = _headTransform.Get()) _headTrackingCurrentDirection = head->Forward();
}

void CharacterHeadAnimation::SetHeadTrackingTarget(engine::Transform* target, const engine::Vector3& offset) {
    SetHeadTrackingTarget(target);
    SetHeadTrackingTargetOffset(offset);
}

engine::Vector3 CharacterHeadAnimation::DesiredDirection(const engine::Vector3& facing,
                                                         engine::Transform* head) {
    CharacterAnimation* character = _characterAnimation.Get();
    if ((character && character->IsProceduralAnimationsPaused()) || !_headTrackingTargetSet) return facing;
    engine::Transform* target = _headTrackingTarget.Get();
    if (!target) {
        // The target was destroyed while tracked. Going through the setter stamps the current
        // time, so the return period starts now.
        SetHeadTrackingTarget(nullptr);
        return facing;
    }
    const engine::Vector3 toTarget = target->Position() + _headTrackingTargetOffset - head->Position();
    const float angle = engine::Vector3::Angle(facing, toTarget);
    // Too far behind: look ahead rather than twist round.
    engine::Vector3 desired = angle > 1.5f * _headMaxAngle ? facing : toTarget;
    // With a maximum of 60, a target at 75 degrees is first limited to 60, then x and z move
    // 75/180, about 0.42, of the way back to the facing. Beyond 90 degrees the goal is already the
    // facing.
    if (angle > _headMaxAngle) {
        const engine::Vector3 limited = engine::Vector3::RotateTowards(
            facing, desired, _headMaxAngle * engine::Mathf::Deg2Rad, engine::Mathf::Infinity);
        const float t = engine::Mathf::Clamp01(angle / 180.f);
        desired = engine::Vector3(limited.x + t * (facing.x - limited.x), t * facing.y,
                                  limited.z + t * (facing.z - limited.z));
    }
    return desired;
}

void CharacterHeadAnimation::LateUpdate() {
    engine::Transform* head = _headTransform.Get();
    if (!head) return;
    if (engine::Time::GameTime() - _latestHeadTrackingTargetUnsetTime > kReturnTime) return;

    // From here until the inverse is applied at the end, the bone's forward axis is the face's. An
    // early return in between would leave the bone in the corrected frame.
    head->SetLocalRotation(head->LocalRotation() * _headTransformRotationCorrection);
    const engine::Vector3 facing = head->Forward();
    const engine::Vector3 desired = DesiredDirection(facing, head);

    _headTrackingCurrentDirection =
        engine::Vector3::SmoothDamp(_headTrackingCurrentDirection, desired, _smoothHeadTrackingVelocity,
                                    _headTrackingTargetSet ? kTrackingSmoothTime : kReturningSmoothTime,
                                    engine::Mathf::Infinity, engine::Time::DeltaTime());
    const float length = _headTrackingCurrentDirection.Magnitude();
    // Opposing directions can cancel out during smoothing; the check avoids dividing by a length
    // near zero.
    const engine::Vector3 direction =
        length > 1e-5f ? _headTrackingCurrentDirection / length : engine::Vector3::Zero();
    // Limited again after smoothing, since the animated facing may turn faster than the smoothed
    // direction follows. Storing the result makes the next frame start from within the limit.
    if (engine::Vector3::Angle(facing, direction) > _headMaxAngle)
        _headTrackingCurrentDirection = engine::Vector3::RotateTowards(
            facing, direction, _headMaxAngle * engine::Mathf::Deg2Rad, engine::Mathf::Infinity);

    head->LookAt(head->Position() + _headTrackingCurrentDirection, engine::Vector3::Up());
    head->SetLocalRotation(head->LocalRotation() * _headTransformInverseRotationCorrection);
}

} // namespace orvane

/*
 * Moves a camera rig after a target, with smoothing, optional bounds and shake. Each LateUpdate
 * asks TargetPosition where to go, eases the current position towards it and writes the result,
 * plus any shake offset, to the rig. Fixed positions go through an internal target object, so
 * following a transform and holding a point share one path. Warps skip the easing. The view angle
 * is handled separately, as a reference value widened on tall screens.
 */
#include "orvane/Camera/TargetCamera.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "orvane/Extenders/SingleExtender.h"
#include "orvane/Extenders/Vector3Extender.h"

#include <algorithm>

namespace orvane {

using engine::Vector3;

ENGINE_REGISTER_TYPE(TargetCamera)

void TargetCamera::DeclareFields(engine::FieldSet<TargetCamera>& fields) {
    fields.Add("_uiCamera", &TargetCamera::_uiCamera)
        .Add("_mainCamera", &TargetCamera::_mainCamera)
        .Add("_targetTransform", &TargetCamera::_targetTransform)
        .Add("_pivotTransform", &TargetCamera::_pivotTransform)
        .Add("_positionTransform", &TargetCamera::_positionTransform)
        .Add("_positionSmoothTime", &TargetCamera::_positionSmoothTime)
        .Add("_positionSmoothMaxSpeed", &TargetCamera::_positionSmoothMaxSpeed)
        .Add("_trackedTargetTransform", &TargetCamera::_trackedTargetTransform);
}

void TargetCamera::OnAwake() {
    auto* internal = engine::SceneObject::Create("CameraTrackedTarget_Internal", transform());
    internal->transform()->SetLocalPosition(Vector3::Zero());
    _trackedTargetTransformInternal = internal->transform();
    // A target set in the editor is kept; the internal one fills in only when there is none.
    if (!_trackedTargetTransform) _trackedTargetTransform = _trackedTargetTransformInternal;
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // This has to be set before the SetFOV call below, which multiplies by it.
    _fovAspectCoefficient = std::max(ratio / ReferenceAspectRatio, 1.f);
    // The editor's view angle becomes the reference that both cameras widen from.
    if (engine::Camera* main = _mainCamera.Get()) SetFOV(main->FieldOfView());
}

// Starts at the target and at rest, so the camera does not glide in from an old position. The rig
// itself is first moved by the next update or warp.
void TargetCamera::OnEnable() {
    _smoothPositionVelocity = Vector3::Zero();
    _currentPosition = TargetPosition();
}

// ---- Rig transforms --------------------------------------------------------------------------

float TargetCamera::Pitch() const {
    return _pivotTransform->LocalEulerAngles().x;
}

void TargetCamera::SetPitch(float degrees) {
    _pivotTransform->SetLocalEulerAngles(Vector3Extender::X(_pivotTransform->LocalEulerAngles(), degrees));
}

float TargetCamera::Yaw() const {
    return _pivotTransform->LocalEulerAngles().y;
}

void TargetCamera::SetYaw(float degrees) {
    _pivotTransform->SetLocalEulerAngles(Vector3Extender::Y(_pivotTransform->LocalEulerAngles(), degrees));
}

float TargetCamera::Distance() const {
    // The camera sits behind the pivot on local z, so a distance of 10 is stored as z = -10.
    return -_positionTransform->LocalPosition().z;
}

void TargetCamera::SetDistance(float distance) {
    _positionTransform->SetLocalPosition(Vector3Extender::Z(_positionTransform->LocalPosition(), -distance));
}

float TargetCamera::FOV() const {
    return _mainCamera->FieldOfView() / _fovAspectCoefficient;
}

// Takes the reference angle: with a coefficient of 1.25, 40 sets both cameras to 50, and FOV()
// gives 40 back.
void TargetCamera::SetFOV(float degrees) {
    const float widened = degrees * _fovAspectCoefficient;
    _mainCamera->SetFieldOfView(widened);
    if (engine::Camera* ui = _uiCamera.Get()) ui->SetFieldOfView(widened);
}

// ---- Following -------------------------------------------------------------------------------

Vector3 TargetCamera::ClampToBounds(const Vector3& position) const {
    return _scrollBounds ? _scrollBounds->ClosestPoint(position) : position;
}

void TargetCamera::FollowInternalTargetAt(const Vector3& position) {
    if (engine::Transform* internal = _trackedTargetTransformInternal.Get()) internal->SetPosition(position);
    _trackedTargetTransform = _trackedTargetTransformInternal;
}

// An override wins over the followed transform. This is more than a read: when the followed
// transform is gone, it parks the internal target at the current position and follows that, so the
// camera stops where it is.
Vector3 TargetCamera::TargetPosition() {
    if (_targetPositionOverride) return ClampToBounds(*_targetPositionOverride);
    if (engine::Transform* followed = _trackedTargetTransform.Get())
        return ClampToBounds(followed->Position());
    FollowInternalTargetAt(_currentPosition);
    return _currentPosition;
}

void TargetCamera::SetTargetPosition(const Vector3& position) {
    FollowInternalTargetAt(position);
}

void TargetCamera::SetTrackedTargetTransform(engine::Transform* target) {
    if (!engine::IsAlive(target)) {
        // The argument is worked out before the switch, so the camera still eases to the point it
        // was heading for and stays there.
        FollowInternalTargetAt(TargetPosition());
        return;
    }
    _trackedTargetTransform = target;
}

void TargetCamera::WarpTo(const Vector3& position) {
    SetTargetPosition(ClampToBounds(position));
    WarpToTargetPosition();
}

void TargetCamera::WarpToTargetPosition() {
    // Leftover velocity would carry the camera past the new position on the next smoothed step.
    _smoothPositionVelocity = Vector3::Zero();
    _currentPosition = TargetPosition();
    UpdateCameraTransforms();
}

void TargetCamera::LateUpdate() {
    const float deltaTime = engine::Time::DeltaTime();
    // With game time stopped nothing moves, the shake included, and SmoothDamp is not given a zero
    // time step.
    if (deltaTime <= 0.f) return;
    const Vector3 target = TargetPosition();
    if (_positionSmoothTime <= 0.f) {
        _currentPosition = target;
        _smoothPositionVelocity = Vector3::Zero();
    } else {
        // The velocity is both read and updated by this call, so it has to persist between frames.
        _currentPosition = Vector3::SmoothDamp(_currentPosition, target, _smoothPositionVelocity,
                                               _positionSmoothTime, _positionSmoothMaxSpeed, deltaTime);
    }
    UpdateCameraTransforms();
}

// ---- Shake -----------------------------------------------------------------------------------

void TargetCamera::Shake(float duration, float magnitude, float interval) {
    // A finished timer can lie a little below zero, so infinity is passed in its place when no
    // shake is running.
    const float running = _shakeTimeLeft > 0.f ? _shakeTimeLeft : std::numeric_limits<float>::infinity();
    _shakeTimeLeft = SingleExtender::RangeMax(duration, running);
    _shakeMagnitude = SingleExtender::RangeMin(magnitude, 0.1f);
    // The interval is the game time of one full swing and is later divided by, so it has to be
    // above zero.
    _shakeInterval = interval;
}

void TargetCamera::UpdateCameraTransforms() {
    const float deltaTime = engine::Time::DeltaTime();
    // The strength holds while the timer runs, then fades by 1 per second: 0.5 drops under the
    // threshold below after about 0.4 seconds. It goes on falling when idle, which the threshold
    // ignores.
    if (_shakeTimeLeft > 0.f)
        _shakeTimeLeft -= deltaTime;
    else
        _shakeMagnitude -= deltaTime;
    Vector3 offset = Vector3::Zero();
    if (_shakeMagnitude > 0.099f) {
        // With an interval of 0.2, p climbs to 1 in 0.1 seconds and is back at 0 after 0.2. The
        // cubic eases both turning points, and subtracting 0.5 centres the swing: a magnitude of
        // 0.4 scales the direction from -0.2 to 0.2.
        const float p = engine::Mathf::PingPong(2.f * engine::Time::GameTime() / _shakeInterval, 1.f);
        const float s = 3.f * p * p - 2.f * p * p * p;
        offset = ShakeDirection() * _shakeMagnitude * (s - 0.5f);
    }
    if (engine::Transform* target = _targetTransform.Get())
        target->SetLocalPosition(_currentPosition + offset);
}

} // namespace orvane

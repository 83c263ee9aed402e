#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "orvane/Utils/Singleton.h"

#include <limits>
#include <optional>

namespace orvane {

// The scene's camera rig: follows a point with a smoothed position kept inside optional scroll
// bounds, widens the field of view on screens taller than 16:9, and shakes vertically on
// request. It moves its target transform to the followed point after each frame's updates;
// with game time stopped it freezes, shake included.
class TargetCamera : public Singleton<TargetCamera> {
    ENGINE_OBJECT(TargetCamera, orvane::Singleton<TargetCamera>)
public:
    static constexpr float ReferenceAspectRatio = 1.7777778f;
    static constexpr float DefaultShakeMagnitude = 0.25f;
    static constexpr float DefaultShakeInterval = 0.15f;
    static engine::Vector3 ShakeDirection() { return engine::Vector3::Up(); }

    TargetCamera() = default;
    static void DeclareFields(engine::FieldSet<TargetCamera>& fields);

    engine::Camera* UICamera() const { return _uiCamera.Get(); }
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    engine::Transform* PivotTransform() const { return _pivotTransform.Get(); }
    engine::Transform* PositionTransform() const { return _positionTransform.Get(); }

    // The pivot's local angles about x and y.
    float Pitch() const;
    void SetPitch(float degrees);
    float Yaw() const;
    void SetYaw(float degrees);
    // Minus the position transform's local z.
    float Distance() const;
    void SetDistance(float distance);
    // The editor's view angle: the cameras' angle divided by the tall-screen coefficient.
    float FOV() const;
    void SetFOV(float degrees);

    float PositionSmoothTime() const { return _positionSmoothTime; }
    void SetPositionSmoothTime(float seconds) { _positionSmoothTime = seconds; }
    float PositionSmoothMaxSpeed() const { return _positionSmoothMaxSpeed; }
    void SetPositionSmoothMaxSpeed(float speed) { _positionSmoothMaxSpeed = speed; }
    const std::optional<engine::Bounds>& ScrollBounds() const { return _scrollBounds; }
    void SetScrollBounds(std::optional<engine::Bounds> bounds) { _scrollBounds = bounds; }
    const std::optional<engine::Vector3>& TargetPositionOverride() const { return _targetPositionOverride; }
    void SetTargetPositionOverride(std::optional<engine::Vector3> position) {
        _targetPositionOverride = position;
    }
    engine::Vector3 CurrentPosition() const { return _currentPosition; }

    // The followed point: the override, or the followed transform's position, inside the scroll
    // bounds. A followed transform that is gone leaves the rig where it is, following its own
    // internal target from then on.
    engine::Vector3 TargetPosition();
    // Follows the internal target, moved to `position` (not clamped).
    void SetTargetPosition(const engine::Vector3& position);
    engine::Transform* TrackedTargetTransform() const { return _trackedTargetTransform.Get(); }
    // None keeps the camera where it is.
    void SetTrackedTargetTransform(engine::Transform* target);

    // Shakes for `duration` (never lengthening a running shake), at least at magnitude 0.1; the
    // magnitude then fades at 1 per second.
    void Shake(float duration, float magnitude = DefaultShakeMagnitude,
               float interval = DefaultShakeInterval);
    void WarpTo(const engine::Vector3& position);
    void WarpToTargetPosition();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vector3 ClampToBounds(const engine::Vector3& position) const;
    void FollowInternalTargetAt(const engine::Vector3& position);
    void UpdateCameraTransforms();

    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::Transform> _pivotTransform;
    engine::Ref<engine::Transform> _positionTransform;
    float _positionSmoothTime = 0.1f;
    float _positionSmoothMaxSpeed = 15.f;
    engine::Ref<engine::Transform> _trackedTargetTransform;
    engine::Ref<engine::Transform> _trackedTargetTransformInternal;
    engine::Vector3 _smoothPositionVelocity;
    float _fovAspectCoefficient = 1.f;
    float _shakeTimeLeft = -std::numeric_limits<float>::infinity();
    float _shakeMagnitude = DefaultShakeMagnitude;
    float _shakeInterval = DefaultShakeInterval;
    std::optional<engine::Bounds> _scrollBounds;
    engine::Vector3 _currentPosition;
    std::optional<engine::Vector3> _targetPositionOverride;
};

} // namespace orvane

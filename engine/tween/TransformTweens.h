#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// Shortcut tweens of a transform. Each targets the transform (Tweens::Kill(transform) ends them)
// and dies quietly with it; none is made for a missing transform. Axis forms move one axis and
// leave the others free for other tweens.

Tween DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
Tween DOMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// Euler angles in degrees; see RotateMode.
Tween DORotate(Transform* transform, const Vector3& endValue, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const Vector3& endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);

// Local scale.
Tween DOScale(Transform* transform, const Vector3& endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
Tween DOScaleX(Transform* transform, float endValue, float duration);
Tween DOScaleY(Transform* transform, float endValue, float duration);
Tween DOScaleZ(Transform* transform, float endValue, float duration);

// Punches and shakes of the local position, the local rotation (Euler offsets in degrees) and
// the local scale; see Vibration for the parameters. They run linearly over their path unless
// given an ease, and end where they began.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1, bool snapping = false);
Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true,
                      ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true,
                   ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true,
                   ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

} // namespace engine

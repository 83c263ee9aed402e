/*
 * Turns a transform's position, rotation and scale into tweens by pairing a getter with a setter.
 * Whole-vector and single-axis moves and scales go through ToProperty, rotations through a shared
 * helper that fills in a RotationTween by hand, and punches and shakes through VibrationTweens
 * with named accessor functions. The single-axis setters read the vector again and replace one
 * component, which lets tweens on different axes run together. Uniform overloads spread one number
 * over three axes and forward to the vector form. The returned handle can still be given settings
 * before the tween starts.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/RotationTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTweens.h"

namespace engine {

namespace {

// The handle is passed by value, but the copy names the same tween, so the setting reaches it. A
// handle that names no tween passes through unchanged, since settings on it do nothing. Without
// snapping the tween keeps the setting it was made with.
Tween Snapped(Tween tween, bool snapping) {
    if (snapping) tween.SetSnapping();
    return tween;
}

// Works on its own copy of v, so the caller's vector stays as it was. Axis is 0 for x, 1 for y and
// 2 for z: With((1, 2, 3), 1, 9) gives (1, 9, 3).
Vector3 With(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// Shared by the four rotation shortcuts. The end is given either as Euler angles with a mode or,
// when the pointer is not null, as a quaternion. The tween is made by the module and filled in
// here before a handle to it goes out.
Tween Rotation(Transform* transform, bool local, const Vector3& euler, const Quaternion* quaternion,
               float duration, RotateMode mode) {
    // Checked before Create, so a missing transform takes no tween from the module and the caller
    // gets an empty handle that ignores every call.
    if (!IsAlive(transform)) return Tween();
    auto& tween = TweenModule::Instance().Create<RotationTween<PropertyAccessor<Transform, Quaternion>>>();
    tween.accessor.owner = transform;
    if (local) {
        tween.accessor.get = [](const Transform& t) { return t.LocalRotation(); };
        tween.accessor.set = [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); };
    } else {
        tween.accessor.get = [](const Transform& t) { return t.Rotation(); };
        tween.accessor.set = [](Transform& t, const Quaternion& q) { t.SetRotation(q); };
    }
    // A quaternion names only a final orientation, not how many turns lead there, so the mode
    // given is dropped for Fast.
    tween.mode = quaternion ? RotateMode::Fast : mode;
    tween.endEuler = euler;
    tween.useQuaternion = quaternion != nullptr;
    // Copied by value, so the pointer only has to stay valid during this call.
    if (quaternion) tween.endRotation = *quaternion;
    // Negative and NaN durations both fail the comparison and become 0: -2 gives 0, while 0.5
    // stays 0.5.
    tween.duration = duration > 0 ? duration : 0;
    tween.SetTarget(transform, transform);
    // With this set, IsActive also asks TargetMissing, so the handle reads as inactive once the
    // transform is gone.
    tween.watchesTarget = true;
    return Tween(tween);
}

// This and the named functions below can be passed by address, which lets tweens, punches and
// shakes share the same accessors.
Vector3 LocalEuler(const Transform& t) {
    return t.LocalEulerAngles();
}
void SetLocalEuler(Transform& t, const Vector3& euler) {
    t.SetLocalEulerAngles(euler);
}
Vector3 LocalPosition(const Transform& t) {
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, const Vector3& v) {
    t.SetLocalPosition(v);
}
Vector3 LocalScale(const Transform& t) {
    return t.LocalScale();
}
void SetLocalScale(Transform& t, const Vector3& v) {
    t.SetLocalScale(v);
}

} // namespace

// ---- Moves ----------------------------------------------------------------------------------

Tween DOMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    // Writes all three world axes at once, so a DOMoveX running on the same transform would
    // contend with it for x.
    return Snapped(Tweens::ToProperty<Transform, Vector3>(
                       transform, [](const Transform& t) { return t.Position(); },
                       [](Transform& t, const Vector3& v) { t.SetPosition(v); }, endValue, duration),
                   snapping);
}

Tween DOMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    // The setter takes y and z from the position at the time of the write: at (1, 2, 3) a value of
    // 5 gives (5, 2, 3), so a DOMoveY running alongside keeps its progress.
    return Snapped(Tweens::ToProperty<Transform, float>(
                       transform, [](const Transform& t) { return t.Position().x; },
                       [](Transform& t, const float& v) { t.SetPosition(With(t.Position(), 0, v)); },
                       endValue, duration),
                   snapping);
}

Tween DOMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<Transform, float>(
                       transform, [](const Transform& t) { return t.Position().y; },
                       [](Transform& t, const float& v) { t.SetPosition(With(t.Position(), 1, v)); },
                       endValue, duration),
                   snapping);
}

Tween DOMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return Snapped(Tweens::ToProperty<Transform, float>(
                       transform, [](const Transform& t) { return t.Position().z; },
                       [](Transform& t, const float& v) { t.SetPosition(With(t.Position(), 2, v)); },
                       endValue, duration),
                   snapping);
}

Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping) {
    // Reads and writes the position relative to the parent, so the object still follows its parent
    // while the tween runs.
    return Snapped(Tweens::ToProperty<Transform, Vector3>(transform, &LocalPosition, &SetLocalPosition,
                                                          endValue, duration),
                   snapping);
}

Tween DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return Snapped(
        Tweens::ToProperty<Transform, float>(
            transform, [](const Transform& t) { return t.LocalPosition().x; },
            [](Transform& t, const float& v) { t.SetLocalPosition(With(t.LocalPosition(), 0, v)); }, endValue,
            duration),
        snapping);
}

Tween DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return Snapped(
        Tweens::ToProperty<Transform, float>(
            transform, [](const Transform& t) { return t.LocalPosition().y; },
            [](Transform& t, const float& v) { t.SetLocalPosition(With(t.LocalPosition(), 1, v)); }, endValue,
            duration),
        snapping);
}

Tween DOLocalMoveZ(Transform* transform, float endValue, float duration, bool snapping) {
    return Snapped(
        Tweens::ToProperty<Transform, float>(
            transform, [](const Transform& t) { return t.LocalPosition().z; },
            [](Transform& t, const float& v) { t.SetLocalPosition(With(t.LocalPosition(), 2, v)); }, endValue,
            duration),
        snapping);
}

// ---- Rotations ------------------------------------------------------------------------------

Tween DORotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode) {
    // The null quaternion makes the Euler end and the given mode count.
    return Rotation(transform, false, endValue, nullptr, duration, mode);
}

Tween DOLocalRotate(Transform* transform, const Vector3& endValue, float duration, RotateMode mode) {
    return Rotation(transform, true, endValue, nullptr, duration, mode);
}

Tween DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration) {
    // The zero vector only fills the Euler parameter; the non-null pointer is what makes Rotation
    // take endValue as the end.
    return Rotation(transform, false, Vector3::Zero(), &endValue, duration, RotateMode::Fast);
}

Tween DOLocalRotateQuaternion(Transform* transform, const Quaternion& endValue, float duration) {
    return Rotation(transform, true, Vector3::Zero(), &endValue, duration, RotateMode::Fast);
}

// ---- Scales ---------------------------------------------------------------------------------

Tween DOScale(Transform* transform, const Vector3& endValue, float duration) {
    return Tweens::ToProperty<Transform, Vector3>(transform, &LocalScale, &SetLocalScale, endValue, duration);
}

Tween DOScale(Transform* transform, float endValue, float duration) {
    // Building a Vector3 picks the vector overload, so this call does not recurse; 2 becomes (2,
    // 2, 2).
    return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween DOScaleX(Transform* transform, float endValue, float duration) {
    // The other axes are reread on each write, so DOScaleX and DOScaleY can squash and stretch
    // together.
    return Tweens::ToProperty<Transform, float>(
        transform, [](const Transform& t) { return t.LocalScale().x; },
        [](Transform& t, const float& v) { t.SetLocalScale(With(t.LocalScale(), 0, v)); }, endValue,
        duration);
}

Tween DOScaleY(Transform* transform, float endValue, float duration) {
    return Tweens::ToProperty<Transform, float>(
        transform, [](const Transform& t) { return t.LocalScale().y; },
        [](Transform& t, const float& v) { t.SetLocalScale(With(t.LocalScale(), 1, v)); }, endValue,
        duration);
}

Tween DOScaleZ(Transform* transform, float endValue, float duration) {
    return Tweens::ToProperty<Transform, float>(
        transform, [](const Transform& t) { return t.LocalScale().z; },
        [](Transform& t, const float& v) { t.SetLocalScale(With(t.LocalScale(), 2, v)); }, endValue,
        duration);
}

// ---- Punches and shakes ---------------------------------------------------------------------

Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity, bool snapping) {
    return VibrationTweens::Punch<Transform>(transform, &LocalPosition, &SetLocalPosition, punch, duration,
                                             vibrato, elasticity, snapping);
}

Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    // Vibrates the Euler angles rather than the quaternion, since the punch is a vector of offsets
    // in degrees. Snapping is fixed off, as this form offers no parameter for it.
    return VibrationTweens::Punch<Transform>(transform, &LocalEuler, &SetLocalEuler, punch, duration, vibrato,
                                             elasticity, false);
}

Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
    return VibrationTweens::Punch<Transform>(transform, &LocalScale, &SetLocalScale, punch, duration, vibrato,
                                             elasticity, false);
}

Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // Duration comes before strength here, the reverse of the punch order.
    return VibrationTweens::Shake<Transform>(transform, &LocalPosition, &SetLocalPosition, duration, strength,
                                             vibrato, randomness, snapping, fadeOut, mode);
}

Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // The one strength applies to x, y and z alike: 0.5 becomes (0.5, 0.5, 0.5), so depth shakes
    // too.
    return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           snapping, fadeOut, mode);
}

Tween DOShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return VibrationTweens::Shake<Transform>(transform, &LocalEuler, &SetLocalEuler, duration, strength,
                                             vibrato, randomness, false, fadeOut, mode);
}

Tween DOShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut, ShakeRandomnessMode mode) {
    return DOShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           fadeOut, mode);
}

Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                   float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    return VibrationTweens::Shake<Transform>(transform, &LocalScale, &SetLocalScale, duration, strength,
                                             vibrato, randomness, false, fadeOut, mode);
}

Tween DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut, ShakeRandomnessMode mode) {
    return DOShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                        fadeOut, mode);
}

} // namespace engine

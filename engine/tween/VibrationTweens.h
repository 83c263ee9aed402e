/*
 * Creates tweens that punch or shake a Vector3 property and returns handles to them. Punch and
 * Shake share Make, which takes a tween from the module and sets everything but the path; each
 * then writes its own offsets into it. The path is complete before the handle is returned, while
 * the value it is added to is read when the tween starts.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessors.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/Vibration.h"
#include "engine/tween/WaypointTween.h"

#include <type_traits>

namespace engine {

// Punches and shakes of any Vector3 property of an engine object: the shortcut punches and shakes
// of each engine type are built on these. No tween for a missing object.
class VibrationTweens {
public:
    template <class Owner>
    using Getter = Vector3 (*)(const Owner&);
    template <class Owner>
    using Setter = void (*)(Owner&, const Vector3&);

    // type_identity_t leaves Owner to be deduced from `owner` alone, so captureless lambdas can
    // convert to the function pointers.
    template <class Owner>
    static Tween Punch(Owner* owner, std::type_identity_t<Getter<Owner>> getter,
                       std::type_identity_t<Setter<Owner>> setter, const Vector3& punch, float duration,
                       int vibrato, float elasticity, bool snapping) {
        auto* tween = Make(owner, getter, setter, duration, snapping);
        if (!tween) return Tween();
        Vibration::Punch(tween->path, punch, duration, vibrato, elasticity);
        return Tween(*tween);
    }

    template <class Owner>
    static Tween Shake(Owner* owner, std::type_identity_t<Getter<Owner>> getter,
                       std::type_identity_t<Setter<Owner>> setter, float duration, const Vector3& strength,
                       int vibrato, float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
        auto* tween = Make(owner, getter, setter, duration, snapping);
        if (!tween) return Tween();
        // The random draws happen in this call, so loops of the tween repeat the same path.
        Vibration::Shake(tween->path, strength, duration, vibrato, randomness, fadeOut, mode);
        return Tween(*tween);
    }

private:
    template <class Owner>
    static WaypointTween<PropertyAccessor<Owner, Vector3>>*
    Make(Owner* owner, Getter<Owner> getter, Setter<Owner> setter, float duration, bool snapping) {
        // Checked before Create, so a missing object takes no tween from the pool.
        if (!IsAlive(owner)) return nullptr;
        auto& tween = TweenModule::Instance().Create<WaypointTween<PropertyAccessor<Owner, Vector3>>>();
        tween.accessor.owner = owner;
        tween.accessor.get = getter;
        tween.accessor.set = setter;
        tween.duration = duration > 0 ? duration : 0;
        // Each swing is already eased by OffsetAt, so the whole runs linearly. The constructor's
        // setting is not enough, as it does not run again for a pooled tween.
        tween.ease = Ease::Linear;
        tween.snapping = snapping;
        tween.SetTarget(owner, owner);
        tween.watchesTarget = true;
        return &tween;
    }
};

} // namespace engine

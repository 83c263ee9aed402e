#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccessors.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <type_traits>

namespace engine {

// The tweening library: value tweens, sequences, and operations on every tween at once. Shortcut
// tweens of engine types (moves, scales, rotations, punches, shakes...) live next to their type,
// e.g. TransformTweens.h; they are built on ToProperty.
//
// Capacity: the library expects at most TweenCapacity tweens and SequenceCapacity sequences alive
// at once (200 and 50 unless set). Going above grows the capacity and logs a warning; no tween is
// ever dropped.
class Tweens {
public:
    static constexpr Ease DefaultEase() { return Ease::OutQuad; }

    // A tween of any value through a getter and a setter: int, float, Vector2, Vector3, Vector4,
    // Color. The start value is read when the tween starts.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        auto& tween = TweenModule::Instance().Create<ValueTween<FunctionAccessor<T>>>();
        tween.accessor.getter = std::move(getter);
        tween.accessor.setter = std::move(setter);
        tween.end = endValue;
        tween.duration = duration > 0 ? duration : 0;
        return Tween(tween);
    }

    // A tween of a property of an engine object through two plain functions (captureless lambdas
    // do): it allocates nothing, targets the object and dies with it. No tween for a missing
    // object.
    template <class Owner, class T>
    static Tween ToProperty(Owner* owner, std::type_identity_t<T (*)(const Owner&)> getter,
                            std::type_identity_t<void (*)(Owner&, const T&)> setter, T endValue,
                            float duration) {
        if (!IsAlive(owner)) return Tween();
        auto& tween = TweenModule::Instance().Create<ValueTween<PropertyAccessor<Owner, T>>>();
        tween.accessor.owner = owner;
        tween.accessor.get = getter;
        tween.accessor.set = setter;
        tween.end = endValue;
        tween.duration = duration > 0 ? duration : 0;
        tween.SetTarget(owner, owner);
        tween.watchesTarget = true;
        return Tween(tween);
    }

    // A float running from `from` to `to`, handed to `onValue` at every update.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

    static Sequence CreateSequence();

    // Tweens and sequences whose id equals `targetOrId`, or whose target is that object (a pointer
    // id); tweens inside sequences are not matched. Return how many they acted on.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    static int Complete(const TweenId& targetOrId);
    static bool IsTweening(const TweenId& targetOrId);
    static int KillAll(bool complete = false);
    static int CompleteAll();

    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    // Tweens (sequences not counted, their tweens counted) and sequences alive now.
    static int ActiveTweens();
    static int ActiveSequences();
};

} // namespace engine

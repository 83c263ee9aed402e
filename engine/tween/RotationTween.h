/*
 * Rotates a target from a start to an end, by slerp or by adding up Euler angles depending on the
 * mode. Startup reads the start and derives endRotation or change from it, so it has to run before
 * Apply. Apply computes the rotation afresh from the time and loop number, without building on the
 * previous frame. MakeFrom swaps the ends beforehand and raises flags that make Startup keep them.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

#include <typeinfo>

namespace engine {

// A rotation tween through an accessor of a Quaternion (see RotateMode for how the end reads).
template <class Accessor>
class RotationTween final : public TweenCore {
public:
    bool Startup() override {
        if (!accessor.Alive()) return false;
        // After MakeFrom the start is already fixed, and the target's current rotation must not
        // replace it.
        if (!fromSet) startRotation = accessor.Get();
        startEuler = startRotation.EulerAngles();
        switch (mode) {
        case RotateMode::Fast:
            if (!useQuaternion) endRotation = Quaternion::Euler(relative ? startEuler + endEuler : endEuler);
            break;
        case RotateMode::FastBeyond360:
            // Angles are subtracted without wrapping, so going from 0 to 720 makes two full turns,
            // which a slerp between rotations could not express.
            change = relative ? endEuler : endEuler - startEuler;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The angles are the amount to turn by, so relative makes no difference here.
            change = endEuler;
            break;
        }
        return true;
    }

    void Apply(float time, int loop) override {
        if (!accessor.Alive()) return;
        // Odd yoyo loops evaluate the same curve from its far end.
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float e = EaseFunction::Evaluate(ease, backwards ? duration - time : time, duration,
                                               overshootOrAmplitude, period);
        const int laps = loopType == LoopType::Incremental ? loop : 0;
        Quaternion value;
        switch (mode) {
        case RotateMode::Fast: {
            value = Quaternion::SlerpUnclamped(startRotation, endRotation, e);
            if (laps > 0) {
                // Each incremental loop turns once more by the whole change.
                Quaternion step = endRotation * Quaternion::Inverse(startRotation);
                for (int i = 0; i < laps; ++i)
                    value = step * value;
            }
            break;
        }
        case RotateMode::FastBeyond360:
            // Finished laps add whole changes: with a change of 360, halfway through incremental
            // loop 2 under a linear ease, the turn is 360 * 2.5 = 900.
            value = Quaternion::Euler(startEuler + change * (e + float(laps)));
            break;
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the outer axes; LocalAxisAdd multiplies on the
            // right to turn about the object's own.
            value = Quaternion::Euler(change * (e + float(laps))) * startRotation;
            break;
        case RotateMode::LocalAxisAdd:
            value = startRotation * Quaternion::Euler(change * (e + float(laps)));
            break;
        }
        accessor.Set(value);
    }

    bool TargetMissing() const override { return !accessor.Alive(); }

    // From(): from the given rotation back to the current one, the short way.
    bool MakeFrom(bool fromRelative) override {
        if (!accessor.Alive() || mode != RotateMode::Fast) return false;
        const Quaternion current = accessor.Get();
        startRotation = useQuaternion
                            ? endRotation
                            : Quaternion::Euler(fromRelative ? current.EulerAngles() + endEuler : endEuler);
        endRotation = current;
        // Keeps Startup from rebuilding the end out of endEuler, which has just served as the
        // start.
        useQuaternion = true;
        fromSet = true;
        relative = false;
        // The target jumps to the start at once, without waiting for the first Apply.
        accessor.Set(startRotation);
        return true;
    }

    void Clear() override {
        accessor.Clear();
        // A flag left up would make a later Startup keep the old start or end rotation.
        fromSet = useQuaternion = false;
        mode = RotateMode::Fast;
    }

    Accessor accessor;
    RotateMode mode = RotateMode::Fast;
    // Target angles, or the amount to turn by when relative or in the axis modes.
    Vector3 endEuler{};
    bool useQuaternion = false; // the end was given as a rotation, not as angles
    Quaternion endRotation = Quaternion::Identity();
    Quaternion startRotation = Quaternion::Identity();
    Vector3 startEuler{};
    // The whole turn of one loop in Euler angles; Fast does not use it.
    Vector3 change{};
    bool fromSet = false;
};

} // namespace engine

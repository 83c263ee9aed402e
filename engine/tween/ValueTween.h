/*
 * Interpolates a value between two ends and writes it through an accessor. Startup settles the
 * start and the change, then Apply computes each value afresh from them, so nothing accumulates
 * between updates. MakeFrom instead fixes the start ahead of time and sets fromSet, which tells
 * Startup not to read it again.
 */
#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

#include <typeinfo>

namespace engine {

// A tween from a start value to an end value through an accessor (see TweenAccessors.h).
template <class Accessor>
class ValueTween final : public TweenCore {
public:
    using T = typename Accessor::Value;
    using M = TweenMath<T>;

    bool Startup() override {
        if (!accessor.Alive()) return false;
        if (!fromSet) {
            start = accessor.Get();
            // A relative end is an offset: start 3 and end 2 give an end of 5.
            if (relative) end = M::Add(start, end);
        }
        change = M::Change(start, end);
        return true;
    }

    void Apply(float time, int loop) override {
        if (!accessor.Alive()) return;
        // Odd yoyo loops read the curve from its far end: with duration 2, time 0.5 is evaluated
        // at 1.5.
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float eased = EaseFunction::Evaluate(ease, backwards ? duration - time : time, duration,
                                                   overshootOrAmplitude, period);
        T value = M::At(start, change, eased);
        // Each finished loop shifts the value by one whole change: for 0 to 10, loop 2 runs from
        // 20 to 30.
        if (loopType == LoopType::Incremental && loop > 0) value = M::Add(value, M::Times(change, loop));
        if (snapping) value = M::Snap(value);
        accessor.Set(value);
    }

    bool TargetMissing() const override { return !accessor.Alive(); }
    bool CanSnap() const override { return true; }

    bool MakeFrom(bool fromRelative) override {
        if (!accessor.Alive()) return false;
        const T current = accessor.Get();
        // The ends swap roles: at 4 with an end of 10, the tween runs from 10 to 4, or from 14 to
        // 4 when fromRelative.
        start = fromRelative ? M::Add(current, end) : end;
        end = current;
        SetFrom();
        return true;
    }

    bool MakeFrom(const void* value, const std::type_info& type, bool fromRelative) override {
        // The type must match before the cast below, as the void pointer carries no type.
        if (type != typeid(T) || !accessor.Alive()) return false;
        const T current = accessor.Get();
        const T& given = *static_cast<const T*>(value);
        // Resolved here because SetFrom clears `relative`.
        if (relative) end = M::Add(current, end);
        start = fromRelative ? M::Add(current, given) : given;
        SetFrom();
        return true;
    }

    void Clear() override {
        accessor.Clear();
        start = end = change = T{};
        // A tween reused with this still set would skip reading its start in Startup.
        fromSet = false;
    }

    // What every update reads, first, so that it shares a cache line with the tween's state.
    T start{};
    T change{};
    Accessor accessor;
    T end{};
    bool fromSet = false;

private:
    // Writes the start at once, so the property shows it before the first update.
    void SetFrom() {
        fromSet = true;
        relative = false;
        change = M::Change(start, end);
        if (snapping)
            accessor.Set(M::Snap(start));
        else
            accessor.Set(start);
    }
};

} // namespace engine

#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Vibration.h"

#include <vector>

namespace engine {

// A punch or a shake: the value moves along a path of offsets from where it was when the tween
// started (see Vibration), through an accessor of a Vector3.
template <class Accessor>
class WaypointTween final : public TweenCore {
public:
    WaypointTween() { ease = Ease::Linear; }

    bool Startup() override {
        if (!accessor.Alive()) return false;
        start = accessor.Get();
        return true;
    }

    void Apply(float time, int loop) override {
        if (!accessor.Alive()) return;
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        const float progress = EaseFunction::Evaluate(ease, backwards ? duration - time : time, duration,
                                                      overshootOrAmplitude, period);
        Vector3 value = start + Vibration::OffsetAt(path, progress);
        if (snapping) value = {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)};
        accessor.Set(value);
    }

    bool TargetMissing() const override { return !accessor.Alive(); }
    bool CanSnap() const override { return true; }

    void Clear() override {
        accessor.Clear();
        path.clear(); // keeps its storage for the next punch or shake
    }

    Accessor accessor;
    std::vector<Vector3> path;
    Vector3 start{};
};

} // namespace engine

#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Codec.h"

namespace orvane {

// A curve field that also reads and writes as one constant value.
struct AnimationCurvePlus {
    engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 0.f);

    AnimationCurvePlus() = default;
    AnimationCurvePlus(engine::AnimationCurve curve) : AnimationCurve(std::move(curve)) {}
    operator const engine::AnimationCurve&() const { return AnimationCurve; }

    static void DeclareFields(engine::FieldSet<AnimationCurvePlus>& fields);

    // The value of the first key (0 without keys).
    float Value() const;
    // Makes the curve the constant `value` from 0 to 1.
    void SetValue(float value);
    float Evaluate(float time) const { return AnimationCurve.Evaluate(time); }
};

} // namespace orvane

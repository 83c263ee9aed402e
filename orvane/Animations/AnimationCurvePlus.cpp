/*
 * Reads a curve as a constant through its first key and writes one by replacing the whole curve,
 * which discards the earlier keys.
 */
#include "orvane/Animations/AnimationCurvePlus.h"

namespace orvane {

void AnimationCurvePlus::DeclareFields(engine::FieldSet<AnimationCurvePlus>& fields) {
    fields.Add("AnimationCurve", &AnimationCurvePlus::AnimationCurve);
}

float AnimationCurvePlus::Value() const {
    return AnimationCurve.length() > 0 ? AnimationCurve[0].value : 0.f;
}

void AnimationCurvePlus::SetValue(float value) {
    AnimationCurve = engine::AnimationCurve::Linear(0.f, value, 1.f, value);
}

} // namespace orvane

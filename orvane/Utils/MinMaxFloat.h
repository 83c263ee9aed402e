#pragma once

#include "engine/core/Codec.h"
#include "engine/math/Mathf.h"
#include "orvane/Utils/IMinMax.h"

namespace orvane {

// A float range. Built from one value (or converted from a constant) it holds that value as
// minimum and negative infinity as maximum, so that it collapses to the value.
class MinMaxFloat : public IMinMax<float> {
public:
    MinMaxFloat() = default;
    MinMaxFloat(float value) : _min(value), _max(engine::Mathf::NegativeInfinity) {}
    MinMaxFloat(float min, float max) : _min(min), _max(max) {}
    static void DeclareFields(engine::FieldSet<MinMaxFloat>& fields);

    float Min() const override { return _min; }
    void SetMin(float min) { _min = min; }
    float Max() const override { return engine::Mathf::Max(_min, _max); }
    void SetMax(float max) { _max = max; }

    // A real in [Min, Max], both ends included; Min itself, without a draw, for an empty range.
    float GetRandom() const override;

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

} // namespace orvane

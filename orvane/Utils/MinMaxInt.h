#pragma once

#include "engine/core/Codec.h"
#include "orvane/Utils/IMinMax.h"

#include <algorithm>
#include <climits>

namespace orvane {

// An integer range, both ends included. Built from one value (or converted from a constant)
// it holds that value as minimum and the smallest int as maximum, so that it collapses to
// the value.
class MinMaxInt : public IMinMax<int> {
public:
    MinMaxInt() = default;
    MinMaxInt(int value) : _min(value), _max(INT_MIN) {}
    MinMaxInt(int min, int max) : _min(min), _max(max) {}
    static void DeclareFields(engine::FieldSet<MinMaxInt>& fields);

    int Min() const override { return _min; }
    void SetMin(int min) { _min = min; }
    int Max() const override { return std::max(_min, _max); }
    void SetMax(int max) { _max = max; }

    // An integer from Min to Max, both included; Min itself, without a draw, for an empty
    // range. A maximum of INT_MAX cannot be drawn and reads as INT_MAX - 1.
    int GetRandom() const override;

private:
    int _min = 0;
    int _max = 0;
};

} // namespace orvane

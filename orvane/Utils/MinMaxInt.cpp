#include "orvane/Utils/MinMaxInt.h"

#include "engine/core/Random.h"

namespace orvane {

void MinMaxInt::DeclareFields(engine::FieldSet<MinMaxInt>& fields) {
    fields.Add("_min", &MinMaxInt::_min).Add("_max", &MinMaxInt::_max);
}

int MinMaxInt::GetRandom() const {
    if (_min >= _max) return _min;
    // The generator's upper bound is exclusive; one past INT_MAX does not exist.
    const int upper = _max == INT_MAX ? INT_MAX : _max + 1;
    return engine::Random::Range(_min, upper);
}

} // namespace orvane

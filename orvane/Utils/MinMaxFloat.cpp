/*
 * Registers both bounds as named fields and draws against Max(), so a stored maximum below the
 * minimum never reaches the generator.
 */
#include "orvane/Utils/MinMaxFloat.h"

#include "engine/core/Random.h"

namespace orvane {

void MinMaxFloat::DeclareFields(engine::FieldSet<MinMaxFloat>& fields) {
    fields.Add("_min", &MinMaxFloat::_min).Add("_max", &MinMaxFloat::_max);
}

float MinMaxFloat::GetRandom() const {
    const float max = Max();
    return _min < max ? engine::Random::Range(_min, max) : _min;
}

} // namespace orvane

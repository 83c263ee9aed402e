/*
 * Rounds the quotient, then scales back: 7 with multiple 5 gives 1.4, 1, 5.
 */
#include "orvane/Extenders/FloatExtender.h"

#include <cmath>

namespace orvane {

float FloatExtender::GetClosestMultiple(float value, float multiple) {
    return std::nearbyint(value / multiple) * multiple;
}

} // namespace orvane

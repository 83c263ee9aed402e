#include "orvane/Extenders/SingleExtender.h"

#include <cmath>
#include <limits>

namespace orvane {

float SingleExtender::Round(float f, float precision) {
    return std::nearbyint(f / precision) * precision;
}

float SingleExtender::Ceil(float f, float precision) {
    return std::ceil(f / precision) * precision;
}

float SingleExtender::Floor(float f, float precision) {
    return std::floor(f / precision) * precision;
}

int SingleExtender::ToIntSaturated(float f) {
    if (f != f) return 0;
    // 2^31 is the first float above the int range; every float below it truncates into range.
    if (f >= 2147483648.f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

int SingleExtender::RoundToIntSaturated(float f) {
    return ToIntSaturated(std::nearbyint(f));
}

} // namespace orvane

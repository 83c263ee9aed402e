#include "orvane/Extenders/SingleExtender.h"

#include <cmath>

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

} // namespace orvane

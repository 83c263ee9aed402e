/*
 * Works on the two components of a vector: rounding sends each through SingleExtender separately,
 * while the random pick reads x as the lower bound and y as the upper.
 */
#include "orvane/Extenders/Vector2Extender.h"

#include "engine/core/Random.h"
#include "orvane/Extenders/SingleExtender.h"

namespace orvane {

engine::Vector2 Vector2Extender::Round(const engine::Vector2& v, float precision) {
    return {SingleExtender::Round(v.x, precision), SingleExtender::Round(v.y, precision)};
}

float Vector2Extender::GetRandom(const engine::Vector2& v) {
    return engine::Random::Range(v.x, v.y);
}

} // namespace orvane

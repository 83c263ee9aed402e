#include "orvane/Extenders/Vector2Extender.h"

#include "engine/core/Random.h"

namespace orvane {

float Vector2Extender::GetRandom(const engine::Vector2& v) {
    return engine::Random::Range(v.x, v.y);
}

} // namespace orvane

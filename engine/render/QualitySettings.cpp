/*
 * Holds the shadow and vertical sync settings in a module of the current engine; a setter checks
 * its argument before storing, so a refused value leaves the old one in place.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"

#include <string>

namespace engine {

namespace {

struct QualityState final : EngineModule {
    explicit QualityState(Engine&) {}
    ShadowQuality shadows = ShadowQuality::All;
    int vSyncCount = 1;
};

QualityState& S() {
    return Engine::Current().Module<QualityState>();
}

} // namespace

ShadowQuality QualitySettings::shadows() {
    return S().shadows;
}

void QualitySettings::SetShadows(ShadowQuality quality) {
    // The named values run from 0 to 2 without gaps, so this refuses just the casts outside them,
    // such as 3.
    if (quality < ShadowQuality::Disable || quality > ShadowQuality::All)
        throw ArgumentOutOfRangeException("quality");
    S().shadows = quality;
}

int QualitySettings::VSyncCount() {
    return S().vSyncCount;
}

void QualitySettings::SetVSyncCount(int count) {
    if (count < 0 || count > 4)
        throw ArgumentOutOfRangeException("count", "The vertical sync count must be 0 to 4, not " +
                                                       std::to_string(count) + ".");
    S().vSyncCount = count;
}

} // namespace engine

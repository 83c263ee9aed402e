#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class HitFX;

// The one buffer through which status-effect behaviours may alter a hit being computed: a
// multiplier of its value and hit effects to spawn on top of the hit's own.
struct HitModifier {
    float ValueMultiplier = 1.f;
    std::vector<engine::Ref<HitFX>> HitFXOriginals;

    void Reset() {
        ValueMultiplier = 1.f;
        HitFXOriginals.clear();
    }
};

} // namespace game

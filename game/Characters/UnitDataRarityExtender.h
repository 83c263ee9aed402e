#pragma once

#include "engine/math/Color.h"
#include "game/Characters/UnitData.h"

namespace game {

// The colours of a rarity, from the data registry's rarity colours.
class UnitDataRarityExtender {
public:
    UnitDataRarityExtender() = delete;

    // ArgumentOutOfRangeException for a rarity the registry has no colour for.
    static engine::Color GetBackgroundColor(UnitData::RarityType rarity);
    // The background lightened by 0.2 on red, green and blue, plus 1 on alpha, unclamped.
    static engine::Color GetTextColor(UnitData::RarityType rarity);
};

} // namespace game

/*
 * Uses the rarity's enum value as an index into the GameResources colour list, so that list must
 * follow the enum's order; the text colour is derived from the entry found.
 */
#include "game/Characters/UnitDataRarityExtender.h"

#include "engine/core/Exceptions.h"
#include "game/GameData/GameResources.h"

namespace game {

engine::Color UnitDataRarityExtender::GetBackgroundColor(UnitData::RarityType rarity) {
    const auto colors = GameResources::Instance()->RarityColors();
    const int index = static_cast<int>(rarity);
    if (index < 0 || std::size_t(index) >= colors.size()) throw engine::ArgumentOutOfRangeException("rarity");
    return colors[std::size_t(index)];
}

engine::Color UnitDataRarityExtender::GetTextColor(UnitData::RarityType rarity) {
    const engine::Color background = GetBackgroundColor(rarity);
    // A channel of 0.9 becomes 1.1.
    return engine::Color(background.r + 0.2f, background.g + 0.2f, background.b + 0.2f, background.a + 1.f);
}

} // namespace game

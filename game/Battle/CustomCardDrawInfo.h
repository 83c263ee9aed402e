#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/Characters/UnitData.h"

#include <vector>

namespace game {

class BattleCard;

// Scripted draws: one list of cards per turn, in order.
struct CustomCardDrawInfo {
    struct CardInfo {
        engine::Ref<game::UnitData> UnitData;
        UnitData::FactionType Faction = UnitData::FactionType::Neutral;
        int Power = 1;

        static void DeclareFields(engine::FieldSet<CardInfo>& fields);
    };
    struct Draw {
        std::vector<CardInfo> Cards;

        static void DeclareFields(engine::FieldSet<Draw>& fields);
    };

    std::vector<Draw> Draws;
    int _drawIndex = 0;

    bool HasNext() const { return _drawIndex < int(Draws.size()); }
    // New cards copied from `original` under its parent, one per card entry of the next draw;
    // an entry without a unit is skipped with an error naming `levelName`.
    std::vector<BattleCard*> DrawNext(BattleCard* original, const std::string& levelName);

    static void DeclareFields(engine::FieldSet<CustomCardDrawInfo>& fields);
};

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "game/Characters/UnitData.h"

#include <vector>

namespace game {

class IUnitMetaCard;

// The cards of a battle deck: per unit card, the power and faction of each of its cards.
struct BattleDeckInfo {
    struct BattleCardInfo {
        UnitData::FactionType Faction = UnitData::FactionType::Neutral;
        int Power = 1;

        static void DeclareFields(engine::FieldSet<BattleCardInfo>& fields);
    };
    struct Row {
        IUnitMetaCard* MetaCard = nullptr;
        std::vector<BattleCardInfo> BattleCardInfos;

        static constexpr int DefaultCardCount = 5;
        // Five neutral cards of power 1.
        void CreateDefaultCards();
    };

    std::vector<Row> Rows;
};

} // namespace game

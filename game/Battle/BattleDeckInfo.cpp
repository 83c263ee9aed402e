/*
 * Declares the stored fields of a deck card and fills a row with default cards, replacing those it
 * held.
 */
#include "game/Battle/BattleDeckInfo.h"

namespace game {

void BattleDeckInfo::BattleCardInfo::DeclareFields(engine::FieldSet<BattleCardInfo>& fields) {
    fields.Add("Faction", &BattleCardInfo::Faction).Add("Power", &BattleCardInfo::Power);
}

void BattleDeckInfo::Row::CreateDefaultCards() {
    BattleCardInfos.assign(DefaultCardCount, BattleCardInfo{});
}

} // namespace game

/*
 * Deals a level's scripted draws, one list per call, as new cards copied from a template. A cursor
 * moves through the draws and is never rewound here; once they run out, DrawNext returns an empty
 * list.
 */
#include "game/Battle/CustomCardDrawInfo.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "game/Battle/BattleCard.h"
#include "game/Player/MetaCard.h"

namespace game {

void CustomCardDrawInfo::CardInfo::DeclareFields(engine::FieldSet<CardInfo>& fields) {
    fields.Add("UnitData", &CardInfo::UnitData)
        .Add("Faction", &CardInfo::Faction)
        .Add("Power", &CardInfo::Power);
}

void CustomCardDrawInfo::Draw::DeclareFields(engine::FieldSet<Draw>& fields) {
    fields.Add("Cards", &Draw::Cards);
}

void CustomCardDrawInfo::DeclareFields(engine::FieldSet<CustomCardDrawInfo>& fields) {
    fields.Add("Draws", &CustomCardDrawInfo::Draws);
}

std::vector<BattleCard*> CustomCardDrawInfo::DrawNext(BattleCard* original, const std::string& levelName) {
    std::vector<BattleCard*> cards;
    if (!HasNext()) return cards;
    const Draw& draw = Draws[std::size_t(_drawIndex)];
    // Moved on before any card is made, so a draw is used up even if all its entries are skipped.
    ++_drawIndex;
    for (const CardInfo& info : draw.Cards) {
        if (!info.UnitData) {
            engine::Debug::LogError("Level '" + levelName + "': a scripted card has no unit; it is skipped.");
            continue;
        }
        BattleCard* card = engine::Object::Instantiate(original, original->transform()->Parent(), false);
        // The unit card is made just for this entry, so its ownership goes to the battle card
        // along with it.
        card->Set(std::make_unique<MetaCard>(info.UnitData.Get()), info.Power, info.Faction);
        cards.push_back(card);
    }
    return cards;
}

} // namespace game

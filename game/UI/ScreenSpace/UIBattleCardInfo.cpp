/*
 * Turns a battle card into two rich-text labels, a header and a description, and switches its own
 * scene object on to present them. Show takes the faction's wording and colour from the LookOf
 * table and joins them with the card's own numbers. Hide only switches the object off, so the old
 * texts stay until the next Show rewrites both.
 */
#include "game/UI/ScreenSpace/UIBattleCardInfo.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/Battle/BattleCard.h"
#include "game/Characters/UnitData.h"
#include "game/Player/IUnitMetaCard.h"
#include "orvane/Extenders/Int32Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(UIBattleCardInfo)

namespace {

using Faction = UnitData::FactionType;

struct FactionLook {
    const char* name;
    const char* color;
    const char* line;
};

// Each bonus line brings its own leading newline, so it can be appended directly to the attack
// text; Neutral's is empty and adds no blank row. A value matching no case falls out of the switch
// to the throw.
FactionLook LookOf(Faction faction) {
    switch (faction) {
    case Faction::Neutral:
        return {"Neutral", "", ""};
    case Faction::Outlaw:
        return {"Outlaw", "#FFAAFF",
                "\n+10 <sprite index=0> (25% chance)\n+0.5 <sprite index=3> (33% chance)"};
    case Faction::Merchant:
        return {"Merchant", "#FFFF00", "\n+5 <sprite index=0> when played"};
    case Faction::Barbarian:
        return {"Barbarian", "#FFAA77", "\n+2 <sprite index=2> when played"};
    case Faction::Royal:
        return {"Royal", "#88BBFF", "\n+2 <sprite index=1> when played"};
    }
    throw engine::ArgumentOutOfRangeException("faction");
}

} // namespace

void UIBattleCardInfo::DeclareFields(engine::FieldSet<UIBattleCardInfo>& fields) {
    fields.Add("_headerText", &UIBattleCardInfo::_headerText)
        .Required()
        .Add("_descriptionText", &UIBattleCardInfo::_descriptionText)
        .Required();
}

void UIBattleCardInfo::Show(const BattleCard& battleCard) {
    // Looked up before any label is touched: an unknown faction throws here and leaves the panel
    // as it was.
    const FactionLook look = LookOf(battleCard.Faction());
    IUnitMetaCard* meta = battleCard.MetaCard();
    const std::string name = meta && meta->Data() ? meta->Data()->DisplayedName() : std::string();
    std::string header = name + " (" + std::to_string(battleCard.Power()) + ")";
    // An Outlaw "Guard" of power 3 becomes "<color=#FFAAFF>Outlaw Guard (3)</color>"; a Neutral
    // one stays "Guard (3)", since its empty colour would make a broken tag.
    if (battleCard.Faction() != Faction::Neutral)
        header = std::string("<color=") + look.color + ">" + look.name + " " + header + "</color>";
    _headerText->SetText(std::move(header));
    _descriptionText->SetText(orvane::Int32Extender::ToShortString(battleCard.AttackPower(), false, true) +
                              " Base Attack" + look.line);
    sceneObject()->SetActive(true);
}

void UIBattleCardInfo::Hide() {
    sceneObject()->SetActive(false);
}

} // namespace game

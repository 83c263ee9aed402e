#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/Characters/UnitData.h"

#include <memory>
#include <string>

namespace game {

class AttackSequencer;
class IUnitMetaCard;
class MetaCard;
class UnitCharacter;

// One card of the match, copied from the player board's card template: a unit card with a
// power from 1 to MaxPower and a faction, the figure it spawns for the attack and its faction's
// bonus when it joins the attack.
class BattleCard : public engine::Behaviour {
    ENGINE_OBJECT(BattleCard, engine::Behaviour)
public:
    static constexpr int MaxPower = 4;
    enum class GlowType { None = 0, Selected = 1, Discarded = 2 };

    BattleCard();
    ~BattleCard() override;
    static void DeclareFields(engine::FieldSet<BattleCard>& fields);

    IUnitMetaCard* MetaCard() const { return _metaCard; }
    int Power() const { return _power; }
    UnitData::FactionType Faction() const { return _faction; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    game::UnitCharacter* UnitCharacter() const { return _unitCharacter.Get(); }
    UnitData::CategoryType Category() const;

    // Whether the card takes pointer events.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // The enlarged touch area, on for the current card only.
    bool ExpandedRaycastTarget() const { return _expandedRaycastTarget; }
    void SetExpandedRaycastTarget(bool value) { _expandedRaycastTarget = value; }
    GlowType Glow() const { return _glowType; }
    void SetGlow(GlowType glowType) { _glowType = glowType; }

    // The unit card's attack power times the power.
    int AttackPower() const;
    // "{unit asset name}_{power}_{faction}".
    std::string ToString() const;

    // Fills the card and activates its object. The card does not own `metaCard`.
    void Set(IUnitMetaCard* metaCard, int power, UnitData::FactionType faction);
    // As Set, with a unit card the card owns from now on (a scripted card's).
    void Set(std::unique_ptr<game::MetaCard> metaCard, int power, UnitData::FactionType faction);
    void CopyContentFrom(const BattleCard& other);

    // The unit's figure of the card's faction, spawned from the pool behind the card on first
    // call.
    game::UnitCharacter* GetOrSpawnUnit();
    void UnspawnUnit();

    // The faction bonus, run when the card joins the attack; a neutral card's ends at once.
    engine::Routine OnAttackSequencerAdd(AttackSequencer* attackSequence);

protected:
    void OnDisable() override;

private:
    IUnitMetaCard* _metaCard = nullptr;
    std::unique_ptr<game::MetaCard> _ownMetaCard;
    int _power = 1;
    UnitData::FactionType _faction = UnitData::FactionType::Neutral;
    int _index = 0;
    engine::Ref<game::UnitCharacter> _unitCharacter;
    bool _interactable = true;
    bool _expandedRaycastTarget = false;
    GlowType _glowType = GlowType::None;
};

} // namespace game

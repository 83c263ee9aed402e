#pragma once

#include "engine/core/Codec.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataTable.h"
#include "game/Player/MetaCard.h"

namespace game {

struct SimpleUnitDeck;

// The player's unit collection as saved: one card per unit met, locked or not, and the equipped
// units in slot order, at most four, none twice, each with a card.
class UnitDeck {
public:
    static constexpr int EquippedUnitsCapacity = 4;

    UnitDeck() = default;
    // The cards of Unit1 to Unit4 whose unit resolves, equipped in that order.
    explicit UnitDeck(SimpleUnitDeck& simpleDeck);
    UnitDeck(const UnitDeck&) = delete;
    UnitDeck& operator=(const UnitDeck&) = delete;
    static void DeclareFields(engine::FieldSet<UnitDeck>& fields);

    IDataTable<UnitData>& EquippedUnits() { return _equippedUnits; }
    IDataTable<UnitData, MetaCard>& Cards() { return _cards; }

    // The unit's card; a unit met for the first time gets a locked one (level 0).
    // ArgumentNullException for no unit.
    IUnitMetaCard* GetMetaCard(UnitData* data);
    // The card's level, or the unit's start level (1) for a unit without a card.
    int GetLevel(UnitData* data);
    // Puts a unit that has a card into slot `index`; in a full deck it replaces the unit there.
    // A unit already equipped changes nothing. False for a unit without a card.
    // ArgumentOutOfRangeException for a slot beyond the deck.
    bool TryEquip(UnitData* data, int index);
    // Raises an unlocked card below the maximum level by one; false otherwise. The caller pays.
    bool TryUpgrade(UnitData* data);
    // Unlocks, at the start level, every unit (not always hidden) that the player's progress has
    // reached, listing those that were locked among the profile's new units.
    void TryUnlockProgressionUnits();
    void TryUnlockProgressionUnits(int levelNumberReached, DataTable<UnitData>& newUnits);
    // Fills each empty category, Infantry, Ranged, Cavalry and Magic in turn, with the
    // highest-level reached unit of that category (the earliest in the registry on ties).
    void Initialize();
    void Initialize(int levelNumberReached);
    // The sum of the equipped cards' combat powers.
    int GetCombatPower();

private:
    MetaCard* FindCard(UnitData* data);

    DataTable<UnitData> _equippedUnits;
    DataTable<UnitData, MetaCard> _cards;
};

} // namespace game

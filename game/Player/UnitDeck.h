#pragma once

#include "engine/core/Codec.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataTable.h"
#include "game/Player/MetaCard.h"

namespace game {

// The player's unit collection as saved: one card per unit met, and the equipped units.
class UnitDeck {
public:
    static constexpr int EquippedUnitsCapacity = 4;

    UnitDeck() = default;
    static void DeclareFields(engine::FieldSet<UnitDeck>& fields);

    IDataTable<UnitData>& EquippedUnits() { return _equippedUnits; }
    DataTable<UnitData, MetaCard>& Cards() { return _cards; }

private:
    DataTable<UnitData> _equippedUnits;
    DataTable<UnitData, MetaCard> _cards;
};

} // namespace game

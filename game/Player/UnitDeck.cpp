#include "game/Player/UnitDeck.h"

namespace game {

void UnitDeck::DeclareFields(engine::FieldSet<UnitDeck>& fields) {
    fields.Add("_equippedUnits", &UnitDeck::_equippedUnits).Add("_cards", &UnitDeck::_cards);
}

} // namespace game

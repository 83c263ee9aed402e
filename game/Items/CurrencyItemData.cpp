/*
 * Registers the currency item type and ties the kind that Type() returns to its serialized field.
 */
#include "game/Items/CurrencyItemData.h"

namespace game {

ENGINE_REGISTER_TYPE(CurrencyItemData)

void CurrencyItemData::DeclareFields(engine::FieldSet<CurrencyItemData>& fields) {
    fields.Add("_currencyType", &CurrencyItemData::_currencyType);
}

} // namespace game

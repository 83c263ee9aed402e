#pragma once

#include "game/Items/ItemData.h"

namespace game {

// A currency (coins, gems) as an item.
class CurrencyItemData : public ItemData {
    ENGINE_OBJECT(CurrencyItemData, ItemData)
public:
    CurrencyItemData() = default;
    static void DeclareFields(engine::FieldSet<CurrencyItemData>& fields);

    ItemType Type() const override { return _currencyType; }

private:
    ItemType _currencyType = ItemType::Money;
};

} // namespace game

#include "game/Items/ItemData.h"

namespace game {

ENGINE_REGISTER_TYPE(ItemData)

void ItemData::DeclareFields(engine::FieldSet<ItemData>& fields) {
    fields.Add("_overrideId", &ItemData::_overrideId);
}

std::string ItemData::Id() const {
    if (_id.empty()) _id = "ITEM." + (_overrideId.empty() ? Name() : _overrideId);
    return _id;
}

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataIdReference.h"
#include "game/GameData/IDataTableRow.h"

#include <string>

namespace game {

// The player's owned card of one unit: the unit by id and its level (0 locked, else 1 to 50).
class MetaCard : public IDataTableRow<UnitData> {
public:
    static constexpr int MaxLevel = 50;

    MetaCard() = default;
    explicit MetaCard(UnitData* data) : _data(data) {}
    static void DeclareFields(engine::FieldSet<MetaCard>& fields);

    UnitData* Data() override { return _data.Data(); }
    const std::string& DataId() const { return _data.Id(); }
    int Level() const { return _level; }
    // The row's text form in notices: the unit's id.
    const std::string& ToString() const { return _data.Id(); }

private:
    DataIdReference<UnitData> _data;
    int _level = 1;
};

} // namespace game

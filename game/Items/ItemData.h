#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "game/GameData/IData.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// A thing the player could hold or pick up, known by its id: "ITEM." + the override id when it
// has one, else + the asset name.
class ItemData : public engine::Asset, public IData {
    ENGINE_OBJECT(ItemData, engine::Asset)
public:
    enum class ItemType { Money = 0 };

    static void DeclareFields(engine::FieldSet<ItemData>& fields);

    std::string Id() const override;
    const std::string& OverrideId() const { return _overrideId; }
    virtual ItemType Type() const = 0;

protected:
    ItemData() = default;

private:
    std::string _overrideId;
    mutable std::string _id;
};

} // namespace game

template <>
struct engine::EnumNames<game::ItemData::ItemType> {
    static constexpr std::array<std::pair<game::ItemData::ItemType, std::string_view>, 1> values{{
        {game::ItemData::ItemType::Money, "Money"},
    }};
};

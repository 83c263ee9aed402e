#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/platform/AssetReference.h"
#include "game/GameData/IData.h"
#include "game/Items/IPoolableObjectModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class SceneObject;
class Sprite;
class Transform;
} // namespace engine

namespace game {

// A thing the player could hold or pick up, known by its id: "ITEM." + the override id when it
// has one, else + the asset name. Its model can be carried by pooled props.
class ItemData : public engine::Asset, public IData, public IPoolableObjectModel {
    ENGINE_OBJECT(ItemData, engine::Asset)
public:
    enum class ItemType { Money = 0 };

    static void DeclareFields(engine::FieldSet<ItemData>& fields);

    std::string Id() const override;
    const std::string& OverrideId() const { return _overrideId; }
    engine::Sprite* Icon() const { return _icon.Get(); }
    // The localised texts of "GameData." + Id + ".DisplayedName" and ".Description".
    std::string DisplayedName() const;
    std::string Description() const;
    // The override when it has one, else the asset name.
    std::string AnalyticsResourceId() const;
    virtual ItemType Type() const = 0;

    // A model instance at the pose under `parent`; none (logged by the store) when its template
    // is unknown.
    engine::SceneObject* InstantiateModel(const engine::Vector3& position, const engine::Quaternion& rotation,
                                          engine::Transform* parent) const;

    // As a model: the asset's instance number, its name, and instances at the origin.
    std::uint64_t ModelId() const override;
    std::string ModelName() const override { return Name(); }
    engine::Transform* Instantiate(engine::Transform* parent) const override;

protected:
    ItemData() = default;

private:
    std::string _overrideId;
    std::string _overrideAnalyticsResourceId;
    engine::Ref<engine::Sprite> _icon;
    std::string _displayedName;
    std::string _description;
    engine::AssetReference _modelReference;
    mutable std::string _id;
};

} // namespace game

template <>
struct engine::EnumNames<game::ItemData::ItemType> {
    static constexpr std::array<std::pair<game::ItemData::ItemType, std::string_view>, 1> values{{
        {game::ItemData::ItemType::Money, "Money"},
    }};
};

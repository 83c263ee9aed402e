#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/Battle/BattleCard.h"
#include "game/GameData/DataModelReference.h"
#include "game/GameData/IData.h"
#include "orvane/Utils/DebugUtils.h"
#include "orvane/Utils/Singleton.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Material;
class Shader;
class Sprite;
} // namespace engine

namespace orvane {
class UIPoolableImage;
}

namespace game {

class ArenaLevel;
class ArenaLevelData;
class AvatarPortraitData;
class IPerk;
class ItemData;
class PerkData;
class UIErrorPopup;
class UnitData;

// The data registry: every data asset of its lists by id, registered when it is created and
// kept for the whole run, with the visual resources several screens share.
class GameResources : public orvane::Singleton<GameResources> {
    ENGINE_OBJECT(GameResources, orvane::Singleton<GameResources>)
public:
    static constexpr const char* LogTag = "GameResources";

    GameResources() = default;
    static void DeclareFields(engine::FieldSet<GameResources>& fields);

    bool UseDontDestroyOnLoad() const override { return true; }

    bool ContainsData(const std::string& id) const { return _dataTable.contains(id); }

    // The asset under `id` when it is a TData; none (silently) for an empty id or an asset of
    // another kind, none with a notice for an id nothing is registered under.
    template <class TData>
    TData* GetData(const std::string& id) const {
        IData* data = Find(id);
        return data ? dynamic_cast<TData*>(data) : nullptr;
    }
    // As GetData; true whenever something is registered under the id, even of another kind.
    template <class TData>
    bool TryGetData(const std::string& id, TData*& data) const {
        IData* found = Find(id);
        data = found ? dynamic_cast<TData*>(found) : nullptr;
        return found != nullptr;
    }

    // The registration pass: ends at the first duplicate id or empty entry, with the error
    // naming it; what was registered before stays.
    void RefreshData();
    // ArgumentException when the id is taken.
    void RegisterData(IData* data);
    // Stores `value` in the item slot of that name ("GoldCoinItemData", "GemItemData"); any other
    // name changes nothing.
    void TrySetImplicitProperty(std::string_view propertyName, ItemData* value);

    std::span<const engine::Ref<ArenaLevelData>> ArenaLevelDatas() const { return _arenaLevelDatas; }
    std::span<const engine::Ref<ItemData>> ItemDatas() const { return _itemDatas; }
    std::span<const engine::Ref<UnitData>> UnitDatas() const { return _unitDatas; }
    std::span<const engine::Ref<PerkData>> PerkDatas() const { return _perkDatas; }
    std::span<const engine::Ref<AvatarPortraitData>> AvatarPortraitDatas() const {
        return _avatarPortraitDatas;
    }
    std::span<const DataModelReference<ArenaLevel>> TrainingLevels() const { return _trainingLevels; }
    const std::vector<IPerk*>& Perks() const { return _perks; }

    orvane::UIPoolableImage* PoolableImage() const { return _poolableImage.Get(); }
    engine::Sprite* AdIcon() const { return _adIcon.Get(); }
    std::span<const engine::Color> RarityColors() const { return _rarityColors; }
    std::span<const engine::Ref<engine::Sprite>> UnitCategoryIcons() const { return _unitCategoryIcons; }
    std::span<const engine::Ref<engine::Sprite>> UnitFactionIcons() const { return _unitFactionIcons; }
    // One card skin per faction, by the faction's value.
    std::span<const BattleCard::Skin> CardFactionSkins() const { return _cardFactionSkins; }
    std::span<const engine::Ref<engine::Sprite>> RankIcons() const { return _rankIcons; }
    engine::Shader* MobileDiffuseShader() const { return _mobileDiffuseShader.Get(); }
    engine::Material* UIColorMaterial() const { return _uiColorMaterial.Get(); }
    engine::Material* UIGrayscaleMaterial() const { return _uiGrayscaleMaterial.Get(); }
    engine::Material* SpriteMultiplyDoubleMaterial() const { return _spriteMultiplyDoubleMaterial.Get(); }
    UIErrorPopup* ErrorPopup() const { return _errorPopup.Get(); }
    const engine::AnimationCurve& ShieldDamageReduction() const { return _shieldDamageReduction; }

    ItemData* GoldCoinItemData() const { return _goldCoinItemData.Get(); }
    void SetGoldCoinItemData(ItemData* item);
    ItemData* GemItemData() const { return _gemItemData.Get(); }
    void SetGemItemData(ItemData* item);

protected:
    void OnAwake() override;

private:
    IData* Find(const std::string& id) const;

    std::vector<engine::Ref<ArenaLevelData>> _arenaLevelDatas;
    std::vector<engine::Ref<ItemData>> _itemDatas;
    std::vector<engine::Ref<UnitData>> _unitDatas;
    std::vector<engine::Ref<PerkData>> _perkDatas;
    std::vector<engine::Ref<AvatarPortraitData>> _avatarPortraitDatas;
    std::vector<DataModelReference<ArenaLevel>> _trainingLevels;
    engine::Ref<orvane::UIPoolableImage> _poolableImage;
    engine::Ref<engine::Sprite> _adIcon;
    std::vector<engine::Color> _rarityColors;
    std::vector<engine::Ref<engine::Sprite>> _unitCategoryIcons;
    std::vector<engine::Ref<engine::Sprite>> _unitFactionIcons;
    std::vector<BattleCard::Skin> _cardFactionSkins;
    std::vector<engine::Ref<engine::Sprite>> _rankIcons;
    engine::Ref<engine::Shader> _mobileDiffuseShader;
    engine::Ref<engine::Shader> _standardShader;
    engine::Ref<engine::Material> _uiColorMaterial;
    engine::Ref<engine::Material> _uiGrayscaleMaterial;
    engine::Ref<engine::Material> _spriteMultiplyDoubleMaterial;
    engine::Ref<UIErrorPopup> _errorPopup;
    engine::AnimationCurve _shieldDamageReduction;

    std::unordered_map<std::string, IData*> _dataTable;
    std::vector<IPerk*> _perks;
    engine::Ref<ItemData> _goldCoinItemData;
    engine::Ref<ItemData> _gemItemData;
};

} // namespace game

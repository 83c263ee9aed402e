/*
 * Fills the id lookup from the configured asset lists and answers searches in it. OnAwake runs the
 * registration pass, which walks the lists in a fixed order and sends each asset through
 * RegisterData. On the way it collects the perk instances and fills the two currency item slots by
 * asset name. Find is the shared search behind the typed getters in the header.
 */
#include "game/GameData/GameResources.h"

#include "engine/core/Codec.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "game/Battle/PerkData.h"
#include "game/Characters/UnitData.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/Items/ItemData.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"
#include "orvane/Pooling/Pool.h"
#include "orvane/UI/UIPoolableImage.h"

namespace game {

ENGINE_REGISTER_TYPE(GameResources)

namespace {

constexpr int PreloadedPoolableImages = 50;

// An empty entry is a configuration error that ends the pass, named by its list and place.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, std::size_t index, const char* listName) {
    T* data = list[index].Get();
    if (!data)
        throw engine::NullReferenceException(std::string("GameResources: ") + listName + "[" +
                                             std::to_string(index) + "] is empty");
    return data;
}

} // namespace

void GameResources::DeclareFields(engine::FieldSet<GameResources>& fields) {
    // The id lookup, the perk list and the two item slots are not declared here, as the
    // registration pass fills them.
    fields.Add("_arenaLevelDatas", &GameResources::_arenaLevelDatas)
        .Add("_itemDatas", &GameResources::_itemDatas)
        .Add("_unitDatas", &GameResources::_unitDatas)
        .Add("_perkDatas", &GameResources::_perkDatas)
        .Add("_avatarPortraitDatas", &GameResources::_avatarPortraitDatas)
        .Add("_trainingLevels", &GameResources::_trainingLevels)
        .Add("_poolableImage", &GameResources::_poolableImage)
        .Add("_adIcon", &GameResources::_adIcon)
        .Add("_rarityColors", &GameResources::_rarityColors)
        .Add("_unitCategoryIcons", &GameResources::_unitCategoryIcons)
        .Add("_unitFactionIcons", &GameResources::_unitFactionIcons)
        .Add("_cardFactionSkins", &GameResources::_cardFactionSkins)
        .Add("_rankIcons", &GameResources::_rankIcons)
        .Add("_mobileDiffuseShader", &GameResources::_mobileDiffuseShader)
        .Add("_standardShader", &GameResources::_standardShader)
        .Add("_uiColorMaterial", &GameResources::_uiColorMaterial)
        .Add("_uiGrayscaleMaterial", &GameResources::_uiGrayscaleMaterial)
        .Add("_spriteMultiplyDoubleMaterial", &GameResources::_spriteMultiplyDoubleMaterial)
        .Add("_errorPopup", &GameResources::_errorPopup)
        .Add("_shieldDamageReduction", &GameResources::_shieldDamageReduction);
}

void GameResources::OnAwake() {
    // Registration comes first, so an exception from it also skips the preload.
    RefreshData();
    if (_poolableImage)
        orvane::Pool::Instance()->Preload(_poolableImage.Get(), PreloadedPoolableImages, true);
}

IData* GameResources::Find(const std::string& id) const {
    // An empty id means that no asset was asked for, so it returns before the notice that an
    // unknown id produces.
    if (id.empty()) return nullptr;
    auto it = _dataTable.find(id);
    if (it != _dataTable.end()) return it->second;
    orvane::DebugUtils::Log("<color=orange>Data '" + id + "' not found.</color>", LogTag);
    return nullptr;
}

void GameResources::RefreshData() {
    // Both are emptied so that a repeated pass does not meet its own earlier entries as duplicates
    // or list perks twice.
    _dataTable.clear();
    _perks.clear();
    for (std::size_t i = 0; i < _arenaLevelDatas.size(); ++i)
        RegisterData(Entry(_arenaLevelDatas, i, "_arenaLevelDatas"));
    for (std::size_t i = 0; i < _itemDatas.size(); ++i) {
        ItemData* item = Entry(_itemDatas, i, "_itemDatas");
        // The slot is chosen by asset name: an item named "GoldCoin" gives "GoldCoinItemData" and
        // lands in the gold coin slot. Renaming that asset would leave the slot unfilled by this
        // pass.
        TrySetImplicitProperty(item->Name() + "ItemData", item);
        RegisterData(item);
    }
    for (std::size_t i = 0; i < _unitDatas.size(); ++i)
        RegisterData(Entry(_unitDatas, i, "_unitDatas"));
    for (std::size_t i = 0; i < _perkDatas.size(); ++i) {
        PerkData* perk = Entry(_perkDatas, i, "_perkDatas");
        // The perk is registered before its instances are collected, so its OnRegister hook has
        // already run when GetPerkInstances is called.
        RegisterData(perk);
        for (IPerk* instance : perk->GetPerkInstances())
            _perks.push_back(instance);
    }
    for (std::size_t i = 0; i < _avatarPortraitDatas.size(); ++i)
        RegisterData(Entry(_avatarPortraitDatas, i, "_avatarPortraitDatas"));
}

void GameResources::RegisterData(IData* data) {
    if (!data) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'data')");
    // The hook runs before the id is read, so an id that the hook influences is stored in its
    // final form. It has therefore also run for an asset that is then refused as a duplicate,
    // while the asset registered first keeps the id.
    data->OnRegister();
    const std::string id = data->Id();
    if (!_dataTable.try_emplace(id, data).second)
        throw engine::ArgumentException("An item with the same key has already been added. Key: " + id);
}

void GameResources::SetGoldCoinItemData(ItemData* item) {
    _goldCoinItemData = item;
}

void GameResources::SetGemItemData(ItemData* item) {
    _gemItemData = item;
}

void GameResources::TrySetImplicitProperty(std::string_view propertyName, ItemData* value) {
    if (propertyName == "GoldCoinItemData")
        _goldCoinItemData = value;
    else if (propertyName == "GemItemData")
        _gemItemData = value;
}

} // namespace game

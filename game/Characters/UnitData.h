#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/GameData/DataModelReference.h"
#include "game/GameData/ScriptableData.h"
#include "game/Player/CardUpgradeBonus.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace game {

class PassiveEffect;
class UnitCharacter;

// A unit type of the game, known by its id ("UNIT." + asset name unless overridden): its
// category and rarity, its stats at level 1, its passives, the chapter that unlocks it, the
// bonuses its card gains with levels and, per faction, a portrait and a figure template.
class UnitData : public ScriptableData {
    ENGINE_OBJECT(UnitData, ScriptableData)
public:
    enum class CategoryType { Infantry = 0, Ranged = 1, Cavalry = 2, Magic = 3 };
    enum class RarityType { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
    enum class FactionType { Neutral = 0, Outlaw = 1, Merchant = 2, Barbarian = 3, Royal = 4 };
    static constexpr int FactionCount = 5;
    static constexpr int ChapterStageCount = 4;
    static constexpr int FirstUpgradeBonusLevel = 3;
    static constexpr int UpgradeBonusLevelStep = 3;

    using ModelReference = DataModelReference<UnitCharacter>;

    UnitData() = default;
    ~UnitData() override;
    static void DeclareFields(engine::FieldSet<UnitData>& fields);

    static std::string GetIdFromName(const std::string& name) { return "UNIT." + name; }
    // Cards needed per upgrade, by rarity; nothing in the game reads it.
    static std::span<const int> RequiredCardToUpgrade(RarityType rarity);

    CategoryType Category() const { return _category; }
    RarityType Rarity() const { return _rarity; }
    int BaseHealth() const { return _baseHealth; }
    int BaseAttackPower() const { return _baseAttackPower; }
    std::span<const engine::Ref<PassiveEffect>> PassiveEffects() const { return _passiveEffects; }
    int UnlockedAtChapter() const { return _unlockAtChapter; }
    bool AlwaysHidden() const { return _alwaysHidden; }
    const std::string& Description() const { return _description; }
    std::span<const std::unique_ptr<CardUpgradeBonus>> UpgradeBonuses() const { return _upgradeBonuses; }
    std::span<const engine::Ref<engine::Sprite>> Portraits() const { return _portraits; }
    std::span<const ModelReference> ModelReferences() const { return _modelReferences; }

    // The level of a freshly unlocked card.
    int StartLevel() const { return 1; }
    // The number of the unlocking chapter's first stage: chapter x 4 - 3.
    int UnlockedAtLevelNumber() const;
    // The asset name in title words ("Heavy_Knight2" shows as "Heavy Knight 2"); not localised.
    std::string DisplayedName() const;

    // None when the unit has no look for the faction. ArgumentOutOfRangeException for a faction
    // beyond the lists.
    engine::Sprite* GetPortrait(FactionType faction) const;
    bool IsFactionAvailable(FactionType faction) const;
    // A figure of the faction from the pool, under `parent` (world position kept); its template
    // is loaded on first use. InvalidOperationException when the unit has no figure for the
    // faction.
    UnitCharacter* SpawnCharacter(FactionType faction, engine::Transform* parent);
    // Tops the pool's idle figures of every faction up to `count`.
    void Preload(int count);
    // The Neutral figure template.
    UnitCharacter* GetOriginalModel();

    // Gems to upgrade a card from `level` to `level` + 1: 15 x level + 35, whatever the rarity.
    int GetUpgradeGemCost(int level) const { return GetUpgradeGemCost(level, _rarity); }
    static int GetUpgradeGemCost(int level, RarityType rarity);
    // The bonuses in force at a card level. The object is shared by every unit: its contents
    // hold until the next call.
    const CardUpgradeBonus::Modifiers& GetUpgradeBonusModifiers(int level) const;
    static CardUpgradeBonus::Modifiers& CardUpgradeBonusModifiers();

    // Loads every figure template now, unless the unit is always hidden.
    void OnRegister() override;

protected:
    std::string GetIdFromNameInternal(const std::string& name) const override { return GetIdFromName(name); }

private:
    std::size_t FactionIndex(FactionType faction, std::size_t listSize) const;
    UnitCharacter* LoadModel(FactionType faction);

    CategoryType _category = CategoryType::Infantry;
    int _baseHealth = 100;
    int _baseAttackPower = 20;
    std::vector<engine::Ref<PassiveEffect>> _passiveEffects;
    int _unlockAtChapter = 0;
    bool _alwaysHidden = false;
    RarityType _rarity = RarityType::Common;
    std::vector<engine::Ref<engine::Sprite>> _portraits;
    std::vector<ModelReference> _modelReferences;
    std::string _description;
    std::vector<std::unique_ptr<CardUpgradeBonus>> _upgradeBonuses;
};

} // namespace game

template <>
struct engine::EnumNames<game::UnitData::CategoryType> {
    using C = game::UnitData::CategoryType;
    static constexpr std::array<std::pair<C, std::string_view>, 4> values{{
        {C::Infantry, "Infantry"},
        {C::Ranged, "Ranged"},
        {C::Cavalry, "Cavalry"},
        {C::Magic, "Magic"},
    }};
};

template <>
struct engine::EnumNames<game::UnitData::RarityType> {
    using R = game::UnitData::RarityType;
    static constexpr std::array<std::pair<R, std::string_view>, 4> values{{
        {R::Common, "Common"},
        {R::Rare, "Rare"},
        {R::Epic, "Epic"},
        {R::Legendary, "Legendary"},
    }};
};

template <>
struct engine::EnumNames<game::UnitData::FactionType> {
    using F = game::UnitData::FactionType;
    static constexpr std::array<std::pair<F, std::string_view>, 5> values{{
        {F::Neutral, "Neutral"},
        {F::Outlaw, "Outlaw"},
        {F::Merchant, "Merchant"},
        {F::Barbarian, "Barbarian"},
        {F::Royal, "Royal"},
    }};
};

/*
 * Turns a unit's stored fields into answers about unlocking, looks, upgrade costs and card
 * bonuses. Each lookup by faction goes through FactionIndex, which checks the enum value against
 * the length of the list in question, so portraits and models may differ in length. Figures come
 * from LoadModel and then the shared pool, with Preload and OnRegister as ways to do that work
 * early. Bonus modifiers are gathered in one object shared by all units, so a caller must finish
 * with a result before asking for the next.
 */
#include "game/Characters/UnitData.h"

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Sprite.h"
#include "game/Battle/PassiveEffect.h"
#include "game/Battle/UnitCharacter.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/Player/PassiveBonus.h"
#include "game/Player/StatBonus.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/Extenders/Int64Extender.h"
#include "orvane/Extenders/SingleExtender.h"
#include "orvane/Extenders/StringExtender.h"
#include "orvane/Pooling/Pool.h"

namespace game {

ENGINE_REGISTER_TYPE(UnitData)

namespace {

struct SharedModifiers final : engine::EngineModule {
    explicit SharedModifiers(engine::Engine&) {}
    CardUpgradeBonus::Modifiers modifiers;
};

// Each table's length is also its number of upgrade steps: 14 for Common, 12 for Rare, 10 for Epic
// and 8 for Legendary. The returned spans view these constants, so they stay valid after the call.
constexpr int CommonCards[] = {2, 4, 8, 12, 16, 20, 25, 30, 35, 40, 50, 60, 80, 100};
constexpr int RareCards[] = {2, 4, 8, 12, 16, 20, 25, 30, 35, 40, 50, 60};
constexpr int EpicCards[] = {2, 4, 6, 8, 10, 12, 15, 18, 22, 26};
constexpr int LegendaryCards[] = {2, 4, 6, 8, 10, 12, 15, 18};

const char* FactionName(UnitData::FactionType faction) {
    // The names come from string literals, so data() is null-terminated and can be returned as a C
    // string. A value without a name gives "?", which keeps the error text in SpawnCharacter
    // printable.
    for (const auto& [value, name] : engine::EnumNames<UnitData::FactionType>::values)
        if (value == faction) return name.data();
    return "?";
}

} // namespace

UnitData::~UnitData() = default;

void UnitData::DeclareFields(engine::FieldSet<UnitData>& fields) {
    fields.Add("_category", &UnitData::_category)
        .Add("_baseHealth", &UnitData::_baseHealth)
        .Add("_baseAttackPower", &UnitData::_baseAttackPower)
        .Add("_passiveEffects", &UnitData::_passiveEffects)
        .Add("_unlockAtChapter", &UnitData::_unlockAtChapter)
        .Add("_alwaysHidden", &UnitData::_alwaysHidden)
        .Add("_rarity", &UnitData::_rarity)
        .Add("_portraits", &UnitData::_portraits)
        .Add("_modelReferences", &UnitData::_modelReferences)
        .Add("_description", &UnitData::_description)
        .Add("_upgradeBonuses", &UnitData::_upgradeBonuses);
}

std::span<const int> UnitData::RequiredCardToUpgrade(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return CommonCards;
    case RarityType::Rare:
        return RareCards;
    case RarityType::Epic:
        return EpicCards;
    case RarityType::Legendary:
        return LegendaryCards;
    }
    throw engine::ArgumentOutOfRangeException("rarity");
}

int UnitData::UnlockedAtLevelNumber() const {
    // Chapter 1 gives 4 - 3 = 1 and chapter 3 gives 12 - 3 = 9; the field's default of 0 gives -3.
    // The arithmetic is done in 64 bits so that a huge chapter saturates instead of overflowing.
    return orvane::Int64Extender::ToIntSaturated(
        static_cast<long long>(_unlockAtChapter) * ChapterStageCount - (ChapterStageCount - 1));
}

std::string UnitData::DisplayedName() const {
    return orvane::StringExtender::ToTitle(Name());
}

std::size_t UnitData::FactionIndex(FactionType faction, std::size_t listSize) const {
    const int index = static_cast<int>(faction);
    // A list of three entries accepts indices 0 to 2, so Barbarian (3) throws even though it is a
    // valid enum value.
    if (index < 0 || std::size_t(index) >= listSize)
        throw engine::ArgumentOutOfRangeException(
            "faction", "Unit '" + Name() + "' lists nothing for faction " + std::to_string(index) + ".");
    return std::size_t(index);
}

engine::Sprite* UnitData::GetPortrait(FactionType faction) const {
    return _portraits[FactionIndex(faction, _portraits.size())].Get();
}

bool UnitData::IsFactionAvailable(FactionType faction) const {
    // Availability is judged by the portrait alone; the model list is not consulted.
    return GetPortrait(faction) != nullptr;
}

UnitCharacter* UnitData::LoadModel(FactionType faction) {
    ModelReference& reference = _modelReferences[FactionIndex(faction, _modelReferences.size())];
    // An entry without a valid key yields null, while a faction past the end of the list has
    // already thrown in FactionIndex.
    return reference.RuntimeKeyIsValid() ? reference.GetAsset() : nullptr;
}

UnitCharacter* UnitData::SpawnCharacter(FactionType faction, engine::Transform* parent) {
    UnitCharacter* model = LoadModel(faction);
    if (!model)
        throw engine::InvalidOperationException("Unit '" + Name() + "' has no figure for the faction " +
                                                FactionName(faction) + ".");
    return orvane::Pool::Instance()->Spawn(model, parent, true);
}

void UnitData::Preload(int count) {
    // Walking the list itself, not the faction values, means a short list cannot throw here, and
    // entries without a figure are skipped.
    for (ModelReference& reference : _modelReferences)
        if (reference.RuntimeKeyIsValid())
            if (UnitCharacter* model = reference.GetAsset())
                orvane::Pool::Instance()->Preload(model, count, true, count);
}

UnitCharacter* UnitData::GetOriginalModel() {
    return LoadModel(FactionType::Neutral);
}

int UnitData::GetUpgradeGemCost(int level, RarityType) {
    // Level 3 takes the gem reward of arena level 5, halves it and rounds the half to the nearest
    // multiple of 5. The 2LL widens the product before it is saturated back to int.
    const int reward =
        ArenaLevelData::GetRewardedGemsCount(orvane::Int64Extender::ToIntSaturated(2LL * level - 1));
    const int half = orvane::SingleExtender::RoundToIntSaturated(float(reward) * 0.5f);
    return orvane::Int32Extender::RoundToNearest(half, 5);
}

CardUpgradeBonus::Modifiers& UnitData::CardUpgradeBonusModifiers() {
    return engine::Engine::Current().Module<SharedModifiers>().modifiers;
}

const CardUpgradeBonus::Modifiers& UnitData::GetUpgradeBonusModifiers(int level) const {
    CardUpgradeBonus::Modifiers& modifiers = CardUpgradeBonusModifiers();
    // The object still holds what the previous call left, possibly for another unit, so it must be
    // emptied before filling.
    modifiers.Clear();
    int unlockLevel = FirstUpgradeBonusLevel;
    for (const auto& bonus : _upgradeBonuses) {
        if (bonus) bonus->FillModifiers(modifiers, level, unlockLevel);
        // The step is taken for an empty slot too, so a bonus keeps the level its position gives
        // it: slots 0, 1 and 2 stand for levels 3, 6 and 9.
        unlockLevel += UpgradeBonusLevelStep;
    }
    return modifiers;
}

void UnitData::OnRegister() {
    if (_alwaysHidden) return;
    // The returned templates are ignored; the calls are made for the loading they cause.
    for (ModelReference& reference : _modelReferences)
        if (reference.RuntimeKeyIsValid()) reference.GetAsset();
}

} // namespace game

#include "game/Battle/BattleCard.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/PlayerResources.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Camera/GameCameraUtils.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/MetaCard.h"

namespace game {

ENGINE_REGISTER_TYPE(BattleCard)

namespace {
constexpr float BonusSeconds = 0.5f;
constexpr float ShakeSeconds = 0.25f;
constexpr float OutlawCoinChance = 0.2f;
constexpr float OutlawMultiplierChance = 0.33f;
constexpr int OutlawCoins = 20;
constexpr int MerchantCoins = 5;
constexpr float OutlawXMultiplier = 0.5f;
constexpr float BarbarianMultiplier = 2.f;
constexpr int RoyalShield = 2;

std::string_view FactionName(UnitData::FactionType faction) {
    for (const auto& [value, name] : engine::EnumNames<UnitData::FactionType>::values)
        if (value == faction) return name;
    return "?";
}
} // namespace

BattleCard::BattleCard() = default;
BattleCard::~BattleCard() = default;

void BattleCard::DeclareFields(engine::FieldSet<BattleCard>&) {}

UnitData::CategoryType BattleCard::Category() const {
    return _metaCard->Data()->Category();
}

int BattleCard::AttackPower() const {
    return _metaCard ? _metaCard->AttackPower() * _power : 0;
}

std::string BattleCard::ToString() const {
    const std::string unit = _metaCard && _metaCard->Data() ? _metaCard->Data()->Name() : std::string();
    return unit + "_" + std::to_string(_power) + "_" + std::string(FactionName(_faction));
}

void BattleCard::Set(IUnitMetaCard* metaCard, int power, UnitData::FactionType faction) {
    if (metaCard != _ownMetaCard.get()) _ownMetaCard.reset();
    _metaCard = metaCard;
    _power = power;
    _faction = faction;
    sceneObject()->SetActive(true);
}

void BattleCard::Set(std::unique_ptr<game::MetaCard> metaCard, int power, UnitData::FactionType faction) {
    IUnitMetaCard* card = metaCard.get();
    _ownMetaCard = std::move(metaCard);
    Set(card, power, faction);
}

void BattleCard::CopyContentFrom(const BattleCard& other) {
    Set(other._metaCard, other._power, other._faction);
}

game::UnitCharacter* BattleCard::GetOrSpawnUnit() {
    if (!_unitCharacter) {
        UnitData* data = _metaCard->Data();
        game::UnitCharacter* figure = data->SpawnCharacter(_faction, transform()->Parent());
        const float back = data->Category() == UnitData::CategoryType::Cavalry ? 0.5f : 0.35f;
        figure->transform()->SetPosition(transform()->Position() - engine::Vector3(0, 0, back));
        _unitCharacter = figure;
    }
    return _unitCharacter.Get();
}

void BattleCard::UnspawnUnit() {
    if (game::UnitCharacter* figure = _unitCharacter.Get()) figure->Unspawn();
    _unitCharacter = nullptr;
}

engine::Routine BattleCard::OnAttackSequencerAdd(AttackSequencer* attackSequence) {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    const engine::Vector2 position = GameCameraUtils::WorldToScreenPosition(transform()->Position());
    switch (_faction) {
    case UnitData::FactionType::Neutral:
        co_return;
    case UnitData::FactionType::Outlaw:
        if (engine::Random::Value() < OutlawCoinChance) {
            co_yield engine::Routines::WaitForSeconds(ShakeSeconds);
            if (level)
                level->GetPlayerResources().SpawnCollectResourcePoints(
                    PlayerResources::ResourcePointType::Coin, position, OutlawCoins, 0, 0);
            co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        }
        if (engine::Random::Value() < OutlawMultiplierChance) {
            co_yield engine::Routines::WaitForSeconds(ShakeSeconds);
            attackSequence->SetXMultiplierValue(attackSequence->XMultiplierValue() + OutlawXMultiplier);
            co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        }
        co_return;
    case UnitData::FactionType::Merchant:
        co_yield engine::Routines::WaitForSeconds(ShakeSeconds);
        if (level)
            level->GetPlayerResources().SpawnCollectResourcePoints(PlayerResources::ResourcePointType::Coin,
                                                                   position, MerchantCoins, 0, 0);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    case UnitData::FactionType::Barbarian:
        co_yield engine::Routines::WaitForSeconds(ShakeSeconds);
        attackSequence->SetMultiplierValue(attackSequence->MultiplierValue() + BarbarianMultiplier);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    case UnitData::FactionType::Royal:
        co_yield engine::Routines::WaitForSeconds(ShakeSeconds);
        if (level)
            if (PlayerBoard* board = level->GetPlayerBoard()) board->AddShield(RoyalShield, position);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    }
}

void BattleCard::OnDisable() {
    _expandedRaycastTarget = false;
}

} // namespace game

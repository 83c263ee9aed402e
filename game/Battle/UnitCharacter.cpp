#include "game/Battle/UnitCharacter.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerResources.h"
#include "game/Camera/GameCameraUtils.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataNotFoundException.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/MetaCard.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(UnitCharacter)

namespace {
constexpr int MinCoinDrop = 10;
constexpr int MaxCoinDrop = 20;
constexpr float CoinDropRadius = 50.f;
constexpr float CoinDropAngle = 180.f;
} // namespace

UnitCharacter::UnitCharacter() = default;
UnitCharacter::~UnitCharacter() = default;

void UnitCharacter::Awake() {
    std::string name = sceneObject()->Name();
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    sceneObject()->SetName(name);
}

void UnitCharacter::OnEnable() {
    // A figure of an unknown unit fails here, on its first spawn, as it would on any read.
    _health = MaxHealth();
}

void UnitCharacter::OnDisable() {
    _scaleFactor = 1.f;
    _isEnemy = false;
}

IUnitMetaCard* UnitCharacter::MetaCard() {
    if (_metaCard) return _metaCard;
    const std::string& name = sceneObject()->Name();
    const std::string id = UnitData::GetIdFromName(name.substr(0, name.find('_')));
    UnitData* data =
        GameResources::HasInstance() ? GameResources::Instance()->GetData<UnitData>(id) : nullptr;
    if (!data)
        throw DataNotFoundException("UnitCharacter '" + name + "' with ID '" + id +
                                    "' not found in GameResources.");
    _ownMetaCard = std::make_unique<game::MetaCard>(data);
    _metaCard = _ownMetaCard.get();
    return _metaCard;
}

int UnitCharacter::MaxHealth() {
    return engine::Mathf::RoundToInt(float(MetaCard()->Health()) * _scaleFactor);
}

void UnitCharacter::SetHealth(int value) {
    _health = std::clamp(value, 0, std::max(MaxHealth(), 0));
}

void UnitCharacter::InitializeEnemy(float scaleFactor) {
    _scaleFactor = scaleFactor;
    _isEnemy = true;
    SetHealth(MaxHealth());
}

void UnitCharacter::ApplyDamage(int value, float) {
    SetHealth(_health - value);
    if (_health > 0 || !_isEnemy) return;
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    const int coins = engine::Random::Range(MinCoinDrop, MaxCoinDrop + 1);
    if (level)
        level->GetPlayerResources().SpawnCollectResourcePoints(
            PlayerResources::ResourcePointType::Coin,
            GameCameraUtils::WorldToScreenPosition(transform()->Position()), coins, CoinDropRadius,
            CoinDropAngle);
    // The figure stands under the board that spawned it.
    if (EnemyBoard* board = sceneObject()->GetComponentInParent<EnemyBoard>())
        board->UnregisterCharacter(this);
}

} // namespace game

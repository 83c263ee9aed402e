/*
 * Takes a unit figure through its pooled life: Awake prepares the object once, OnEnable refills
 * its health on each spawn, and OnDisable clears the enemy state before the next use.
 * InitializeEnemy turns a spawned figure into an enemy until it is next disabled. Health changes
 * after the spawn go through SetHealth, whose upper limit comes from the meta card and the scale
 * factor.
 */
#include "game/Battle/UnitCharacter.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Routines.h"
#include "game/Battle/ActorFX.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerResources.h"
#include "game/Camera/GameCameraUtils.h"
#include "game/Characters/UnitData.h"
#include "game/Characters/UnitDataCategoryExtender.h"
#include "game/FX/HitFX.h"
#include "game/FX/HitValueFX.h"
#include "game/GameData/DataNotFoundException.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/MetaCard.h"
#include "game/UI/UIHealthBar.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Pooling/Pool.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(UnitCharacter)
ENGINE_REGISTER_TYPE(CavalryModelYFix)

namespace {
constexpr int MinCoinDrop = 10;
constexpr int MaxCoinDrop = 20;
constexpr float CoinDropRadius = 50.f;
constexpr float CoinDropAngle = 180.f;
constexpr float IdleFade = 0.15f;
constexpr int PreloadedHitFX = 5;
} // namespace

UnitCharacter::UnitCharacter() = default;
UnitCharacter::~UnitCharacter() = default;

void UnitCharacter::DeclareFields(engine::FieldSet<UnitCharacter>& fields) {
    fields.Add("_actorFX", &UnitCharacter::_actorFX)
        .Add("_uiHealthBar", &UnitCharacter::_uiHealthBar)
        .Add("_hitFXOriginal", &UnitCharacter::_hitFXOriginal)
        .Add("_hitValueFX", &UnitCharacter::_hitValueFX);
}

void UnitCharacter::Awake() {
    _audioSourcePlus = sceneObject()->GetComponent<orvane::AudioSourcePlus>();
    std::string name = sceneObject()->Name();
    // MetaCard derives the unit id from this name, so the suffix has to go before OnEnable first
    // reads the maximum health. Without this, "Archer(Clone)" would be looked up with the suffix
    // still in it. The loop also handles a clone of a clone, which carries the seven characters
    // twice.
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    sceneObject()->SetName(name);
    if (UIHealthBar* bar = _uiHealthBar.Get()) bar->sceneObject()->SetActive(false);
    if (HitFX* hit = _hitFXOriginal.Get())
        orvane::Pool::Instance()->Preload(hit, PreloadedHitFX, false, PreloadedHitFX);
}

void UnitCharacter::OnEnable() {
    if (ActorFX* fx = _actorFX.Get()) fx->SetFlip(false);
    // A figure of an unknown unit fails here, on its first spawn, as it would on any read.
    _health = MaxHealth();
}

void UnitCharacter::OnDisable() {
    // Back to 1 so that OnEnable fills the next user's health from the plain card value, not from
    // the last enemy's scale.
    _scaleFactor = 1.f;
    _isEnemy = false;
    if (UIHealthBar* bar = _uiHealthBar.Get()) bar->sceneObject()->SetActive(false);
}

IUnitMetaCard* UnitCharacter::MetaCard() {
    // A card set from outside or built earlier is returned at once, so the lookup by name is
    // skipped. The pointer does not own a card given through SetMetaCard; such a card must stay
    // alive as long as this figure may read it.
    if (_metaCard) return _metaCard;
    const std::string& name = sceneObject()->Name();
    // "Archer_Red" yields "Archer". Without an underscore, find returns npos and substr takes the
    // whole name.
    const std::string id = UnitData::GetIdFromName(name.substr(0, name.find('_')));
    // With no GameResources the data stays null and ends in the same exception as an id that has
    // no definition.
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
    // A card with 25 health at a factor of 1.5 gives 37.5, rounded to 38; one with 85 at 0.5 gives
    // 42.5, rounded to 42. Changing the factor alone does not touch the current health.
    return engine::Mathf::RoundToInt(float(MetaCard()->Health()) * _scaleFactor);
}

void UnitCharacter::SetHealth(int value) {
    // The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its
    // bounds are reversed. With a maximum of 100, 130 becomes 100 and -5 becomes 0.
    _health = std::clamp(value, 0, std::max(MaxHealth(), 0));
    if (_isEnemy)
        if (UIHealthBar* bar = _uiHealthBar.Get()) bar->SetHealthValue(_health, MaxHealth());
}

void UnitCharacter::InitializeEnemy(float scaleFactor) {
    _scaleFactor = scaleFactor;
    _isEnemy = true;
    // The scale factor and enemy flag must be set first: MaxHealth reads the factor, so a
    // 100-health card at 1.5 starts with 150 and not 100.
    SetHealth(MaxHealth());
    if (UIHealthBar* bar = _uiHealthBar.Get()) {
        bar->sceneObject()->SetActive(true);
        bar->Set(_health, MaxHealth(), MetaCard()->Data()->Category());
    }
    if (ActorFX* fx = _actorFX.Get()) fx->PlayIdle(IdleFade);
}

void UnitCharacter::ShowDamageModifier(BattleCard* battleCard) {
    // Starting from None means that a null card, a Magic card or an unrelated category also clears
    // a glow left by an earlier call.
    UIHealthBar::GlowType glow = UIHealthBar::GlowType::None;
    if (battleCard && battleCard->MetaCard() && battleCard->Category() != UnitData::CategoryType::Magic) {
        const auto [weak, strong] = UnitDataCategoryExtender::GetWeakAndStrong(battleCard->Category());
        const UnitData::CategoryType own = MetaCard()->Data()->Category();
        if (own == weak)
            glow = UIHealthBar::GlowType::Weak;
        else if (own == strong)
            glow = UIHealthBar::GlowType::Strong;
    }
    if (UIHealthBar* bar = _uiHealthBar.Get()) bar->SetGlow(glow);
}

void UnitCharacter::ApplyDamage(int value, float damageModifier) {
    // Health falls before the feedback plays, since PlayHit is told whether this hit killed. With
    // 30 health and a hit of 50, the clamp leaves exactly 0, while the number shown is still the
    // full 50.
    SetHealth(_health - value);
    engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
    if (ActorFX* fx = _actorFX.Get()) fx->PlayHit(_health == 0);
    // Both comparisons are strict, so a modifier equal to either threshold shows a normal number;
    // 1.2 is strong and 0.8 is weak.
    if (HitValueFX* number = _hitValueFX.Get())
        number->Play(value, damageModifier > StrongModifier ? HitValueFX::Type::Strong
                            : damageModifier < WeakModifier ? HitValueFX::Type::Weak
                                                            : HitValueFX::Type::Normal);
    if (_health > 0 || !_isEnemy) return;
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    // The plus one makes the largest drop reachable, as the integer range leaves out its upper
    // end.
    const int coins = engine::Random::Range(MinCoinDrop, MaxCoinDrop + 1);
    // Without a current arena level no coins appear, but the figure still leaves its board below.
    if (level)
        level->GetPlayerResources().SpawnCollectResourcePoints(
            PlayerResources::ResourcePointType::Coin,
            GameCameraUtils::WorldToScreenPosition(transform()->Position()), coins, CoinDropRadius,
            CoinDropAngle);
    // The figure stands under the board that spawned it.
    if (EnemyBoard* board = sceneObject()->GetComponentInParent<EnemyBoard>())
        board->UnregisterCharacter(this);
}

void UnitCharacter::PlayAttackSFX(float delay) {
    if (delay <= 0.f) {
        if (orvane::AudioSourcePlus* audio = _audioSourcePlus.Get()) audio->PlayRandomized();
        return;
    }
    StartRoutine(PlayAttackSFXLater(delay));
}

engine::Routine UnitCharacter::PlayAttackSFXLater(float delay) {
    co_yield engine::Routines::WaitForSeconds(delay);
    // The reference is read again after the wait, because the audio source may have been destroyed
    // in the meantime.
    if (orvane::AudioSourcePlus* audio = _audioSourcePlus.Get()) audio->PlayRandomized();
}

void UnitCharacter::PlayHitFX(engine::Transform* target) {
    HitFX::Spawn(_hitFXOriginal.Get(), target);
}

// Awake runs once per object, so the offset is not added again when a pooled model is reused. A
// model with fewer than two children keeps its pose and still loses this component.
void CavalryModelYFix::Awake() {
    engine::Transform* t = transform();
    if (t->ChildCount() >= 2) {
        engine::Transform* rider = t->GetChild(1);
        rider->SetLocalPosition(rider->LocalPosition() - engine::Vector3(0, Drop, 0));
    }
    engine::Object::Destroy(this);
}

} // namespace game

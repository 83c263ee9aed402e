/*
 * Drives a battle card: its look, the figure it puts on the field, its perks, its faction bonus
 * and its motion. Set stores unit, power and faction, and Refresh turns them into sprites, colours
 * and texts; power and faction changes end in that same path, at once or after a shake. When the
 * card joins the attack, its faction pays into the sequencer's multipliers, the player's coins or
 * the board's shield. Impulse and tilt move just the inner content, through late-update routines
 * that use the card's own transform or the stored tilt as the goal, and disabling the card stops
 * them and recentres the content.
 */
#include "game/Battle/BattleCard.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routines.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Battle/ActorFX.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/PlayerResources.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Camera/GameCameraUtils.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/MetaCard.h"
#include "orvane/Extenders/Int32Extender.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(BattleCard)

namespace {
constexpr float BonusSeconds = 0.5f;
constexpr float BonusShakeSeconds = 0.3f;
// Shorter than the shake itself, so the bonus lands while the last 0.05 s of the shake still
// plays.
constexpr float BonusShakeWaitSeconds = 0.25f;
constexpr float OutlawCoinChance = 0.2f;
constexpr float OutlawMultiplierChance = 0.33f;
constexpr int OutlawCoins = 20;
constexpr int MerchantCoins = 5;
constexpr float OutlawXMultiplier = 0.5f;
constexpr float BarbarianMultiplier = 2.f;
constexpr int RoyalShield = 2;
constexpr float PortraitFadeOutSeconds = 0.15f;
constexpr float PortraitFadeInSeconds = 0.5f;
constexpr float FigureGrowSeconds = 0.1f;
constexpr float CavalryBehind = 0.5f;
constexpr float OtherBehind = 0.35f;
constexpr float CavalryStartScale = 0.5f;
constexpr float OtherStartScale = 0.8f;
constexpr float PunchSeconds = 1.f;
constexpr float ImpulseSeconds = 1.f;
constexpr float ImpulseSmoothTime = 0.2f;
constexpr float ImpulseMaxSpeed = 100.f;
constexpr float TiltSharpness = 5.f;
constexpr float TiltReachedDot = 0.9999f;

std::string_view FactionName(UnitData::FactionType faction) {
    for (const auto& [value, name] : engine::EnumNames<UnitData::FactionType>::values)
        if (value == faction) return name;
    return "?";
}

// Null for an index outside the list, such as -1 or the list's own size. The sign is tested first
// because a negative int cast to size_t becomes huge.
template <class T>
const T* At(std::span<const T> list, int index) {
    return index >= 0 && std::size_t(index) < list.size() ? &list[std::size_t(index)] : nullptr;
}

// This helper and the two after it skip null, so a card with some graphics unassigned can still
// refresh and fade the rest.
void SetSprite(engine::Image* image, engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void Tint(engine::Graphic* graphic, const engine::Color& color) {
    if (graphic) graphic->SetColor(color);
}

void KillTweens(engine::Graphic* graphic) {
    if (graphic) engine::Tweens::Kill(static_cast<const engine::Graphic*>(graphic));
}

} // namespace

void BattleCard::Skin::DeclareFields(engine::FieldSet<Skin>& fields) {
    fields.Add("Background", &Skin::Background).Add("Color", &Skin::Color);
}

BattleCard::BattleCard() = default;
BattleCard::~BattleCard() = default;

void BattleCard::DeclareFields(engine::FieldSet<BattleCard>& fields) {
    fields.Add("_contentTransform", &BattleCard::_contentTransform)
        .Add("_categoryImage01", &BattleCard::_categoryImage01)
        .Add("_categoryImage02", &BattleCard::_categoryImage02)
        .Add("_portraitImage", &BattleCard::_portraitImage)
        .Add("_powerText", &BattleCard::_powerText)
        .Add("_factionImage", &BattleCard::_factionImage)
        .Add("_circleOutlineImage01", &BattleCard::_circleOutlineImage01)
        .Add("_circleOutlineImage02", &BattleCard::_circleOutlineImage02)
        .Add("_backgroundImage", &BattleCard::_backgroundImage)
        .Add("_glowImage", &BattleCard::_glowImage)
        .Add("_expandedRaycastTarget", &BattleCard::_expandedRaycastTarget)
        .Add("_upgradeMarkText", &BattleCard::_upgradeMarkText);
}

void BattleCard::Awake() {
    _graphicRaycaster = sceneObject()->GetComponent<engine::GraphicRaycaster>();
}

// Call it once a unit with data is set; AttackPower and ToString, by contrast, also work on an
// empty card.
UnitData::CategoryType BattleCard::Category() const {
    return _metaCard->Data()->Category();
}

// When there is a raycaster, its enabled flag is the answer, so a change made directly on it shows
// here. The stored flag serves a card that has none.
bool BattleCard::Interactable() const {
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) return raycaster->Enabled();
    return _interactable;
}

void BattleCard::SetInteractable(bool value) {
    _interactable = value;
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(value);
}

bool BattleCard::ExpandedRaycastTarget() const {
    engine::SceneObject* area = _expandedRaycastTarget.Get();
    return area && area->ActiveSelf();
}

void BattleCard::SetExpandedRaycastTarget(bool value) {
    if (engine::SceneObject* area = _expandedRaycastTarget.Get()) area->SetActive(value);
}

int BattleCard::AttackPower() const {
    // Power multiplies the unit's attack: 30 at power 3 gives 90. A card with no unit counts as 0.
    return _metaCard ? _metaCard->AttackPower() * _power : 0;
}

std::string BattleCard::ToString() const {
    const std::string unit = _metaCard && _metaCard->Data() ? _metaCard->Data()->Name() : std::string();
    return unit + "_" + std::to_string(_power) + "_" + std::string(FactionName(_faction));
}

void BattleCard::Set(IUnitMetaCard* metaCard, int power, UnitData::FactionType faction) {
    // Frees a card owned from an earlier Set, unless it is the one being set again, as happens
    // when the owning overload or a perk change calls this.
    if (metaCard != _ownMetaCard.get()) _ownMetaCard.reset();
    _metaCard = metaCard;
    _power = power;
    _faction = faction;
    Refresh();
    sceneObject()->SetActive(true);
}

void BattleCard::Set(std::unique_ptr<game::MetaCard> metaCard, int power, UnitData::FactionType faction) {
    // The raw pointer is taken before the move empties the unique_ptr. Ownership is stored first,
    // so the other overload sees a matching pointer and keeps the card alive.
    IUnitMetaCard* card = metaCard.get();
    _ownMetaCard = std::move(metaCard);
    Set(card, power, faction);
}

// Copies the pointer without ownership, so if the other card owns its meta card, this copy is
// valid only while that one keeps it.
void BattleCard::CopyContentFrom(const BattleCard& other) {
    Set(other._metaCard, other._power, other._faction);
}

// Each part is updated where its source exists: without shared resources the portrait, power and
// mark still change, and without unit data the category icons and portrait stay as they were.
void BattleCard::Refresh() {
    UnitData* data = _metaCard ? _metaCard->Data() : nullptr;
    if (GameResources::HasInstance()) {
        GameResources* resources = GameResources::Instance();
        if (data) {
            const auto* icon = At(resources->UnitCategoryIcons(), int(data->Category()));
            SetSprite(_categoryImage01.Get(), icon ? icon->Get() : nullptr);
            SetSprite(_categoryImage02.Get(), icon ? icon->Get() : nullptr);
        }
        const auto* factionIcon = At(resources->UnitFactionIcons(), int(_faction));
        SetSprite(_factionImage.Get(), factionIcon ? factionIcon->Get() : nullptr);
        // A faction with no skin entry leaves the background and tints of the previous faction in
        // place.
        if (const Skin* skin = At(resources->CardFactionSkins(), int(_faction))) {
            SetSprite(_backgroundImage.Get(), skin->Background.Get());
            for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(_categoryImage01.Get()),
                                             static_cast<engine::Graphic*>(_categoryImage02.Get()),
                                             static_cast<engine::Graphic*>(_powerText.Get()),
                                             static_cast<engine::Graphic*>(_factionImage.Get()),
                                             static_cast<engine::Graphic*>(_circleOutlineImage01.Get()),
                                             static_cast<engine::Graphic*>(_circleOutlineImage02.Get())})
                Tint(graphic, skin->Color);
            engine::Color mark = skin->Color;
            mark.a = UpgradeMarkAlpha;
            Tint(_upgradeMarkText.Get(), mark);
        }
    }
    if (data) SetSprite(_portraitImage.Get(), data->GetPortrait(_faction));
    if (_powerText) _powerText->SetText(std::to_string(_power));
    if (engine::Label* mark = _upgradeMarkText.Get()) {
        // The mark shows from power 2 up; a card at power 1 hides it.
        mark->sceneObject()->SetActive(_power > 1);
        mark->SetText(orvane::Int32Extender::ToRomanString(_power));
    }
}

void BattleCard::SetGlow(GlowType glowType) {
    // Asking again for the current glow must not restart its fade.
    if (glowType == _glowType) return;
    _glowType = glowType;
    engine::Image* glow = _glowImage.Get();
    if (!glow) return;
    // A fade still running would write the same colour as the new one, so it is stopped first.
    KillTweens(glow);
    if (glowType == GlowType::None) {
        engine::DOFade(glow, 0.f, GlowSeconds);
        return;
    }
    const engine::Color color = glowType == GlowType::Selected ? SelectedGlowColor : DiscardedGlowColor;
    // Starts from the target colour at zero alpha, so just the opacity grows. Going from selected
    // to discarded therefore drops to clear first rather than blending the two colours.
    engine::Color clear = color;
    clear.a = 0.f;
    glow->SetColor(clear);
    engine::DOColor(glow, color, GlowSeconds);
}

// Spawns the figure on the first call and returns the same one until UnspawnUnit. The figure
// becomes a sibling of the card, not its child, so the card's shakes and scaling do not carry over
// to it.
game::UnitCharacter* BattleCard::GetOrSpawnUnit() {
    if (!_unitCharacter) {
        if (_portraitImage) {
            KillTweens(_portraitImage.Get());
            engine::DOFade(_portraitImage.Get(), 0.f, PortraitFadeOutSeconds);
        }
        UnitData* data = _metaCard->Data();
        game::UnitCharacter* figure = data->SpawnCharacter(_faction, transform()->Parent());
        const bool cavalry = data->Category() == UnitData::CategoryType::Cavalry;
        engine::Transform* t = figure->transform();
        t->SetPosition(transform()->Position() -
                       engine::Vector3(0, 0, cavalry ? CavalryBehind : OtherBehind));
        if (ActorFX* fx = figure->GetActorFX()) fx->SetUILayer(true);
        // The figure's own scale must be read before it is shrunk, because the tween grows back to
        // it. The link ties that tween to the figure's object.
        const engine::Vector3 scale = t->LocalScale();
        t->SetLocalScale(engine::Vector3::One() * (cavalry ? CavalryStartScale : OtherStartScale));
        engine::DOScale(t, scale, FigureGrowSeconds).SetLink(figure->sceneObject());
        _unitCharacter = figure;
    }
    return _unitCharacter.Get();
}

void BattleCard::UnspawnUnit() {
    game::UnitCharacter* figure = _unitCharacter.Get();
    if (!figure) return;
    // The grow tween would otherwise write a scale into the pooled copy.
    engine::Tweens::Complete(figure->transform());
    figure->Unspawn();
    if (_portraitImage) {
        // The fade-out begun at spawning may still be running and would compete with the fade back
        // in.
        KillTweens(_portraitImage.Get());
        engine::DOFade(_portraitImage.Get(), 1.f, PortraitFadeInSeconds);
    }
    _unitCharacter = nullptr;
}

void BattleCard::ApplyInstant(int power, UnitData::FactionType faction) {
    // Set activates the object, so a card that was inactive is switched off again after the
    // change.
    const bool active = sceneObject()->ActiveSelf();
    Set(_metaCard, power, faction);
    if (!active) sceneObject()->SetActive(false);
}

// False means the card is at its maximum and nothing has changed.
bool BattleCard::TryPowerUp(bool isInstant) {
    if (_power >= MaxPower) return false;
    if (isInstant) {
        ApplyInstant(_power + 1, _faction);
    } else {
        // The power counts at once, for AttackPower and for further calls, while the look follows
        // when the routine's shake is over.
        ++_power;
        StartRoutine(PerkChangeRoutine());
    }
    return true;
}

bool BattleCard::TryChangeFaction(UnitData::FactionType faction, bool isInstant) {
    if (faction == _faction) return false;
    if (isInstant) {
        ApplyInstant(_power, faction);
    } else {
        _faction = faction;
        StartRoutine(PerkChangeRoutine());
    }
    return true;
}

engine::Routine BattleCard::PerkChangeRoutine() {
    engine::DOShakeRotation(transform(), PerkShakeSeconds, engine::Vector3(0, 0, 10), 7, 0.01f, false,
                            engine::ShakeRandomnessMode::Harmonic)
        .SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(PerkShakeSeconds);
    // Reads the fields after the wait, so a second perk gained during the shake is shown as well.
    // Until here the card still displays its old power and faction.
    Set(_metaCard, _power, _faction);
    engine::DOPunchScale(transform(), engine::Vector3::One() * 0.1f, PunchSeconds, 6, 1.f)
        .SetLink(sceneObject());
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
}

engine::Routine BattleCard::BonusShake() {
    engine::DOShakeRotation(transform(), BonusShakeSeconds, engine::Vector3(0, 0, 6), 15, 0.01f, false,
                            engine::ShakeRandomnessMode::Harmonic)
        .SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(BonusShakeWaitSeconds);
}

engine::Routine BattleCard::OnAttackSequencerAdd(AttackSequencer* attackSequence) {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    // Taken before the first wait, so the coins or shield start from where the card stood when it
    // was added, even if it moves during the shake.
    const engine::Vector2 position = GameCameraUtils::WorldToScreenPosition(transform()->Position());
    switch (_faction) {
    case UnitData::FactionType::Neutral:
        co_return;
    case UnitData::FactionType::Outlaw:
        // Two separate rolls, so one card can pay both bonuses, one or neither. With evenly spread
        // rolls, both come up in 0.2 * 0.33, about 6.6% of cases.
        if (engine::Random::Value() < OutlawCoinChance) {
            co_yield BonusShake();
            if (level)
                level->GetPlayerResources().SpawnCollectResourcePoints(
                    PlayerResources::ResourcePointType::Coin, position, OutlawCoins, 0, 0);
            co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        }
        if (engine::Random::Value() < OutlawMultiplierChance) {
            co_yield BonusShake();
            // Added, not multiplied: an X multiplier of 1 becomes 1.5.
            attackSequence->SetXMultiplierValue(attackSequence->XMultiplierValue() + OutlawXMultiplier);
            co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        }
        co_return;
    case UnitData::FactionType::Merchant:
        co_yield BonusShake();
        // Without a current level no coins are paid, but the shake and the pauses still run, so
        // the sequence keeps its timing.
        if (level)
            level->GetPlayerResources().SpawnCollectResourcePoints(PlayerResources::ResourcePointType::Coin,
                                                                   position, MerchantCoins, 0, 0);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    case UnitData::FactionType::Barbarian:
        co_yield BonusShake();
        // Also a sum, despite the constant's name: a multiplier of 3 becomes 5.
        attackSequence->SetMultiplierValue(attackSequence->MultiplierValue() + BarbarianMultiplier);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    case UnitData::FactionType::Royal:
        co_yield BonusShake();
        if (level)
            if (PlayerBoard* board = level->GetPlayerBoard()) board->AddShield(RoyalShield, position);
        co_yield engine::Routines::WaitForSeconds(BonusSeconds);
        co_return;
    }
}

void BattleCard::AddImpulse(const engine::Vector3& velocity) {
    // One impulse at a time: two routines would both write the content's position. The new one
    // starts from wherever the old one left the content, with its own velocity.
    _impulseHandle.Kill();
    _impulseHandle =
        engine::Routines::Run(ImpulseRoutine(velocity), engine::RoutinePhase::LateUpdate, sceneObject());
}

// The velocity is taken by value because the coroutine outlives the call that starts it, and
// because SmoothDamp updates it from frame to frame.
engine::Routine BattleCard::ImpulseRoutine(engine::Vector3 velocity) {
    engine::Transform* content = _contentTransform.Get();
    if (!content) co_return;
    const float end = engine::Routines::LocalTime() + ImpulseSeconds;
    while (engine::Routines::LocalTime() < end) {
        // The goal is read again each frame, so the content also catches up with a card that is
        // itself moving.
        content->SetPosition(engine::Vector3::SmoothDamp(content->Position(), transform()->Position(),
                                                         velocity, ImpulseSmoothTime, ImpulseMaxSpeed,
                                                         engine::Time::DeltaTime()));
        co_yield engine::Routines::NextFrame();
    }
    // Removes whatever offset is left after the second is up.
    content->SetLocalPosition(engine::Vector3());
}

void BattleCard::SetTilt(const engine::Vector2& value) {
    // A running routine reads the stored tilt each frame, so a new value just redirects it, and
    // calling this every frame starts no second routine.
    _tilt = value;
    if (!_tiltHandle.IsRunning())
        _tiltHandle = engine::Routines::Run(TiltRoutine(), engine::RoutinePhase::LateUpdate, sceneObject());
}

engine::Routine BattleCard::TiltRoutine() {
    engine::Transform* content = _contentTransform.Get();
    if (!content) co_return;
    while (Enabled()) {
        const engine::Quaternion target = engine::Quaternion::Euler(_tilt.x, _tilt.y, 0);
        // The exponential makes the easing independent of frame rate: a 1/60 s frame covers about
        // 8% of the remaining way, and two of them cover the same 15% as one 1/30 s frame.
        const engine::Quaternion reached = engine::Quaternion::Slerp(
            content->LocalRotation(), target, 1.f - std::exp(-TiltSharpness * engine::Time::DeltaTime()));
        // Either sign of a unit quaternion is the same rotation.
        if (std::abs(engine::Quaternion::Dot(target, reached)) > TiltReachedDot) {
            // Easing alone would approach the target without quite reaching it, so the last step
            // is set exactly and the routine ends. The next SetTilt starts a new one.
            content->SetLocalRotation(target);
            co_return;
        }
        content->SetLocalRotation(reached);
        co_yield engine::Routines::NextFrame();
    }
}

void BattleCard::OnDisable() {
    // The routines stop before the content is reset, so neither can write to it afterwards.
    // Without the reset, a card disabled in mid-motion would come back shifted or tilted.
    _impulseHandle.Kill();
    _tiltHandle.Kill();
    if (engine::Transform* content = _contentTransform.Get()) {
        content->SetLocalPosition(engine::Vector3());
        content->SetLocalRotation(engine::Quaternion::Identity());
    }
    SetExpandedRaycastTarget(false);
}

} // namespace game

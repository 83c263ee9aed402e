/*
 * Holds one group of cards of a single category with a shared attack value, and spends that value
 * on enemies until one or the other runs out. AddCard builds up the group, the sequencer scales
 * the value through SetValue, and ApplyDamage starts a loop that picks a target, plays the attack,
 * lets GetHit split the value into damage and cost, and goes on with the rest. Activation zeroes
 * the value and deactivation drops the cards.
 */
#include "game/Battle/AttackSquad.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Haptics.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/ActorFX.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Camera/GameCamera.h"
#include "game/Characters/UnitDataCategoryExtender.h"
#include "game/FX/HitFX.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/Extenders/ListExtender.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(AttackSquad)

namespace {

constexpr float HitSeconds = 0.5f;
constexpr float AfterHitSeconds = 1.f;
constexpr float PopSeconds = 0.25f;
constexpr float GrowSeconds = 0.25f;
// Matches the distance between cards in AttackSequencer::AddCard, so the box widens by one card.
constexpr float WidenBy = 110.f;
constexpr float StepRight = 0.55f;
constexpr float AttackSpeed = 2.f;
constexpr float AttackSoundStep = 0.1f;
constexpr float ShakeSeconds = 0.5f;

EnemyBoard* CurrentEnemyBoard() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetEnemyBoard() : nullptr;
}

UnitData::CategoryType CategoryOf(UnitCharacter* figure) {
    return figure->MetaCard()->Data()->Category();
}

} // namespace

void AttackSquad::DeclareFields(engine::FieldSet<AttackSquad>& fields) {
    fields.Add("_valueText", &AttackSquad::_valueText).Add("_rectTransform", &AttackSquad::_rectTransform);
}

void AttackSquad::Awake() {
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // Taken before AddCard changes the box; it is the size the box opens to for a first card.
    if (_rectTransform) _defaultSizeDelta = _rectTransform->SizeDelta();
}

void AttackSquad::SetValue(int value, std::optional<engine::Color> flashColor) {
    if (value == _value) return;
    const bool grew = value > _value;
    _value = value;
    engine::Label* text = _valueText.Get();
    if (!text) return;
    text->SetText(orvane::Int32Extender::ToShortString(value, false, true));
    // Ends a flash still running, so the text is back in its own colour; FlashText would otherwise
    // take a half-faded colour as the one to return to.
    engine::Tweens::Complete(static_cast<const engine::Graphic*>(text));
    PopText(text, grew ? 2.f : 0.75f);
    if (flashColor) FlashText(text, *flashColor);
}

void AttackSquad::PopText(engine::Label* text, float fromScale) {
    if (!text) return;
    engine::Transform* t = text->transform();
    // An earlier pop is finished first, or its tween would work against the scale set here.
    engine::Tweens::Complete(t);
    t->SetLocalScale(engine::Vector3::One() * fromScale);
    engine::DOScale(t, 1.f, PopSeconds).SetEase(engine::Ease::InQuad);
}

void AttackSquad::FlashText(engine::Label* text, const engine::Color& color) {
    if (!text) return;
    const engine::Color own = text->color();
    text->SetColor(color);
    engine::DOColor(text, own, PopSeconds).SetEase(engine::Ease::InQuad);
}

AttackSequencer* AttackSquad::Sequencer() const {
    return _sequencer.Get();
}

void AttackSquad::SetSequencer(AttackSequencer* sequencer) {
    _sequencer = sequencer;
}

void AttackSquad::OnEnable() {
    _value = 0;
    if (_valueText) _valueText->SetText({});
}

void AttackSquad::OnDisable() {
    _battleCards.clear();
}

void AttackSquad::AddCard(BattleCard* battleCard) {
    const int attack = battleCard->AttackPower();
    if (_battleCards.empty()) {
        // Activation comes before SetValue, because OnEnable sets the value to 0 and would wipe it
        // out.
        sceneObject()->SetActive(true);
        SetValue(attack);
        if (engine::RectTransform* box = _rectTransform.Get()) {
            box->SetSizeDelta({0.f, _defaultSizeDelta.y});
            engine::DOSizeDelta(box, _defaultSizeDelta, GrowSeconds).SetLink(sceneObject());
        }
        _category = battleCard->Category();
    } else {
        SetValue(_value + attack);
        if (engine::RectTransform* box = _rectTransform.Get()) {
            // Both targets build on the current position and size, so the previous growth must be
            // over. The sequencer waits 0.5 s after each card, against 0.25 s of growth.
            engine::DOMove(box, box->Position() + box->Right() * StepRight, GrowSeconds)
                .SetLink(sceneObject());
            engine::DOSizeDelta(box, box->SizeDelta() + engine::Vector2(WidenBy, 0.f), GrowSeconds)
                .SetLink(sceneObject());
        }
    }
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    _battleCards.push_back(battleCard);
}

engine::RoutineHandle AttackSquad::ApplyDamage() {
    return StartRoutine(ApplyDamageRoutine());
}

engine::Routine AttackSquad::ApplyDamageRoutine() {
    EnemyBoard* board = CurrentEnemyBoard();
    if (!board) co_return;
    // Each pass strikes one target, and what is left of the value goes on to a newly chosen one.
    while (_value > 0 && !board->EnemyCharacters().empty()) {
        _targetBuffer.clear();
        GetPriorityTargets(_targetBuffer);
        // There is a target to draw: the loop has just seen an enemy on the board, and
        // GetPriorityTargets falls back to all enemies when its preferences match none.
        UnitCharacter* target = orvane::ListExtender::GetRandom(_targetBuffer);
        for (BattleCard* card : _battleCards)
            if (UnitCharacter* figure = card->UnitCharacter())
                if (ActorFX* fx = figure->GetActorFX()) fx->PlayAttack(AttackSpeed);
        co_yield engine::Routines::WaitForSeconds(HitSeconds);
        for (std::size_t j = 0; j < _battleCards.size(); ++j)
            if (UnitCharacter* figure = _battleCards[j]->UnitCharacter())
                figure->PlayAttackSFX(AttackSoundStep * float(j));
        const float modifier = GetDamageModifier(target);
        const int before = _value;
        const auto [damage, spent] = GetHit(modifier, target->Health(), _value);
        target->ApplyDamage(damage, modifier);
        if (!_battleCards.empty())
            if (UnitCharacter* first = _battleCards.front()->UnitCharacter())
                HitFX::Spawn(first->HitFXOriginal(), target->transform());
        // Measures the whole value held before the hit, not just the part spent, so overkill
        // shakes hardest. With modifier 1, value 40 and MaxHealth 50 the ratio is 0.8, the middle
        // step. The lower bound of 1 avoids dividing by 0.
        ShakeCamera(modifier * float(before) / float(std::max(target->MaxHealth(), 1)));
        SetValue(_value - spent);
        if (AttackSequencer* sequencer = _sequencer.Get())
            sequencer->SetTotalDamageValue(sequencer->TotalDamageValue() + damage);
        co_yield engine::Routines::WaitForSeconds(AfterHitSeconds);
    }
}

void AttackSquad::ShakeCamera(float ratio) {
    GameCamera* camera = GameCamera::HasInstance() ? GameCamera::Instance() : nullptr;
    if (!camera || !camera->CameraPositionTransform()) return;
    const float strength = ratio < 0.5f ? 0.05f : ratio < 1.f ? 0.1f : 0.15f;
    const int vibrato = ratio < 0.5f ? 8 : ratio < 1.f ? 9 : 10;
    camera->Shake(ShakeSeconds, strength, vibrato, 0.f);
}

AttackSquad::Hit AttackSquad::GetHit(float modifier, int health, int value) {
    // Spends no more than the target's health requires. With modifier 1.5, health 30 and value 50,
    // min(20, 50) = 20 is spent for 30 damage and 30 stays for the next target; with modifier 0.5
    // and value 10, all 10 are spent for 5 damage. The modifier must be above 0.
    const float spendable = std::min(float(health) / modifier, float(value));
    return {engine::Mathf::RoundToInt(modifier * spendable), engine::Mathf::RoundToInt(spendable)};
}

void AttackSquad::GetPriorityTargets(std::vector<UnitCharacter*>& result) const {
    EnemyBoard* board = CurrentEnemyBoard();
    if (!board) return;
    const auto& enemies = board->EnemyCharacters();
    if (_category == UnitData::CategoryType::Magic) {
        result.insert(result.end(), enemies.begin(), enemies.end());
        return;
    }
    const auto [weak, strong] = UnitDataCategoryExtender::GetWeakAndStrong(_category);
    // Results are appended, so a tier counts as found only if the list has grown past this size.
    const std::size_t start = result.size();
    for (UnitCharacter* enemy : enemies)
        if (CategoryOf(enemy) == weak) result.push_back(enemy);
    if (result.size() > start) return;
    // Reached when no enemy is of the weak category: neutral ones come next, and the strong
    // category is taken only if nothing else stands.
    for (UnitCharacter* enemy : enemies)
        if (CategoryOf(enemy) != strong) result.push_back(enemy);
    if (result.size() > start) return;
    result.insert(result.end(), enemies.begin(), enemies.end());
}

float AttackSquad::GetDamageModifier(UnitCharacter* target) const {
    if (_category == UnitData::CategoryType::Magic) return 1.f;
    // Weak and strong are seen from the attacker: a weak target takes more than the value spent on
    // it, a strong one less.
    const auto [weak, strong] = UnitDataCategoryExtender::GetWeakAndStrong(_category);
    const UnitData::CategoryType category = CategoryOf(target);
    if (category == weak) return 1.f + CategoryModifierRate;
    if (category == strong) return 1.f - CategoryModifierRate;
    return 1.f;
}

} // namespace game

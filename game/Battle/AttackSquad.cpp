#include "game/Battle/AttackSquad.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Characters/UnitDataCategoryExtender.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "orvane/Extenders/ListExtender.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(AttackSquad)

namespace {

constexpr float HitSeconds = 0.5f;
constexpr float AfterHitSeconds = 1.f;

EnemyBoard* CurrentEnemyBoard() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetEnemyBoard() : nullptr;
}

UnitData::CategoryType CategoryOf(UnitCharacter* figure) {
    return figure->MetaCard()->Data()->Category();
}

} // namespace

void AttackSquad::DeclareFields(engine::FieldSet<AttackSquad>&) {}

AttackSequencer* AttackSquad::Sequencer() const {
    return _sequencer.Get();
}

void AttackSquad::SetSequencer(AttackSequencer* sequencer) {
    _sequencer = sequencer;
}

void AttackSquad::OnEnable() {
    _value = 0;
}

void AttackSquad::OnDisable() {
    _battleCards.clear();
}

void AttackSquad::AddCard(BattleCard* battleCard) {
    const int attack = battleCard->AttackPower();
    if (_battleCards.empty()) {
        sceneObject()->SetActive(true);
        SetValue(attack);
        _category = battleCard->Category();
    } else {
        SetValue(_value + attack);
    }
    _battleCards.push_back(battleCard);
}

engine::RoutineHandle AttackSquad::ApplyDamage() {
    return StartRoutine(ApplyDamageRoutine());
}

engine::Routine AttackSquad::ApplyDamageRoutine() {
    EnemyBoard* board = CurrentEnemyBoard();
    if (!board) co_return;
    while (_value > 0 && !board->EnemyCharacters().empty()) {
        _targetBuffer.clear();
        GetPriorityTargets(_targetBuffer);
        UnitCharacter* target = orvane::ListExtender::GetRandom(_targetBuffer);
        co_yield engine::Routines::WaitForSeconds(HitSeconds);
        const float modifier = GetDamageModifier(target);
        const auto [damage, spent] = GetHit(modifier, target->Health(), _value);
        target->ApplyDamage(damage, modifier);
        SetValue(_value - spent);
        if (AttackSequencer* sequencer = _sequencer.Get())
            sequencer->SetTotalDamageValue(sequencer->TotalDamageValue() + damage);
        co_yield engine::Routines::WaitForSeconds(AfterHitSeconds);
    }
}

AttackSquad::Hit AttackSquad::GetHit(float modifier, int health, int value) {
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
    const std::size_t start = result.size();
    for (UnitCharacter* enemy : enemies)
        if (CategoryOf(enemy) == weak) result.push_back(enemy);
    if (result.size() > start) return;
    for (UnitCharacter* enemy : enemies)
        if (CategoryOf(enemy) != strong) result.push_back(enemy);
    if (result.size() > start) return;
    result.insert(result.end(), enemies.begin(), enemies.end());
}

float AttackSquad::GetDamageModifier(UnitCharacter* target) const {
    if (_category == UnitData::CategoryType::Magic) return 1.f;
    const auto [weak, strong] = UnitDataCategoryExtender::GetWeakAndStrong(_category);
    const UnitData::CategoryType category = CategoryOf(target);
    if (category == weak) return 1.f + CategoryModifierRate;
    if (category == strong) return 1.f - CategoryModifierRate;
    return 1.f;
}

} // namespace game

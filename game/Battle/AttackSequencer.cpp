#include "game/Battle/AttackSequencer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "game/Battle/AttackSquad.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "orvane/Extenders/RoutineHandleExtender.h"

#include <cstdio>

namespace game {

ENGINE_REGISTER_TYPE(AttackSequencer)

namespace {

constexpr float AddCardSeconds = 0.5f;
constexpr float MultiplierStepSeconds = 1.f;
constexpr float SquadStepSeconds = 0.5f;

bool EnemiesLeft() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    EnemyBoard* board = level ? level->GetEnemyBoard() : nullptr;
    return board && !board->EnemyCharacters().empty();
}

} // namespace

void AttackSequencer::DeclareFields(engine::FieldSet<AttackSequencer>& fields) {
    fields.Add("_unitsTransform", &AttackSequencer::_unitsTransform)
        .Add("_squadOriginal", &AttackSequencer::_squadOriginal);
}

void AttackSequencer::Awake() {
    if (AttackSquad* original = _squadOriginal.Get()) {
        const std::string name = original->sceneObject()->Name();
        original->sceneObject()->SetName(name + "_00");
        _squads.emplace_back(original);
        for (int i = 1; i < SquadCount; ++i) {
            AttackSquad* copy = engine::Object::Instantiate(original, original->transform()->Parent(), false);
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "_%02d", i);
            copy->sceneObject()->SetName(name + suffix);
            _squads.emplace_back(copy);
        }
        for (auto& squad : _squads) {
            squad->SetSequencer(this);
            squad->sceneObject()->SetActive(false);
        }
    }
    sceneObject()->SetActive(false);
}

void AttackSequencer::OnDisable() {
    for (auto& squad : _squads)
        if (squad) squad->sceneObject()->SetActive(false);
    _cardCount = 0;
    _multiplierValue = 1.f;
    _squadIndex = -1;
    _cardIndex = 0;
    _xMultiplierValue = 1.f;
    _totalDamageValue = 0;
}

void AttackSequencer::Initialize(int cardCount) {
    _cardCount = cardCount;
    sceneObject()->SetActive(true);
}

void AttackSequencer::SetMultiplierValue(float value) {
    if (engine::Mathf::Approximately(value, _multiplierValue)) return;
    _multiplierValue = value;
}

void AttackSequencer::SetXMultiplierValue(float value) {
    if (engine::Mathf::Approximately(value, _xMultiplierValue)) return;
    _xMultiplierValue = value;
}

std::vector<AttackSquad*> AttackSequencer::UsedSquads() const {
    std::vector<AttackSquad*> used;
    for (int i = 0; i <= _squadIndex && std::size_t(i) < _squads.size(); ++i)
        used.push_back(_squads[std::size_t(i)].Get());
    return used;
}

void AttackSequencer::PlayBonusSFX(int index) {
    _lastBonusPitch = 1.f + 0.1f * float(index);
}

engine::Routine AttackSequencer::AddCard(BattleCard* battleCard) {
    AttackSquad* squad = _squadIndex >= 0 ? _squads[std::size_t(_squadIndex)].Get() : nullptr;
    if (!squad || squad->Category() != battleCard->Category()) {
        ++_squadIndex;
        squad = _squads.at(std::size_t(_squadIndex)).Get();
        const float x = float(_cardIndex * 110 + (5 - _cardCount) * 55 - 220);
        squad->transform()->SetLocalPosition({x, 0, 0});
    }
    squad->AddCard(battleCard);
    ++_cardIndex;
    SetMultiplierValue(_multiplierValue + float(squad->BattleCards().size() - 1));
    co_yield engine::Routines::WaitForSeconds(AddCardSeconds);
    co_yield battleCard->OnAttackSequencerAdd(this);
}

engine::RoutineHandle AttackSequencer::Execute(int sfxIndex) {
    return StartRoutine(ExecuteRoutine(sfxIndex));
}

engine::Routine AttackSequencer::ExecuteRoutine(int sfxIndex) {
    if (_xMultiplierValue > 1) {
        co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
        SetMultiplierValue(_multiplierValue * _xMultiplierValue);
        PlayBonusSFX(++sfxIndex);
        co_yield engine::Routines::WaitForSeconds(MultiplierStepSeconds - SquadStepSeconds);
    }
    co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
    for (AttackSquad* squad : UsedSquads()) {
        squad->SetValue(engine::Mathf::RoundToInt(_multiplierValue * float(squad->Value())));
        PlayBonusSFX(++sfxIndex);
    }
    co_yield engine::Routines::WaitForSeconds(MultiplierStepSeconds - SquadStepSeconds);
    for (AttackSquad* squad : UsedSquads()) {
        if (EnemiesLeft()) {
            const auto& cards = squad->BattleCards();
            const int n = int(cards.size());
            for (int j = 0; j < n; ++j) {
                UnitCharacter* figure = cards[std::size_t(j)]->GetOrSpawnUnit();
                figure->transform()->SetParent(_unitsTransform ? _unitsTransform.Get() : transform(), true);
                MoveToAttackPosition(figure, j, n);
            }
            co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
            co_yield orvane::RoutineHandleExtender::WaitUntilDone(squad->ApplyDamage());
            co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
        }
        for (BattleCard* card : squad->BattleCards())
            card->UnspawnUnit();
        squad->sceneObject()->SetActive(false);
        co_yield engine::Routines::WaitForSeconds(SquadStepSeconds);
    }
}

void AttackSequencer::MoveToAttackPosition(UnitCharacter* unitCharacter, int index, int count) {
    const bool cavalry = unitCharacter->MetaCard()->Data()->Category() == UnitData::CategoryType::Cavalry;
    const float spacing = cavalry && count != 5 ? 1.5f : CardSpacing;
    float depth = 2.f;
    if (cavalry) depth = count >= 5 && index % 2 == 1 ? 2.f : 1.35f;
    unitCharacter->transform()->SetPosition({spacing * (float(index) - float(count - 1) / 2.f), 0, depth});
}

} // namespace game

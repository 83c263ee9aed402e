/*
 * Spawns a wave of enemies from the level's entries and places them in formation. Spawn clears the
 * old wave, sorts the entries, drops those without a unit and sets up the rest. Two lists result:
 * one holds all figures for the later return to the pool, the other only the living, from which a
 * dying figure removes itself.
 */
#include "game/Battle/EnemyBoard.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "game/Battle/UnitCharacter.h"
#include "game/GameLevel/GameLevel.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(EnemyBoard)

void EnemyBoard::SpawnInfo::DeclareFields(engine::FieldSet<SpawnInfo>& fields) {
    fields.Add("UnitData", &SpawnInfo::UnitData)
        .Add("Faction", &SpawnInfo::Faction)
        .Add("ScaleFactor", &SpawnInfo::ScaleFactor);
}

void EnemyBoard::DeclareFields(engine::FieldSet<EnemyBoard>& fields) {
    fields.Add("SpawnInfos", &EnemyBoard::SpawnInfos);
}

int EnemyBoard::FormationPriority(UnitData::CategoryType category) {
    switch (category) {
    case UnitData::CategoryType::Magic:
        return 1;
    case UnitData::CategoryType::Ranged:
        return 2;
    case UnitData::CategoryType::Infantry:
        return 3;
    case UnitData::CategoryType::Cavalry:
        return 4;
    }
    // Reached only by a value outside the enum's four names.
    throw engine::ArgumentOutOfRangeException("category");
}

// Rows are centred on x = 0 with index 0 at the lowest x: two figures stand at -1 and 1, four at
// -2.25, -0.75, 0.75 and 2.25. With five, three stand at -2.5, 0 and 2.5, and the other two at
// -1.25 and 1.25, shifted by -0.75 in z.
engine::Vector3 EnemyBoard::FormationPosition(int index, int count) {
    const float i = float(index);
    switch (count) {
    case 1:
        return {0, 0, 0};
    case 2:
        return {2 * i - 1, 0, 0};
    case 3:
        return {2 * i - 2, 0, 0};
    case 4:
        return {1.5f * i - 2.25f, 0, 0};
    default:
        if (index < 3) return {2.5f * i - 2.5f, 0, 0};
        return {2.5f * (i - 3) - 1.25f, 0, -0.75f};
    }
}

void EnemyBoard::Start() {
    Spawn();
}

void EnemyBoard::Spawn() {
    Clear();
    // Entries without a unit sort last and are skipped, so they take no place in the formation.
    auto priority = [](const SpawnInfo& info) {
        // MaxEnemyCount works as a sort key only because it is above the highest formation
        // priority, 4.
        return info.UnitData ? FormationPriority(info.UnitData->Category()) : MaxEnemyCount;
    };
    // The sort is not stable, so entries of equal priority may change their order.
    std::sort(SpawnInfos.begin(), SpawnInfos.end(),
              [&](const SpawnInfo& a, const SpawnInfo& b) { return priority(a) < priority(b); });
    std::vector<const SpawnInfo*> valid;
    for (const SpawnInfo& info : SpawnInfos) {
        if (info.UnitData) {
            // These pointers hold only while SpawnInfos is neither resized nor sorted again.
            valid.push_back(&info);
            continue;
        }
        GameLevel* level = GameLevel::Current();
        engine::Debug::LogError("Level '" + (level ? level->sceneObject()->Name() : std::string("?")) +
                                "': an enemy spawn entry has no unit; it is skipped.");
    }
    // The capped count also picks the formation: seven valid entries give five figures in the
    // layout for five.
    const int n = std::min(int(valid.size()), MaxEnemyCount);
    for (int i = 0; i < n; ++i) {
        const SpawnInfo& info = *valid[std::size_t(i)];
        UnitCharacter* character = info.UnitData->SpawnCharacter(info.Faction, transform());
        _spawnedCharacters.emplace_back(character);
        character->InitializeEnemy(info.ScaleFactor);
        character->transform()->SetLocalPosition(FormationPosition(i, n));
        _enemyCharacters.push_back(character);
    }
}

void EnemyBoard::Clear() {
    for (auto& character : _spawnedCharacters)
        if (UnitCharacter* figure = character.Get())
            if (!figure->IsUnspawned()) figure->Unspawn();
    _spawnedCharacters.clear();
    _enemyCharacters.clear();
}

void EnemyBoard::ShowDamageModifiers(BattleCard* battleCard) {
    for (UnitCharacter* enemy : _enemyCharacters)
        enemy->ShowDamageModifier(battleCard);
}

void EnemyBoard::UnregisterCharacter(UnitCharacter* enemyCharacter) {
    auto at = std::find(_enemyCharacters.begin(), _enemyCharacters.end(), enemyCharacter);
    // Erasing keeps the others in formation order; a figure not in the list is ignored.
    if (at != _enemyCharacters.end()) _enemyCharacters.erase(at);
}

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/Characters/UnitData.h"

#include <vector>

namespace game {

class BattleCard;
class UnitCharacter;

// The enemy's side of the match: it turns the next wave's spawn entries into up to five figures
// in a fixed formation and keeps the living ones. The figures it spawned, dead ones included,
// are its own until it clears them back into the pool.
class EnemyBoard : public engine::Behaviour {
    ENGINE_OBJECT(EnemyBoard, engine::Behaviour)
public:
    static constexpr int MaxEnemyCount = 5;

    struct SpawnInfo {
        engine::Ref<game::UnitData> UnitData;
        UnitData::FactionType Faction = UnitData::FactionType::Neutral;
        float ScaleFactor = 1.f;

        static void DeclareFields(engine::FieldSet<SpawnInfo>& fields);
    };

    EnemyBoard() = default;
    static void DeclareFields(engine::FieldSet<EnemyBoard>& fields);

    std::vector<SpawnInfo> SpawnInfos;

    // The living figures in formation order (the live list).
    const std::vector<UnitCharacter*>& EnemyCharacters() const { return _enemyCharacters; }
    // Replaces the figures by a wave from SpawnInfos, which is sorted in place by formation
    // order; entries past the fifth and entries without a unit are not spawned.
    void Spawn();
    // Returns every figure it spawned to the pool, the dead still fading out included.
    void Clear();
    // Called by a figure as it dies; the figure stays on the board until it is cleared.
    void UnregisterCharacter(UnitCharacter* enemyCharacter);
    // Every living figure shows how the card fares against it; no card clears the display.
    void ShowDamageModifiers(BattleCard* battleCard);

    // Magic 1, Ranged 2, Infantry 3, Cavalry 4. ArgumentOutOfRangeException ("category") for
    // any other value.
    static int FormationPriority(UnitData::CategoryType category);
    // The local position of figure `index` of a wave of `count`.
    static engine::Vector3 FormationPosition(int index, int count);

protected:
    void Start() override;

private:
    std::vector<UnitCharacter*> _enemyCharacters;
    std::vector<engine::Ref<UnitCharacter>> _spawnedCharacters;
};

} // namespace game

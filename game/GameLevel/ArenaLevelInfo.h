#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "game/Characters/UnitData.h"

#include <span>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// A stage's wave description: the enemy's face and the units its waves are drawn from.
struct ArenaLevelInfo {
    struct Spawn {
        engine::Ref<game::UnitData> UnitData;
        UnitData::FactionType Faction = UnitData::FactionType::Neutral;
        // x the first round, y the last (a value <= 0: no bound); also the range over which the
        // faction chance grows.
        engine::Vector2Int MinMaxRound{-1, -1};

        static void DeclareFields(engine::FieldSet<Spawn>& fields);
    };

    engine::Ref<engine::Sprite> _portrait;
    std::vector<Spawn> _spawns;

    engine::Sprite* Portrait() const { return _portrait.Get(); }
    std::span<const Spawn> Spawns() const { return _spawns; }

    static void DeclareFields(engine::FieldSet<ArenaLevelInfo>& fields);
};

} // namespace game

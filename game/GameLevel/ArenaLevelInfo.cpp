/*
 * Names the stored fields of a stage's wave description and of the spawn entries nested in it,
 * each under its own string key.
 */
#include "game/GameLevel/ArenaLevelInfo.h"

#include "engine/render/Sprite.h"

namespace game {

void ArenaLevelInfo::Spawn::DeclareFields(engine::FieldSet<Spawn>& fields) {
    fields.Add("UnitData", &Spawn::UnitData)
        .Add("Faction", &Spawn::Faction)
        .Add("MinMaxRound", &Spawn::MinMaxRound);
}

void ArenaLevelInfo::DeclareFields(engine::FieldSet<ArenaLevelInfo>& fields) {
    fields.Add("_portrait", &ArenaLevelInfo::_portrait).Add("_spawns", &ArenaLevelInfo::_spawns);
}

} // namespace game

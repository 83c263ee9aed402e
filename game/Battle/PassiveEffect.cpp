/*
 * Registers a passive ability with its content fields and turns one of its levels into stacks of a
 * status effect on a battle actor. The asset keeps no record of who received it, so applying a
 * level twice asks for its stacks twice.
 */
#include "game/Battle/PassiveEffect.h"

#include "engine/render/Sprite.h"
#include "game/Battle/BattleActor.h"
#include "game/Battle/StatusEffect.h"

namespace game {

ENGINE_REGISTER_TYPE(PassiveEffect)

void PassiveEffect::Level::DeclareFields(engine::FieldSet<Level>& fields) {
    fields.Add("_description", &Level::_description)
        .Add("_upgradeDescription", &Level::_upgradeDescription)
        .Add("_statusEffect", &Level::_statusEffect)
        .Add("_stackCount", &Level::_stackCount);
}

void PassiveEffect::DeclareFields(engine::FieldSet<PassiveEffect>& fields) {
    fields.Add("_icon", &PassiveEffect::_icon)
        .Add("_displayedName", &PassiveEffect::_displayedName)
        .Add("_levels", &PassiveEffect::_levels);
}

void PassiveEffect::OnApply(BattleActor* battleActor, int levelIndex) const {
    // With three levels, indexes 0 to 2 pass; -1 and 3 leave without effect.
    if (!battleActor || levelIndex < 0 || std::size_t(levelIndex) >= _levels.size()) return;
    const Level& level = _levels[std::size_t(levelIndex)];
    if (game::StatusEffect* statusEffect = level.StatusEffect())
        battleActor->AddEffectStack(statusEffect, level.StackCount(), nullptr, std::nullopt);
}

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/Player/CardUpgradeBonus.h"

#include <span>

namespace game {

// An upgrade bonus that grants a passive, or one more level of it.
class PassiveBonus : public CardUpgradeBonus {
public:
    PassiveBonus() = default;
    explicit PassiveBonus(game::PassiveEffect* passiveEffect) : PassiveEffect(passiveEffect) {}
    static void DeclareFields(engine::FieldSet<PassiveBonus>& fields);

    // Starts the texts of a unit's bonus list: the passives it starts with count as seen once.
    static void ResetDescription(std::span<const engine::Ref<game::PassiveEffect>> startPassiveEffects);
    // "Unlock <color=yellow>name</color>" for a passive not seen yet, else the passive's name and
    // the upgrade text of its next level; the passive then counts as seen once more.
    // ArgumentOutOfRangeException when the passive has no such level.
    std::string GetNextDescription() const override;
    void FillModifiers(Modifiers& modifiers, int currentLevel, int unlockLevel) const override;

    // How often each passive was seen while describing a bonus list.
    static int SeenPassive(const game::PassiveEffect* passiveEffect);

    engine::Ref<game::PassiveEffect> PassiveEffect;
};

} // namespace game

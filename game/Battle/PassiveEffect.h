#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class BattleActor;
class StatusEffect;

// A passive ability a unit can have or gain through upgrades: its icon, name and levels.
class PassiveEffect : public engine::Asset {
    ENGINE_OBJECT(PassiveEffect, engine::Asset)
public:
    class Level {
    public:
        static void DeclareFields(engine::FieldSet<Level>& fields);

        const std::string& Description() const { return _description; }
        // May hold "#BONUS", which upgrade texts replace by their highlight colour.
        const std::string& UpgradeDescription() const { return _upgradeDescription; }
        // May be none.
        game::StatusEffect* StatusEffect() const { return _statusEffect.Get(); }
        int StackCount() const { return _stackCount; }

    private:
        std::string _description;
        std::string _upgradeDescription;
        engine::Ref<game::StatusEffect> _statusEffect;
        int _stackCount = 1;
    };

    // A new asset has one level.
    PassiveEffect() : _levels(1) {}
    static void DeclareFields(engine::FieldSet<PassiveEffect>& fields);

    engine::Sprite* Icon() const { return _icon.Get(); }
    const std::string& DisplayedName() const { return _displayedName; }
    std::span<const Level> Levels() const { return _levels; }

    // Adds the level's stacks of its status effect to the actor; nothing for a level that does
    // not exist or has no status effect.
    void OnApply(BattleActor* battleActor, int levelIndex) const;

private:
    engine::Ref<engine::Sprite> _icon;
    std::string _displayedName;
    std::vector<Level> _levels;
};

} // namespace game

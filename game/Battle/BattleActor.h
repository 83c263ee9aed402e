#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvane {
template <class T>
class SimplePool;
}

namespace game {

class HitFX;
class StatusEffect;

// A unit of the general combat layer, as far as it carries stacking status effects.
class BattleActor : public engine::Behaviour {
    ENGINE_OBJECT(BattleActor, engine::Behaviour)
public:
    // One effect carried: the game time at which each of its stack units was added.
    struct StatusEffectStack {
        engine::Ref<StatusEffect> Data;
        engine::Ref<game::HitFX> HitFX;
        std::deque<float> StartTimes;

        int UnclampedStackCount() const { return int(StartTimes.size()); }
    };

    // Stack records are shared by every actor.
    static orvane::SimplePool<StatusEffectStack>& StatusEffectPool();

    BattleActor() = default;
    ~BattleActor() override;

    // Queues `deltaStack` units of the effect (none for 0 or less) and applies the part of them
    // that stays within its maximum to its behaviours. An effect new to the actor shows its hit
    // effect for as long as it is carried.
    void AddEffectStack(StatusEffect* statusEffect, int deltaStack, BattleActor* source,
                        std::optional<engine::Vector3> hitPosition);
    // The units carried, capped at the effect's maximum; 0 for an effect not carried.
    int GetEffectStackCount(StatusEffect* statusEffect) const;

private:
    std::vector<std::unique_ptr<StatusEffectStack>> _statusEffects;
    std::unordered_map<StatusEffect*, StatusEffectStack*> _statusEffectTable;
};

} // namespace game

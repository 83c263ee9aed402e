#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class BattleActor;
class HitFX;
class StatusEffect;

// The description of one hit: a base value plus a share of the source's attack power, whether it
// heals, the status effects it adds (one stack unit each) and its hit effect.
struct HitInfo {
    float AttackPowerRatio = 0.f;
    int BaseValue = 0;
    bool IsRegen = false;
    std::vector<engine::Ref<StatusEffect>> AddedEffectStack;
    engine::Ref<HitFX> HitFXOriginal;

    static void DeclareFields(engine::FieldSet<HitInfo>& fields);

    // Neither a base value nor a share of attack power: the hit only carries effects.
    bool NoValue() const { return BaseValue == 0 && AttackPowerRatio == 0.f; }
    // The base value, plus the share of the source's attack power when there is a source.
    int GetValue(const BattleActor* source) const;
    // A copy whose whole value is its base value, as `source` gives it now.
    HitInfo Flatten(const BattleActor* source) const;
};

} // namespace game

/*
 * Empties a set of accumulated bonuses so it can be filled afresh, and finds the level at which a
 * locked passive would be granted.
 */
#include "game/Player/CardUpgradeBonus.h"

#include <algorithm>

namespace game {

void CardUpgradeBonus::Modifiers::Clear() {
    HealthMultBonus = 0.f;
    AttackPowerMultBonus = 0.f;
    AttackSpeedMultBonus = 0.f;
    SpawnRateAddBonus = 0.f;
    WallDamageAddBonus = 0;
    PassiveEffects.clear();
    LockedPassiveEffects.clear();
}

// Compares by pointer; 0 can mean "not locked" because unlock levels start at 3.
int CardUpgradeBonus::Modifiers::LockedLevel(const PassiveEffect* passive) const {
    auto it = std::find_if(LockedPassiveEffects.begin(), LockedPassiveEffects.end(),
                           [&](const auto& entry) { return entry.first == passive; });
    return it == LockedPassiveEffects.end() ? 0 : it->second;
}

} // namespace game

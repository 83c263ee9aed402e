#pragma once

#include "engine/core/PolymorphicCodec.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

class PassiveBonus;
class PassiveEffect;
class StatBonus;

// A bonus a unit's card gains at one of its upgrade levels (3, 6, 9...: one per entry of the
// unit's list, in order): a stat raised or a passive granted.
class CardUpgradeBonus {
public:
    static constexpr const char* BonusHexColor = "#55FF55";

    // The accumulated effect of a unit's bonuses at one card level.
    struct Modifiers {
        float HealthMultBonus = 0.f;
        float AttackPowerMultBonus = 0.f;
        float AttackSpeedMultBonus = 0.f;
        float SpawnRateAddBonus = 0.f;
        int WallDamageAddBonus = 0;
        // The passives whose bonus is unlocked, in bonus order; one can appear more than once.
        std::vector<PassiveEffect*> PassiveEffects;
        // Each passive not yet granted, with the first unlock level that would grant it, in the
        // order first met.
        std::vector<std::pair<PassiveEffect*, int>> LockedPassiveEffects;

        void Clear();
        // The unlock level recorded for the passive, or 0.
        int LockedLevel(const PassiveEffect* passive) const;
    };

    virtual ~CardUpgradeBonus() = default;

    virtual std::string GetNextDescription() const = 0;
    // Adds the bonus to `modifiers` once `currentLevel` has reached `unlockLevel`.
    virtual void FillModifiers(Modifiers& modifiers, int currentLevel, int unlockLevel) const = 0;
};

} // namespace game

// Content names a bonus by its kind, from this list only.
template <>
struct engine::RecordKinds<game::CardUpgradeBonus> {
    static constexpr std::tuple kinds{RecordKind<game::StatBonus>{"StatBonus"},
                                      RecordKind<game::PassiveBonus>{"PassiveBonus"}};
};

#pragma once

#include "engine/core/Codec.h"
#include "game/Player/CardUpgradeBonus.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

// An upgrade bonus that raises one stat of the card.
class StatBonus : public CardUpgradeBonus {
public:
    enum class StatType {
        HealthPAdd = 0,
        AttackPowerPAdd = 1,
        AttackSpeedPAdd = 2,
        WallDamageAdd = 3,
        SpawnRateAdd = 4
    };

    StatBonus() = default;
    StatBonus(StatType stat, float floatValue) : Stat(stat), FloatValue(floatValue) {}
    static void DeclareFields(engine::FieldSet<StatBonus>& fields);

    // "Increase HP by <color=#55FF55>+15%</color>". ArgumentOutOfRangeException for a stat outside
    // the list.
    std::string GetNextDescription() const override;
    void FillModifiers(Modifiers& modifiers, int currentLevel, int unlockLevel) const override;

    StatType Stat = StatType::HealthPAdd;
    // The fraction added for the stats in percent, the count for the spawn rate.
    float FloatValue = 0.15f;
    // The wall damage added.
    int IntValue = 1;
};

} // namespace game

template <>
struct engine::EnumNames<game::StatBonus::StatType> {
    using S = game::StatBonus::StatType;
    static constexpr std::array<std::pair<S, std::string_view>, 5> values{{
        {S::HealthPAdd, "HealthPAdd"},
        {S::AttackPowerPAdd, "AttackPowerPAdd"},
        {S::AttackSpeedPAdd, "AttackSpeedPAdd"},
        {S::WallDamageAdd, "WallDamageAdd"},
        {S::SpawnRateAdd, "SpawnRateAdd"},
    }};
};

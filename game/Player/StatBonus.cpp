/*
 * Turns one stat bonus into its display text and into its share of a card's modifiers. The stat
 * decides which value field counts: IntValue for the wall damage, FloatValue for the others. Both
 * switches list the same stats, so a new one needs a case in each.
 */
#include "game/Player/StatBonus.h"

#include "engine/core/Exceptions.h"
#include "engine/globalization/Format.h"
#include "orvane/Extenders/SingleExtender.h"

namespace game {

void StatBonus::DeclareFields(engine::FieldSet<StatBonus>& fields) {
    fields.Add("Stat", &StatBonus::Stat)
        .Add("FloatValue", &StatBonus::FloatValue)
        .Add("IntValue", &StatBonus::IntValue);
}

std::string StatBonus::GetNextDescription() const {
    std::string label;
    std::string value;
    // Shows a fraction as a whole percentage: 0.15 reads 15% and 0.126 reads 13%.
    const auto percent = [this] {
        return engine::Format("{0}%", orvane::SingleExtender::RoundToIntSaturated(FloatValue * 100.f));
    };
    switch (Stat) {
    case StatType::HealthPAdd:
        label = "HP";
        value = percent();
        break;
    case StatType::AttackPowerPAdd:
        label = "ATK";
        value = percent();
        break;
    case StatType::AttackSpeedPAdd:
        label = "ATK SPD";
        value = percent();
        break;
    case StatType::WallDamageAdd:
        label = "WALL DMG";
        value = engine::Format("{0}", IntValue);
        break;
    case StatType::SpawnRateAdd:
        label = "SPAWN";
        // Shown as a plain amount with one decimal, not a percentage: 1 reads "1.0".
        value = engine::Format("{0:0.0}", FloatValue);
        break;
    default:
        throw engine::ArgumentOutOfRangeException("Stat");
    }
    return "Increase " + label + " by <color=" + BonusHexColor + ">+" + value + "</color>";
}

void StatBonus::FillModifiers(Modifiers& modifiers, int currentLevel, int unlockLevel) const {
    // A locked stat bonus leaves no trace in the modifiers, whereas PassiveBonus records its
    // locked passive.
    if (currentLevel < unlockLevel) return;
    switch (Stat) {
    case StatType::HealthPAdd:
        // Bonuses on the same stat add up: two of 0.15 make 0.30, which MetaCard applies as a
        // factor of 1.3, not 1.15 x 1.15.
        modifiers.HealthMultBonus += FloatValue;
        break;
    case StatType::AttackPowerPAdd:
        modifiers.AttackPowerMultBonus += FloatValue;
        break;
    case StatType::AttackSpeedPAdd:
        modifiers.AttackSpeedMultBonus += FloatValue;
        break;
    case StatType::WallDamageAdd:
        modifiers.WallDamageAddBonus += IntValue;
        break;
    case StatType::SpawnRateAdd:
        modifiers.SpawnRateAddBonus += FloatValue;
        break;
    default:
        throw engine::ArgumentOutOfRangeException("Stat");
    }
}

} // namespace game

#pragma once

#include "support/EngineTest.h"

#include <string>

namespace game {
class UnitData;
}

namespace game_testing {

// An own content folder with a small roster and a scene "Units" whose data registry lists it,
// in this order:
//   Soldier   Infantry Common, chapter 0, passive Guard, bonuses +15% health, +15% attack,
//             Guard; looks and figures for Neutral and Outlaw
//   Veteran   Infantry Rare, chapter 0
//   Bowman    Ranged Common, chapter 0
//   Rider     Cavalry Common, chapter 2 (unlocked from level 5)
//   Ghost     Magic Common, chapter 0, always hidden, a Neutral figure
//   Wizard    Magic Epic, chapter 1
//   Plain     Cavalry Common, chapter 3, 100 health and 20 attack, no bonus
//   Boosted   as Plain with +15% health and +15% attack
// the passives Guard (3 levels, the first adds 1 stack of Bleed, max 2 stacks) and Rage
// (3 levels, no status effect), the portraits Sage and Scout, and four rarity colours.
class UnitsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    // Loads the scene "Units", which registers the roster.
    void Load();
    game::UnitData* Unit(const std::string& name) const;
};

} // namespace game_testing

#pragma once

#include "support/EngineTest.h"

namespace game_testing {

// An own content folder with a few data assets and a scene "Registry" whose data registry lists
// them: units Archer, Hero (override id "Hero01") and Knight; items GoldCoin, Gem, Coin (override
// id "Coin") and Pebble; the perk Heal (no behaviour); the portrait Sage and the chapter Chapter1
// (no stage).
class DataTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    // Loads a scene of the own content folder.
    void Load(const char* scene);
};

} // namespace game_testing

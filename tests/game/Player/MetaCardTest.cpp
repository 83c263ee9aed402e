/*
 * Checks how a unit and a level become a card's stats, combat power and passive levels, and how
 * its bonuses describe themselves. Most tests build a MetaCard over a unit from the loaded test
 * data, write its level and read the derived values back. The bonus texts differ in that they
 * depend on a count of passives already described, which is shared between PassiveBonus objects,
 * so the order of those calls matters.
 */
#include "game/Player/MetaCard.h"

#include "../Characters/UnitTestSupport.h"
#include "engine/core/Asset.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/globalization/CultureInfo.h"
#include "game/Battle/PassiveEffect.h"
#include "game/Characters/UnitData.h"
#include "game/Player/PassiveBonus.h"
#include "game/Player/StatBonus.h"

#include <gtest/gtest.h>
#include <limits>

namespace meta_card_test {

using game::MetaCard;
using game::UnitData;
using Rarity = UnitData::RarityType;

class MetaCardTest : public game_testing::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Load();
    }
    game::PassiveEffect* Passive(const char* name) const {
        return engine::Resources::Load<game::PassiveEffect>(std::string("Data/") + name);
    }
};

TEST_F(MetaCardTest, StatsGrowByAFifthAndAHalfPerLevel) {
    struct Case {
        const char* unit;
        int level, health, attack;
    };
    // Up to level 10 the plain values fit base x 1.21^(level - 1), rounded: level 3 gives 100 x
    // 1.4641 = 146 health and 20 x 1.4641 = 29 attack. Level 0 counts as level 1. Boosted gains
    // 15% health by level 5 (214.36 x 1.15 = 247) and 15% attack by level 10 (111.2 x 1.15 = 128).
    const Case cases[] = {
        {"Plain", 1, 100, 20},   {"Plain", 2, 121, 24},     {"Plain", 3, 146, 29},
        {"Plain", 5, 214, 43},   {"Plain", 10, 556, 111},   {"Plain", 50, 1138895, 227779},
        {"Plain", 0, 100, 20},   {"Boosted", 10, 639, 128}, {"Boosted", 5, 247, 43},
        {"Boosted", 2, 121, 24},
    };
    for (const auto& c : cases) {
        MetaCard card(Unit(c.unit), c.level);
        EXPECT_EQ(card.Health(), c.health) << c.unit << " " << c.level;
        EXPECT_EQ(card.AttackPower(), c.attack) << c.unit << " " << c.level;
    }
    // The constructor is given a level above 50 and the growth then leaves the range of int, so
    // the result has to stop at the largest int instead of wrapping.
    MetaCard saved(Unit("Plain"), 1000);
    EXPECT_EQ(saved.Health(), std::numeric_limits<int>::max()) << "a saved level far beyond 50 saturates";
}

TEST_F(MetaCardTest, CombatPowerRatesRarityAndReachedBonusLevels) {
    struct Case {
        Rarity rarity;
        int level, power;
    };
    const Case cases[] = {
        {Rarity::Common, 1, 95},       {Rarity::Rare, 1, 104},  {Rarity::Epic, 2, 250},
        {Rarity::Epic, 3, 512},        {Rarity::Rare, 3, 451},  {Rarity::Common, 15, 2090},
        {Rarity::Legendary, 50, 8648}, {Rarity::Common, 0, 95}, {Rarity::Legendary, -4, 142},
    };
    for (const auto& c : cases) {
        // Only the rarity is set on this unit, so the differences between rows come from rarity
        // and level alone. Levels of 0 and below are rated like level 1, as Common shows with 95
        // for both.
        auto* unit = engine::Asset::Create<UnitData>("Rated");
        testing_support::SetField(unit, "_rarity", int(c.rarity));
        EXPECT_EQ(MetaCard::GetCombatPower(*unit, c.level), c.power) << int(c.rarity) << " " << c.level;
    }
    MetaCard locked(Unit("Plain"), 0);
    EXPECT_EQ(locked.CombatPower(), 95) << "a locked card is rated as level 1, never negative";
    auto* odd = engine::Asset::Create<UnitData>("Odd");
    // The field is written directly because 9 is no rarity. The rating must throw for it and not
    // fall back to some default.
    testing_support::SetField(odd, "_rarity", 9);
    EXPECT_THROW(MetaCard::GetCombatPower(*odd, 1), engine::ArgumentOutOfRangeException);
}

TEST_F(MetaCardTest, LevelWritesClampAndAnnounceOnlyChanges) {
    MetaCard card(Unit("Plain"));
    int changes = 0;
    int healthSeen = 0;
    card.Changed().Subscribe([&] {
        ++changes;
        healthSeen = card.Health();
    });
    // The writes 60, -3, the first 7 and 1 each change the stored level, which makes four events.
    // The second 0 and the second 7 equal what is stored and stay silent. The last event is for
    // level 1, hence the health of 100 seen by the handler.
    const std::pair<int, int> writes[] = {{60, 50}, {-3, 0}, {0, 0}, {7, 7}, {7, 7}, {1, 1}};
    for (const auto& [value, stored] : writes) {
        card.SetLevel(value);
        EXPECT_EQ(card.Level(), stored) << value;
    }
    EXPECT_EQ(changes, 4) << "equal writes raise nothing";
    EXPECT_EQ(healthSeen, 100) << "the stats are fresh when Changed is raised";
    EXPECT_TRUE(card.IsUnlocked());
    // Upgrading needs a level above 0 and below 50, so both the locked card and the one at the
    // maximum refuse it.
    EXPECT_TRUE(card.IsUpgradable());
    card.SetLevel(50);
    EXPECT_FALSE(card.IsUpgradable());
    card.SetLevel(0);
    EXPECT_FALSE(card.IsUnlocked());
    EXPECT_FALSE(card.IsUpgradable());
}

TEST_F(MetaCardTest, PassivesStartAtOneAndUnlockedBonusesAddALevel) {
    MetaCard card(Unit("Soldier"), 8);
    ASSERT_EQ(card.PassiveLevels().size(), 1u);
    EXPECT_EQ(card.PassiveLevels()[0].PassiveEffect, Passive("Guard"));
    EXPECT_EQ(card.PassiveLevels()[0].Level, 1);
    // Level 9 is where Soldier's bonus grants Guard once more. The passive stays a single entry
    // whose level rises, so code that reads the list can rely on one entry for each passive here.
    card.SetLevel(9);
    ASSERT_EQ(card.PassiveLevels().size(), 1u);
    EXPECT_EQ(card.PassiveLevels()[0].Level, 2) << "a start passive granted again by its bonus";
    EXPECT_EQ(card.Health(), 528) << "459.5 with the first bonus's +15%";
}

TEST_F(MetaCardTest, ACardWhoseUnitIsGoneKeepsNoStats) {
    // The cast gives the null a unit pointer type, which selects the constructor. The card keeps
    // its level of 5, yet stats, power and passives are all empty without a unit.
    MetaCard card(static_cast<UnitData*>(nullptr), 5);
    EXPECT_EQ(card.Health(), 0);
    EXPECT_EQ(card.AttackPower(), 0);
    EXPECT_EQ(card.CombatPower(), 0);
    EXPECT_TRUE(card.PassiveLevels().empty());
    game::IUnitMetaCard& asInterface = card;
    EXPECT_EQ(asInterface.MetaCard(), &card) << "a card answers for itself";
}

TEST_F(MetaCardTest, BonusTextsNameTheStatOrThePassivesNextLevel) {
    engine::CultureInfo::SetCurrentCulture("en-US");
    using S = game::StatBonus::StatType;
    // The first three kinds are shown as percentages and drop the fraction, so 0.125 reads +12%.
    // The spawn rate is shown as the plain number.
    const std::pair<game::StatBonus, const char*> stats[] = {
        {{S::HealthPAdd, 0.15f}, "Increase HP by <color=#55FF55>+15%</color>"},
        {{S::AttackPowerPAdd, 0.125f}, "Increase ATK by <color=#55FF55>+12%</color>"},
        {{S::AttackSpeedPAdd, 0.1f}, "Increase ATK SPD by <color=#55FF55>+10%</color>"},
        {{S::SpawnRateAdd, 0.5f}, "Increase SPAWN by <color=#55FF55>+0.5</color>"},
    };
    for (const auto& [bonus, text] : stats)
        EXPECT_EQ(bonus.GetNextDescription(), text);
    game::StatBonus wall(S::WallDamageAdd, 0);
    // Wall damage is read from IntValue, not from the 0 passed to the constructor.
    wall.IntValue = 3;
    EXPECT_EQ(wall.GetNextDescription(), "Increase WALL DMG by <color=#55FF55>+3</color>");
    // The value 8 is no stat type, and both the text and the modifiers reject it.
    game::StatBonus odd(static_cast<S>(8), 0);
    EXPECT_THROW(odd.GetNextDescription(), engine::ArgumentOutOfRangeException);
    game::CardUpgradeBonus::Modifiers modifiers;
    EXPECT_THROW(odd.FillModifiers(modifiers, 3, 3), engine::ArgumentOutOfRangeException);

    game::PassiveBonus guard(Passive("Guard"));
    game::PassiveBonus rage(Passive("Rage"));
    // The reset counts the unit's own passives as seen once. Guard therefore starts with the text
    // for its second level, while Rage, which Soldier does not start with, begins with "Unlock".
    // Each successful text moves the count on by one.
    game::PassiveBonus::ResetDescription(Unit("Soldier")->PassiveEffects());
    EXPECT_EQ(guard.GetNextDescription(), "<color=yellow>Guard</color>: Guard <color=#55FF55>+1</color>");
    EXPECT_EQ(guard.GetNextDescription(), "<color=yellow>Guard</color>: #55FF55 and #55FF55");
    EXPECT_THROW(guard.GetNextDescription(), engine::ArgumentOutOfRangeException) << "Guard has three levels";
    EXPECT_EQ(rage.GetNextDescription(), "Unlock <color=yellow>Rage</color>");
    EXPECT_EQ(rage.GetNextDescription(), "<color=yellow>Rage</color>: Rage up");
    EXPECT_EQ(game::PassiveBonus::SeenPassive(Passive("Rage")), 2);
    // The empty reset clears the shared count, so Rage does not stay at 2 for whatever runs next.
    game::PassiveBonus::ResetDescription({});
    EXPECT_EQ(game::PassiveBonus::SeenPassive(Passive("Rage")), 0);
}

} // namespace meta_card_test

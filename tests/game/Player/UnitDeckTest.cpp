/*
 * Checks the rules by which a deck creates, unlocks, upgrades and equips unit cards. Asking for a
 * unit's card creates it at level 0, and much of the behaviour follows from the difference between
 * such a locked card and no card at all. Initialize fills the equipped list from reached units,
 * TryEquip changes single slots, and TryUnlockProgressionUnits raises cards as game levels are
 * reached. The fixture's helpers prepare those states, and the tests compare the equipped names in
 * slot order.
 */
#include "game/Player/UnitDeck.h"

#include "../Characters/UnitTestSupport.h"
#include "engine/core/Exceptions.h"
#include "game/Characters/UnitData.h"
#include "game/Player/SimpleUnitDeck.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace unit_deck_test {

using game::MetaCard;
using game::UnitData;
using game::UnitDeck;

class UnitDeckTest : public game_testing::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Load();
    }
    // The equipped units' names, in slot order.
    static std::vector<std::string> Equipped(UnitDeck& deck) {
        std::vector<std::string> names;
        for (int i = 0; i < deck.EquippedUnits().Count(); ++i)
            names.push_back(deck.EquippedUnits().At(i)->Name());
        return names;
    }
    // GetMetaCard returns an interface without this setter, hence the cast. A static_cast does not
    // check, so it holds only while the deck hands out MetaCard objects. The call also creates the
    // card if there is none.
    void SetLevel(UnitDeck& deck, const char* unit, int level) {
        static_cast<MetaCard*>(deck.GetMetaCard(Unit(unit)))->SetLevel(level);
    }
    // Each unit goes to the slot just past the last one, which appends it. A failed ASSERT leaves
    // only this helper, so the calling test would run on with a partly filled deck.
    void Equip(UnitDeck& deck, std::initializer_list<const char*> units) {
        for (const char* unit : units) {
            deck.GetMetaCard(Unit(unit));
            SetLevel(deck, unit, 1);
            ASSERT_TRUE(deck.TryEquip(Unit(unit), deck.EquippedUnits().Count()));
        }
    }
    using Names = std::vector<std::string>;
};

TEST_F(UnitDeckTest, AFreshDeckTakesTheBestReachedUnitOfEachCategory) {
    UnitDeck deck;
    deck.Initialize(0);
    EXPECT_EQ(Equipped(deck), (Names{"Soldier", "Bowman"}))
        << "no cavalry is reached yet and the only reached magic unit is hidden";
    // Only the two chosen units have cards, both unlocked at level 1. The other reached units get
    // none from Initialize.
    EXPECT_EQ(deck.Cards().Count(), 2);
    EXPECT_EQ(deck.GetLevel(Unit("Soldier")), 1);

    UnitDeck later;
    later.Initialize(9);
    EXPECT_EQ(Equipped(later), (Names{"Soldier", "Bowman", "Rider", "Wizard"}));
}

TEST_F(UnitDeckTest, TheHighestLevelWinsAndTheEarliestBreaksTies) {
    UnitDeck deck;
    // Both are infantry at level 5, so the earlier one in the registry, Soldier, is taken.
    SetLevel(deck, "Soldier", 5);
    SetLevel(deck, "Veteran", 5);
    deck.Initialize(0);
    EXPECT_EQ(Equipped(deck)[0], "Soldier");

    UnitDeck higher;
    SetLevel(higher, "Veteran", 6);
    higher.Initialize(0);
    EXPECT_EQ(Equipped(higher)[0], "Veteran") << "a unit without a card counts as level 1";

    UnitDeck locked;
    // Asking for the cards is enough to lock both units at level 0. No infantry unit is then left
    // to choose, and Bowman moves up to the first place instead of leaving a gap.
    locked.GetMetaCard(Unit("Soldier"));
    locked.GetMetaCard(Unit("Veteran"));
    locked.Initialize(0);
    EXPECT_EQ(Equipped(locked), (Names{"Bowman"})) << "a locked card is never chosen";
}

TEST_F(UnitDeckTest, InitializeFillsOnlyEmptyCategories) {
    UnitDeck full;
    Equip(full, {"Veteran", "Bowman", "Plain", "Wizard"});
    // At level 96 far more units are reached, but four equipped units leave nothing to fill.
    full.Initialize(96);
    EXPECT_EQ(Equipped(full), (Names{"Veteran", "Bowman", "Plain", "Wizard"}));

    UnitDeck three;
    Equip(three, {"Veteran", "Bowman", "Rider"});
    three.Initialize(96);
    EXPECT_EQ(Equipped(three), (Names{"Veteran", "Bowman", "Rider", "Wizard"}));
}

TEST_F(UnitDeckTest, ReachedUnitsUnlockOnceAndAreListedAsNew) {
    UnitDeck deck;
    // The card is created early so that its event can be watched. It is at level 0, which is why
    // Rider still counts as new later, unlike Soldier at level 7.
    deck.GetMetaCard(Unit("Rider"));
    SetLevel(deck, "Soldier", 7);
    game::DataTable<UnitData> newUnits;
    int riderChanges = 0;
    deck.GetMetaCard(Unit("Rider"))->Changed().Subscribe([&] { ++riderChanges; });

    deck.TryUnlockProgressionUnits(4, newUnits);
    EXPECT_EQ(deck.GetLevel(Unit("Rider")), 0) << "chapter 2 opens at level 5";
    // The repeated call checks that unlocking is idempotent: Rider changes once and is listed
    // once.
    deck.TryUnlockProgressionUnits(5, newUnits);
    deck.TryUnlockProgressionUnits(5, newUnits);
    EXPECT_EQ(deck.GetLevel(Unit("Rider")), 1);
    EXPECT_EQ(riderChanges, 1);
    EXPECT_EQ(deck.GetLevel(Unit("Soldier")), 7) << "an unlocked card keeps its level";
    // GetLevel answers 1 for a unit without a card, so the level alone cannot show that Ghost was
    // skipped. The check of Cards() does that.
    EXPECT_EQ(deck.GetLevel(Unit("Ghost")), 1) << "no card for a hidden unit";
    EXPECT_FALSE(deck.Cards().ContainsData(Unit("Ghost")));
    std::vector<std::string> listed;
    for (int i = 0; i < newUnits.Count(); ++i)
        listed.push_back(newUnits.At(i)->Name());
    EXPECT_EQ(listed, (Names{"Veteran", "Bowman", "Wizard", "Rider"}))
        << "in the registry's order, each once; Soldier had a card already";
}

TEST_F(UnitDeckTest, EquippingPlacesAUnitWithACardIntoItsSlot) {
    UnitDeck deck;
    EXPECT_FALSE(deck.TryEquip(Unit("Soldier"), 0)) << "no card";
    Equip(deck, {"Soldier", "Bowman", "Rider"});
    // The Wizard's card is still at level 0 here. Equipping asks for a card, not for an unlocked
    // one. Slot 3 equals the current count and so appends.
    deck.GetMetaCard(Unit("Wizard"));
    EXPECT_TRUE(deck.TryEquip(Unit("Wizard"), 3));
    EXPECT_EQ(Equipped(deck), (Names{"Soldier", "Bowman", "Rider", "Wizard"}));

    deck.GetMetaCard(Unit("Plain"));
    // Slot 2 is taken, so Plain replaces Rider and the other slots stay where they are.
    EXPECT_TRUE(deck.TryEquip(Unit("Plain"), 2));
    EXPECT_EQ(Equipped(deck), (Names{"Soldier", "Bowman", "Plain", "Wizard"}));

    EXPECT_TRUE(deck.TryEquip(Unit("Wizard"), 1));
    EXPECT_EQ(Equipped(deck), (Names{"Soldier", "Bowman", "Plain", "Wizard"}))
        << "a unit already equipped changes nothing, even in a full deck";

    // Veteran needs a card first, because a unit without one is refused with false, and these
    // calls are meant to reach the range check. In a full deck the slots run from 0 to 3.
    deck.GetMetaCard(Unit("Veteran"));
    EXPECT_THROW(deck.TryEquip(Unit("Veteran"), 4), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(deck.TryEquip(Unit("Veteran"), -1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Equipped(deck).size(), 4u) << "a refused slot changes nothing";
}

TEST_F(UnitDeckTest, UpgradesRaiseUnlockedCardsBelowTheMaximum) {
    UnitDeck deck;
    EXPECT_FALSE(deck.TryUpgrade(Unit("Soldier"))) << "a new card is locked";
    // The 0 shows that the failed upgrade left a locked card behind, since a unit without a card
    // would count as level 1.
    EXPECT_EQ(deck.GetLevel(Unit("Soldier")), 0);
    SetLevel(deck, "Soldier", 1);
    int changes = 0;
    deck.GetMetaCard(Unit("Soldier"))->Changed().Subscribe([&] { ++changes; });
    EXPECT_TRUE(deck.TryUpgrade(Unit("Soldier")));
    EXPECT_EQ(deck.GetLevel(Unit("Soldier")), 2);
    EXPECT_EQ(changes, 1);
    SetLevel(deck, "Soldier", 50);
    EXPECT_FALSE(deck.TryUpgrade(Unit("Soldier")));
    EXPECT_EQ(deck.GetLevel(Unit("Soldier")), 50);
    EXPECT_THROW(deck.GetMetaCard(nullptr), engine::ArgumentNullException);
}

TEST_F(UnitDeckTest, CombatPowerSumsTheEquippedCards) {
    UnitDeck deck;
    deck.Initialize(9);
    // Three commons at 95 and the epic Wizard at 119 add up to 404.
    EXPECT_EQ(deck.GetCombatPower(), 95 + 95 + 95 + 119) << "three commons and an epic at level 1";
}

TEST_F(UnitDeckTest, ASimpleDeckEquipsItsFirstFourResolvedCards) {
    game::SimpleUnitDeck simple;
    // A null name stands for a card whose unit cannot be resolved. The unit is set before the
    // level.
    auto set = [&](MetaCard& card, const char* unit, int level) {
        card.SetData(unit ? Unit(unit) : nullptr);
        card.SetLevel(level);
    };
    set(simple.Unit1, "Bowman", 3);
    set(simple.Unit2, nullptr, 1);
    set(simple.Unit3, "Soldier", 2);
    set(simple.Unit4, "Wizard", 1);
    set(simple.Unit5, "Rider", 1);
    // Only Unit1 to Unit4 are considered. The empty Unit2 is skipped and the later ones close up,
    // but Unit5 does not move in to replace it, so the deck ends with three units.
    UnitDeck deck(simple);
    EXPECT_EQ(Equipped(deck), (Names{"Bowman", "Soldier", "Wizard"}));
    EXPECT_EQ(deck.GetLevel(Unit("Bowman")), 3);
    EXPECT_FALSE(deck.Cards().ContainsData(Unit("Rider")));
}

} // namespace unit_deck_test

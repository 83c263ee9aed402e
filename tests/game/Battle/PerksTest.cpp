/*
 * Checks perks from their rarity tables and texts to what they do to a live board. A perk's weight
 * reflects the state of the board, OnDrawn() picks its rolled values, and TryApply() makes the
 * change or returns false when there is nothing to change. Perk instances come from the shared
 * registry, so tests set the rarity themselves before applying. Card perks also open the deck
 * screen, which replays the change on its own copies of the cards.
 */
#include "StageTestSupport.h"
#include "engine/core/Asset.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/PerkData.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameData/DataTable.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIBattleDeck.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace perks_test {

using game::ArenaLevel;
using game::BattleCard;
using game::IPerk;
using game::PerkData;
using game::PlayerBoard;
using game::UnitData;
using Level = game::GameLevelOf<ArenaLevel>;
using R = IPerk::RarityType;

TEST(PerkRules, CountsStepsAndRatesFollowTheRarity) {
    // Each rarity adds one card, one step and 0.2 to the rate of the one before it.
    struct Case {
        R rarity;
        int count, step;
        float rate;
    } cases[] = {{R::Uncommon, 2, 1, 0.2f}, {R::Rare, 3, 2, 0.4f}, {R::Epic, 4, 3, 0.6f}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::PerkCardCount(c.rarity), c.count);
        EXPECT_EQ(game::PerkStep(c.rarity), c.step);
        EXPECT_FLOAT_EQ(game::PerkHealRate(c.rarity), c.rate);
    }
    try {
        // The rarities run from 0 to 2, so 3 is the first value past the end.
        game::PerkCardCount(R(3));
        FAIL();
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "Rarity");
    }
    EXPECT_THROW(game::PerkHealRate(R(-1)), engine::ArgumentOutOfRangeException);
}

TEST(PerkRules, DescriptionsFillTheirCountsAndTheBonusColour) {
    PerkData::Heal heal;
    EXPECT_EQ(heal.GetDescription(), "Heal") << "an empty text names the kind";
    // Two things are filled in: "#BONUS" becomes the colour #FFFF00 and "{0}" the heal rate in
    // percent, which is 20 because a new perk is Uncommon.
    heal.SetDescription("Heal <color=#BONUS>{0}%</color>");
    EXPECT_EQ(heal.GetDescription(), "Heal <color=#FFFF00>20%</color>");
    EXPECT_EQ(heal.GetPictureLabel(), "20<size=50>%</size>");
    // The description is not set again, yet it shows 60%. The stored text has to keep its
    // placeholders and be filled in on each call.
    heal.SetRarity(R::Epic);
    EXPECT_EQ(heal.GetDescription(), "Heal <color=#FFFF00>60%</color>");

    PerkData::UpgradeCards upgrade;
    // For card perks "{0}" is the number of cards and "{1}" names which units they come from.
    upgrade.SetDescription("{0} {1}");
    EXPECT_EQ(upgrade.GetDescription(), "2 Random Units");
    EXPECT_EQ(upgrade.GetPictureLabel(), "<size=50>x</size>2");
    PerkData::Shield shield;
    shield.SetRarity(R::Rare);
    shield.SetDescription("+{0}");
    EXPECT_EQ(shield.GetDescription(), "+2");
    EXPECT_EQ(shield.GetPictureLabel(), "<size=50>+</size>2");
}

// A bundled stage in its first round, its perks registered from the bundled assets.
class PerkTest : public game_testing::StageTest {
protected:
    // Filters by dynamic type and keeps the registry's order, which tests rely on when they pick
    // an instance by its position.
    template <class T>
    std::vector<T*> Instances() const {
        std::vector<T*> found;
        for (IPerk* perk : game::GameResources::Instance()->Perks())
            if (auto* typed = dynamic_cast<T*>(perk)) found.push_back(typed);
        return found;
    }
};

TEST_F(PerkTest, TheRegistryMakesFiveInstancesOfEachCardPerkAndOneOfTheOthers) {
    auto* resources = game::GameResources::Instance();
    // Five upgrade and five faction perks, plus one each for heal, shield and multiplier.
    EXPECT_EQ(resources->Perks().size(), 13u);
    EXPECT_NE(resources->GetData<PerkData>("PERK.FieldMedic"), nullptr);
    const auto upgrades = Instances<PerkData::UpgradeCards>();
    ASSERT_EQ(upgrades.size(), 5u);
    // Index -1 stands for random units from the whole deck; the four after it are tied to the
    // equipped slots 0 to 3 and weigh half as much.
    EXPECT_EQ(upgrades[0]->Index(), -1);
    EXPECT_EQ(upgrades[4]->Index(), 3);
    EXPECT_FLOAT_EQ(upgrades[0]->GetDrawWeight(), 0.5f);
    EXPECT_FLOAT_EQ(upgrades[1]->GetDrawWeight(), 0.25f);
    EXPECT_NE(upgrades[0]->GetPictureForeground(), nullptr) << "the unknown unit";
    EXPECT_EQ(upgrades[1]->GetPictureForeground(),
              upgrades[1]->SlotUnit()->GetPortrait(UnitData::FactionType::Neutral));
    const auto factions = Instances<PerkData::ChangeFactionCards>();
    ASSERT_EQ(factions.size(), 5u);
    EXPECT_EQ(factions[0]->GetPictureBackground(), resources->CardFactionSkins()[0].Background.Get());
    EXPECT_EQ(Instances<PerkData::Shield>().size(), 1u);
}

TEST_F(PerkTest, UpgradesRaiseTheirCountOfDeckCardsAtOnceAndNothingAtFullPower) {
    auto* perk = Instances<PerkData::UpgradeCards>()[0];
    perk->SetRarity(R::Epic);
    // The affected cards are random, so the test compares the sum of all powers: an Epic perk
    // raises four cards by one each.
    int before = 0;
    for (BattleCard* card : board->Deck())
        before += card->Power();
    // The last deck card may have been dealt, so its visibility is checked afterwards only if it
    // started out hidden.
    const bool hidden = !board->Deck().back()->sceneObject()->ActiveSelf();
    ASSERT_TRUE(perk->TryApply());
    int after = 0;
    for (BattleCard* card : board->Deck())
        after += card->Power();
    EXPECT_EQ(after, before + 4);
    if (hidden) {
        EXPECT_FALSE(board->Deck().back()->sceneObject()->ActiveSelf()) << "deck cards stay hidden";
    }

    // TryPowerUp() returns false at full power, which ends the inner loop; its body is empty
    // because the call does the work.
    for (BattleCard* card : board->Deck())
        while (card->TryPowerUp(true)) {
        }
    for (auto* instance : Instances<PerkData::UpgradeCards>())
        EXPECT_EQ(instance->GetDrawWeight(), 0.f);
    EXPECT_FALSE(perk->TryApply());
}

// The board's cards change at once and stay hidden; the deck screen opens and its copies of
// those cards play the change a second later, then it closes by itself.
TEST_F(PerkTest, ACardPerkPlaysOnTheDeckScreensCopiesThenClosesIt) {
    game::UIBattleDeck* deck = game::GameUI::Instance()->BattleDeck();
    auto* perk = Instances<PerkData::UpgradeCards>()[0];
    perk->SetRarity(R::Uncommon);
    // Powers are stored by deck position, so the changed cards can be found by comparing the same
    // index later.
    std::vector<int> before;
    for (BattleCard* card : board->Deck())
        before.push_back(card->Power());
    ASSERT_TRUE(perk->TryApply());
    EXPECT_TRUE(deck->Enabled());
    EXPECT_TRUE(deck->IsPlayingAnimation());
    std::vector<BattleCard*> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (board->Deck()[i]->Power() != before[i]) changed.push_back(board->Deck()[i]);
    // An Uncommon perk picks two different cards; one card raised twice would leave a single entry
    // here.
    ASSERT_EQ(changed.size(), 2u);
    // Reads the label rather than the power, because the copy's label lags behind its power during
    // the animation.
    auto copyText = [&](BattleCard* card) { return deck->Item(card)->PowerText()->Text(); };
    for (BattleCard* card : changed) {
        ASSERT_NE(deck->Item(card), nullptr);
        EXPECT_EQ(deck->Item(card)->Power(), card->Power() - 1) << "the copy shows the old power first";
    }
    // Just past the one second wait the copies have their new power, but their labels still show
    // the old one.
    StepSeconds(1.1f);
    for (BattleCard* card : changed) {
        EXPECT_EQ(deck->Item(card)->Power(), card->Power());
        EXPECT_EQ(copyText(card), std::to_string(card->Power() - 1)) << "while it shakes";
    }
    StepSeconds(1.f);
    for (BattleCard* card : changed)
        EXPECT_EQ(copyText(card), std::to_string(card->Power()));
    // Brings the total to 4.6 s, after the animation and the pause before the screen closes.
    StepSeconds(2.5f);
    EXPECT_FALSE(deck->Enabled()) << "closed when the perk's routine ends";
    EXPECT_FALSE(deck->IsPlayingAnimation());
}

TEST_F(PerkTest, ASlotPerkChangesOnlyItsUnitsCards) {
    auto* perk = Instances<PerkData::UpgradeCards>()[2];
    perk->SetRarity(R::Epic);
    // The unit equipped in this perk's slot, which is the only one whose cards may change.
    UnitData* unit = perk->SlotUnit();
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(perk->TryApply());
    int ofUnit = 0, raised = 0;
    for (BattleCard* card : board->Deck()) {
        const bool mine = card->MetaCard()->Data() == unit;
        ofUnit += mine;
        raised += card->Power() == 2;
        // Cards start at power 1, so any other unit's card above that means the perk reached too
        // far.
        EXPECT_TRUE(mine || card->Power() == 1) << card->ToString();
    }
    // The unit may have fewer cards than the four an Epic perk can raise; with three cards, three
    // are raised and the rest of the count is lost.
    EXPECT_EQ(raised, std::min(4, ofUnit));
}

TEST_F(PerkTest, AFactionPerkWithNoNeutralCardLeftWeighsNothingAndAppliesNothing) {
    auto* perk = Instances<PerkData::ChangeFactionCards>()[0];
    EXPECT_FLOAT_EQ(perk->GetDrawWeight(), 0.5f);
    // The faction is chosen here and used later by TryApply(), so drawing has to come before
    // applying.
    perk->OnDrawn();
    const UnitData::FactionType faction = perk->Faction();
    ASSERT_NE(faction, UnitData::FactionType::Neutral);
    perk->SetRarity(R::Rare);
    ASSERT_TRUE(perk->TryApply());
    int changed = 0;
    for (BattleCard* card : board->Deck())
        changed += card->Faction() == faction;
    EXPECT_EQ(changed, 3);

    // Every card leaves Neutral where it can; the rest have no portrait of another faction.
    for (BattleCard* card : board->Deck())
        for (auto f : {UnitData::FactionType::Outlaw, UnitData::FactionType::Merchant,
                       UnitData::FactionType::Barbarian, UnitData::FactionType::Royal})
            if (card->Faction() == UnitData::FactionType::Neutral &&
                card->MetaCard()->Data()->IsFactionAvailable(f))
                card->TryChangeFaction(f, true);
    EXPECT_EQ(perk->GetDrawWeight(), 0.f);
    perk->OnDrawn();
    EXPECT_EQ(perk->Faction(), UnitData::FactionType::Neutral) << "nothing to pick, no crash";
    EXPECT_FALSE(perk->TryApply());
}

TEST_F(PerkTest, ASlotWithoutAnEquippedUnitHasNoEligibleCard) {
    // The deck exposes its units through an interface; RemoveAt() is reached through the concrete
    // table. As a reference cast, it throws if the type ever differs.
    auto& equipped =
        dynamic_cast<game::DataTable<UnitData>&>(TheGame()->Player()->UnitDeck().EquippedUnits());
    // Empties the last slot, the one that the instances at position 4 refer to.
    equipped.RemoveAt(3);
    auto* upgrade = Instances<PerkData::UpgradeCards>()[4];
    auto* faction = Instances<PerkData::ChangeFactionCards>()[4];
    ASSERT_EQ(upgrade->Index(), 3);
    EXPECT_EQ(upgrade->SlotUnit(), nullptr);
    EXPECT_EQ(upgrade->GetDrawWeight(), 0.f);
    EXPECT_EQ(faction->GetDrawWeight(), 0.f);
    EXPECT_EQ(upgrade->GetPictureForeground(), nullptr) << "the picture is hidden";
    EXPECT_FALSE(upgrade->TryApply());
    // Drawing a perk whose slot is empty must not fail, even though it has no unit to pick a
    // faction for.
    faction->OnDrawn();
    EXPECT_FALSE(faction->TryApply());
}

TEST_F(PerkTest, HealWeighsByTheHealthRatioRoundsHalfToEvenAndRefusesAtFullHealth) {
    auto* heal = Instances<PerkData::Heal>()[0];
    const int max = board->MaxHealth();
    // At full health the perk cannot be offered and also refuses a direct call.
    EXPECT_EQ(heal->GetDrawWeight(), 0.f);
    EXPECT_FALSE(heal->TryApply());
    struct Case {
        // The weight rises as health falls. At 90% it is still 0, although the perk can be applied
        // below full health.
        float ratio, weight;
    } cases[] = {{0.9f, 0}, {0.7f, 1}, {0.5f, 2}, {0.1f, 4}};
    for (const Case& c : cases) {
        board->SetHealth(int(float(max) * c.ratio));
        EXPECT_EQ(heal->GetDrawWeight(), c.weight) << c.ratio;
    }
    heal->SetRarity(R::Rare);
    // One point below the maximum is enough for the perk to apply, and the 40% of a Rare heal then
    // overshoots and is cut at the maximum.
    board->SetHealth(max - 1);
    ASSERT_TRUE(heal->TryApply());
    EXPECT_EQ(board->Health(), max) << "the board clamps";
    board->SetHealth(1);
    heal->SetRarity(R::Uncommon);
    ASSERT_TRUE(heal->TryApply());
    // The amount is a share of maximum health, not of the health left. With a maximum of 52, 0.2 *
    // 52 = 10.4 rounds to 10 and health becomes 11.
    EXPECT_EQ(board->Health(), 1 + int(std::nearbyint(0.2f * float(max))));
}

TEST_F(PerkTest, ShieldRaisesTheBaseAndFliesInFromTheApplyPositionOrTopsUpWithoutOne) {
    auto* shield = Instances<PerkData::Shield>()[0];
    shield->SetRarity(R::Epic);
    board->SetShield(0);
    const int base = board->ShieldBase;
    ASSERT_TRUE(shield->TryApply());
    EXPECT_EQ(board->ShieldBase, base + 3);
    // Without an apply position the shield is filled up to the new base: from 0 to base + 3.
    EXPECT_EQ(board->Shield(), base + 3) << "raised to the base";
    board->SetShield(board->ShieldBase + 5);
    ASSERT_TRUE(shield->TryApply());
    // ShieldBase has grown by 3 since the shield was set, so subtracting 3 gives the old base
    // again, and adding 5 the value set before.
    EXPECT_EQ(board->Shield(), board->ShieldBase - 3 + 5) << "already above the base: unchanged";
    // With a position set, the shield gets the full 3 even though it is already above the base.
    IPerk::ApplyPosition = engine::Vector2{10, 10};
    const int shieldBefore = board->Shield();
    ASSERT_TRUE(shield->TryApply());
    // The position is static and shared by all perks, so it is cleared right away to keep it out
    // of later calls.
    IPerk::ApplyPosition.reset();
    EXPECT_EQ(board->Shield(), shieldBefore + 3);
}

TEST_F(PerkTest, TheMultiplierPerkWeighsLessAsTheBaseGrows) {
    auto* perk = Instances<PerkData::IncreaseMultiplier>()[0];
    struct Case {
        float base, weight;
    } cases[] = {{1, 1}, {3, 0.5f}, {4, 0.1f}};
    for (const Case& c : cases) {
        board->AttackMultiplierBase = c.base;
        EXPECT_FLOAT_EQ(perk->GetDrawWeight(), c.weight) << c.base;
    }
    perk->SetRarity(R::Rare);
    ASSERT_TRUE(perk->TryApply());
    // The last case left the base at 4, and a Rare perk adds its step of 2.
    EXPECT_FLOAT_EQ(board->AttackMultiplierBase, 6.f);
}

TEST_F(PerkTest, TheRarityRollSplitsFortyThirtyThirty) {
    auto* perk = Instances<PerkData::Shield>()[0];
    // Indexed by the rarity's number: Uncommon, Rare, Epic.
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        perk->OnDrawn();
        ++counts[int(perk->Rarity())];
    }
    // 3000 draws at 40, 30 and 30 percent should give 1200, 900 and 900. A margin of 120 is over
    // four standard deviations, so chance alone will hardly fail the test.
    EXPECT_NEAR(counts[0], 1200, 120);
    EXPECT_NEAR(counts[1], 900, 120);
    EXPECT_NEAR(counts[2], 900, 120);
}

TEST_F(PerkTest, APerkWithoutABehaviourOffersNothingAndSaysWhich) {
    // A newly created asset has no behaviour. It must give an empty list and an error with its
    // name, so that the faulty asset can be found.
    auto* data = engine::Asset::Create<PerkData>("Hollow");
    EXPECT_TRUE(data->GetPerkInstances().empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Perk 'Hollow' has no behaviour"));
    engine::Object::DestroyImmediate(data);
}

} // namespace perks_test

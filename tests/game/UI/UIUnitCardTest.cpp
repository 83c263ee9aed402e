/*
 * Checks the card widget that shows a unit's level, stats, lock and upgrade price, and the order
 * in which cards are sorted. The fixture starts a game on the hub and builds widgets by hand,
 * wiring their private fields to small objects. Each test hands a widget a meta card from the
 * player's deck, then reads its labels or compares it with others. Gems and levels live in the
 * player, so tests change them there and watch the widget follow.
 */
#include "game/UI/UIUnitCard.h"

#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Characters/UnitData.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/ButtonPlus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ui_unit_card_test {

using engine::SceneObject;
using game::UIUnitCard;
using testing_support::SetField;

// Card widgets on the hub of a returning player (level 2 reached: the four start units open).
class UIUnitCardTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
    }
    game::GamePlayer* Player() const { return TheGame()->Player(); }
    // An unknown name records a failure but does not stop the test, so the caller goes on with a
    // null pointer.
    game::UnitData* Unit(std::string_view name) const {
        for (const auto& unit : game::GameResources::Instance()->UnitDatas())
            if (unit && unit->Name() == name) return unit.Get();
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }
    engine::Label* AddLabel(SceneObject* parent, const char* name) {
        SceneObject* object = SceneObject::Create(name, parent->transform());
        return object->AddComponent<engine::Label>();
    }
    // A widget that can be opened, with the parts the tests read.
    UIUnitCard* MakeCard() {
        // The order of these children matters: a test below reaches the Locked group by its index,
        // 2.
        SceneObject* root = SceneObject::Create("Card");
        root->AddComponent<engine::RectTransform>();
        SceneObject* level = SceneObject::Create("Level", root->transform());
        SceneObject* stats = SceneObject::Create("Stats", root->transform());
        SceneObject* locked = SceneObject::Create("Locked", root->transform());
        SceneObject* mark = SceneObject::Create("UpgradeMark", root->transform());
        mark->SetActive(false);
        SceneObject* upgrade = SceneObject::Create("Upgrade", root->transform());
        upgrade->AddComponent<engine::Image>();
        upgrade->AddComponent<engine::Button>();
        auto* upgradePlus = upgrade->AddComponent<game::ButtonPlus>();
        SceneObject* info = SceneObject::Create("Info", root->transform());
        info->AddComponent<engine::Button>();
        auto* infoPlus = info->AddComponent<game::ButtonPlus>();
        auto* card = root->AddComponent<UIUnitCard>();
        // Each reference is given as a "#key" together with a map from that key to the object, the
        // same form that scene files use for ids.
        SetField(card, "_levelGroup", "#level", {{"level", level}});
        SetField(card, "_statsGroup", "#stats", {{"stats", stats}});
        SetField(card, "_lockedGroup", "#locked", {{"locked", locked}});
        SetField(card, "_upgradeMark", "#mark", {{"mark", mark}});
        SetField(card, "_levelText", "#l", {{"l", AddLabel(level, "Text")}});
        SetField(card, "_healthText", "#l", {{"l", AddLabel(stats, "Health")}});
        SetField(card, "_attackText", "#l", {{"l", AddLabel(stats, "Attack")}});
        SetField(card, "_lockedText", "#l", {{"l", AddLabel(locked, "Text")}});
        SetField(card, "_upgradePriceText", "#l", {{"l", AddLabel(upgrade, "Price")}});
        SetField(card, "_upgradeButtonPlus", "#b", {{"b", upgradePlus}});
        SetField(card, "_infoButtonPlus", "#b", {{"b", infoPlus}});
        SetField(card, "_canBeHighlighted", true);
        // One frame passes before the widget is handed out, so tests get it after its first
        // update.
        Step();
        return card;
    }
    // Finds by path, so it suits tests with a single widget named Card. A group the widget has
    // hidden is not found, and asking for its text would dereference null.
    static std::string Text(const char* path) {
        return SceneObject::Find(std::string("Card/") + path)->GetComponent<engine::Label>()->Text();
    }
};

TEST_F(UIUnitCardTest, ALockedCardShowsItsChapterAndNoStats) {
    UIUnitCard* card = MakeCard();
    card->SetMetaCard(Player()->UnitDeck().GetMetaCard(Unit("Archmage")));
    EXPECT_TRUE(card->IsLocked());
    EXPECT_EQ(Text("Locked/Text"), "Chapter 5");
    // MakeCard did create these groups; they are not found because the locked card has switched
    // them off.
    EXPECT_EQ(SceneObject::Find("Card/Stats"), nullptr);
    EXPECT_EQ(SceneObject::Find("Card/Level"), nullptr);
    EXPECT_FALSE(card->IsUpgradable());

    UIUnitCard* dummy = MakeCard();
    dummy->SetMetaCard(Player()->UnitDeck().GetMetaCard(Unit("TrainingDummy")));
    // Both widgets are named Card, so a path could lead to the first one. The label is reached
    // from the dummy's own root instead: child 0 is Level, 1 is Stats and 2 is Locked.
    EXPECT_EQ(dummy->sceneObject()
                  ->transform()
                  ->GetChild(2)
                  ->sceneObject()
                  ->GetComponentInChildren<engine::Label>()
                  ->Text(),
              "??");
}

TEST_F(UIUnitCardTest, UpgradingTakesTheGemsAndTheTapChecksThemAgain) {
    game::UnitData* swordsman = Unit("Swordsman");
    const int price = swordsman->GetUpgradeGemCost(1);
    ASSERT_GT(price, 0);
    // One gem short of the price is the closest case that must still be refused.
    Player()->SetGemCurrency(price - 1);
    UIUnitCard* card = MakeCard();
    card->SetMetaCard(Player()->UnitDeck().GetMetaCard(swordsman));
    ASSERT_FALSE(card->IsLocked());
    EXPECT_EQ(Text("Level/Text"), "Level 1");
    EXPECT_FALSE(card->IsUpgradable());
    auto* upgrade = SceneObject::Find("Card/Upgrade")->GetComponent<engine::Button>();
    EXPECT_FALSE(upgrade->Interactable());
    EXPECT_EQ(Text("Upgrade/Price"), std::to_string(price));
    card->OnUpgradeClick();
    EXPECT_EQ(Player()->GemCurrency(), price - 1) << "not enough: nothing happens";
    EXPECT_EQ(card->Level(), 1);

    Player()->SetGemCurrency(price);
    // The gems changed after the card was set, so the widget is told to work out again whether it
    // can upgrade and then to redraw its button.
    card->RefreshCanUpgrade();
    card->RefreshUpgradeButton();
    EXPECT_TRUE(card->IsUpgradable());
    EXPECT_TRUE(upgrade->Interactable());
    // The gems drop after the button was drawn: the tap itself refuses.
    Player()->SetGemCurrency(price - 1);
    card->OnUpgradeClick();
    EXPECT_EQ(Player()->GemCurrency(), price - 1);
    EXPECT_EQ(card->Level(), 1);

    Player()->SetGemCurrency(price);
    // No refresh comes before this tap, so it has to read the gems itself. It spends exactly the
    // price, leaving 0, and the new level must reach both the widget and the deck.
    card->OnUpgradeClick();
    EXPECT_EQ(Player()->GemCurrency(), 0);
    EXPECT_EQ(card->Level(), 2);
    EXPECT_EQ(Text("Level/Text"), "Level 2");
    EXPECT_EQ(Player()->UnitDeck().GetLevel(swordsman), 2);
}

// std::sort has undefined behaviour when its comparison is inconsistent, so the rules are checked
// on real cards before they are sorted.
TEST_F(UIUnitCardTest, TheCollectionOrderIsAStrictWeakOrder) {
    std::vector<UIUnitCard*> cards;
    for (const auto& unit : game::GameResources::Instance()->UnitDatas()) {
        cards.push_back(MakeCard());
        cards.back()->SetMetaCard(Player()->UnitDeck().GetMetaCard(unit.Get()));
    }
    // Two widgets stay without a card, since a single one could not show how such a pair compares.
    cards.push_back(MakeCard());
    cards.push_back(MakeCard());
    UIUnitCard* empty1 = cards[cards.size() - 2];
    UIUnitCard* empty2 = cards.back();
    EXPECT_EQ(empty1->CompareTo(empty2), 0) << "two widgets without a card are equal";
    EXPECT_EQ(empty2->CompareTo(empty1), 0);
    EXPECT_GT(empty1->CompareTo(cards[0]), 0) << "a widget without a card goes last";
    EXPECT_LT(cards[0]->CompareTo(nullptr), 0);
    // Tries every triple of widgets. Each must equal itself, a pair must give opposite answers
    // when swapped, and a before b with b before c must put a before c. The work grows with the
    // cube of the number of units.
    for (UIUnitCard* a : cards) {
        EXPECT_EQ(a->CompareTo(a), 0);
        for (UIUnitCard* b : cards) {
            const int ab = a->CompareTo(b);
            const int ba = b->CompareTo(a);
            EXPECT_EQ(ab<0, ba> 0);
            for (UIUnitCard* c : cards)
                if (ab < 0 && b->CompareTo(c) < 0) {
                    EXPECT_LT(a->CompareTo(c), 0);
                }
        }
    }
    std::sort(cards.begin(), cards.end(), [](UIUnitCard* a, UIUnitCard* b) { return a->CompareTo(b) < 0; });
    // Open cards first, higher rarity first, then the locked ones by chapter, the hidden dummy,
    // and the widgets without a card.
    std::size_t open = 0;
    // The card is tested for null before IsLocked is asked, and the count stops at the first
    // locked or empty widget. It gives the length of the open run at the front.
    while (open < cards.size() && cards[open]->MetaCard() && !cards[open]->IsLocked())
        ++open;
    ASSERT_GE(open, 4u) << "the start units";
    for (std::size_t i = 0; i + 1 < open; ++i)
        EXPECT_GE(cards[i]->MetaCard()->Data()->Rarity(), cards[i + 1]->MetaCard()->Data()->Rarity());
    // The last three places are the dummy and the two empty widgets. With 12 widgets, for example,
    // the dummy is at index 9 and the empty ones at 10 and 11.
    const std::size_t hidden = cards.size() - 3;
    EXPECT_EQ(cards[hidden]->MetaCard()->Data()->Name(), "TrainingDummy");
    for (std::size_t i = open; i < hidden; ++i) {
        EXPECT_TRUE(cards[i]->IsLocked());
        // The last locked card before the dummy has no neighbour to compare with, as the dummy is
        // placed by being hidden and not by its chapter.
        if (i + 1 < hidden) {
            EXPECT_LE(cards[i]->MetaCard()->Data()->UnlockedAtChapter(),
                      cards[i + 1]->MetaCard()->Data()->UnlockedAtChapter());
        }
    }
    EXPECT_EQ(cards.back()->MetaCard(), nullptr);
}

} // namespace ui_unit_card_test

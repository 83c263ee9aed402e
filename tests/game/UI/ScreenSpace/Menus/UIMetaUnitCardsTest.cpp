/*
 * Works the Cards tab of the hub: the collection of unit cards, the deck slots and the marks on
 * the tab. Equipping takes two steps that share one piece of state on the panel: choosing a card
 * sets the equipping unit and dims the screen, and the next click on a deck slot puts that unit
 * there and clears the state. Past the opening tap on the tab, the tests call the panel's methods
 * directly and read the outcome from the player's deck, the notifications record and the scene.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaUnitCards.h"

#include "../../../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "game/Characters/UnitData.h"
#include "game/Game.h"
#include "game/GameProfile/Notifications.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/UIUnitCard.h"

#include <gtest/gtest.h>

namespace ui_meta_unit_cards_test {

using engine::SceneObject;
using game::UIUnitCard;

// The hub of a returning player, on its Cards tab.
class UIMetaUnitCardsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        engine::UIDriver::Tap("GameUI/Meta/Content/Tabs/CardsTab");
        Step(3);
        cards = game::GameUI::Instance()->Meta()->UnitCards();
        ASSERT_NE(cards, nullptr);
        ASSERT_EQ(game::GameUI::Instance()->Meta()->CurrentPanel(), cards);
    }
    game::GamePlayer* Player() const { return TheGame()->Player(); }
    bool Active(std::string_view path) const { return SceneObject::Find(path) != nullptr; }
    // An open unit that is not in the deck.
    UIUnitCard* SpareCard() const {
        // First match in collection order: open, and its unit not among the equipped ones; null
        // when the deck holds every open unit.
        for (const auto& card : cards->CollectionCards())
            if (!card->IsLocked() && !Player()->UnitDeck().EquippedUnits().Contains(card->MetaCard()->Data()))
                return card.Get();
        return nullptr;
    }
    game::UIMetaUnitCards* cards = nullptr;
};

TEST_F(UIMetaUnitCardsTest, TheCollectionCountsAndSortsEveryUnit) {
    const auto& collection = cards->CollectionCards();
    int unlocked = 0;
    for (const auto& card : collection)
        unlocked += card->IsLocked() ? 0 : 1;
    EXPECT_EQ(
        SceneObject::Find("GameUI/Meta/Content/Panels/Cards/Header")->GetComponent<engine::Label>()->Text(),
        "Collection: <color=yellow>" + std::to_string(unlocked) + "/" + std::to_string(collection.size()) +
            "</color>");
    EXPECT_EQ(collection.size(), 17u);
    // Comparing neighbours is enough to check the order of the whole list; writing i + 1 on the
    // left keeps the unsigned size from wrapping on an empty list.
    for (std::size_t i = 0; i + 1 < collection.size(); ++i) {
        EXPECT_LE(collection[i]->CompareTo(collection[i + 1].Get()), 0) << i;
        EXPECT_EQ(collection[i]->CollectionIndex, int(i));
    }
    EXPECT_TRUE(game::GameUI::Instance()->Meta()->GetPanel(game::UIMeta::MetaPanelType::Cards) == cards);
}

TEST_F(UIMetaUnitCardsTest, AChosenUnitTakesTheDeckSlotTappedNext) {
    UIUnitCard* spare = SpareCard();
    ASSERT_NE(spare, nullptr) << "some open unit outside the deck";
    game::UnitData* unit = spare->MetaCard()->Data();
    cards->SetHighlightedCollectionCard(spare);
    EXPECT_TRUE(spare->IsHighlighted());
    cards->OnChooseCardClick(spare);
    EXPECT_FALSE(spare->IsHighlighted());
    EXPECT_EQ(cards->EquippingUnit(), unit);
    EXPECT_TRUE(Active("GameUI/Meta/Content/Panels/Cards/Dim"));

    // The slot names count from zero, so Deck2 is the third slot and matches At(2) of the deck.
    auto* slot3 =
        SceneObject::Find("GameUI/Meta/Content/Panels/Cards/Deck/Deck2")->GetComponent<UIUnitCard>();
    // Kept before the click, because the slot shows the new unit afterwards.
    game::UnitData* replaced = slot3->MetaCard()->Data();
    EXPECT_TRUE(slot3->IsShaking());
    cards->OnDeckCardClick(slot3);
    EXPECT_EQ(Player()->UnitDeck().EquippedUnits().At(2), unit);
    EXPECT_FALSE(Player()->UnitDeck().EquippedUnits().Contains(replaced));
    EXPECT_EQ(slot3->MetaCard()->Data(), unit);
    EXPECT_EQ(cards->EquippingUnit(), nullptr);
    EXPECT_FALSE(Active("GameUI/Meta/Content/Panels/Cards/Dim"));
    EXPECT_FALSE(slot3->IsShaking());

    // A unit already in the deck cannot be placed again; a deck tap while placing nothing changes
    // nothing.
    cards->SetEquippingUnit(unit);
    EXPECT_EQ(cards->EquippingUnit(), nullptr);
    cards->OnDeckCardClick(slot3);
    EXPECT_EQ(Player()->UnitDeck().EquippedUnits().At(2), unit);
}

TEST_F(UIMetaUnitCardsTest, OpeningANewCardClearsItsNoticeAndGemsLightTheUpgradeMarks) {
    UIUnitCard* spare = SpareCard();
    ASSERT_NE(spare, nullptr);
    auto& newUnits = TheGame()->Notifications().NewUnits;
    // Starts from an empty list so that the spare unit is the one thing behind the mark.
    newUnits.Clear();
    newUnits.Add(spare->MetaCard()->Data());
    Player()->SetGemCurrency(0);
    // Brings the marks into line with the list and the gems set just above.
    cards->Refresh();
    EXPECT_TRUE(Active("GameUI/Meta/Content/Tabs/CardsTab/NewMark"));
    EXPECT_FALSE(Active("GameUI/Meta/Content/Tabs/CardsTab/UpgradeMark"));
    // Highlighting counts as opening the card, and that takes its unit off the list and the mark
    // off the tab.
    cards->SetHighlightedCollectionCard(spare);
    EXPECT_EQ(newUnits.Count(), 0);
    EXPECT_FALSE(spare->HideNewBadge()) << "the badge went with the opening";
    EXPECT_FALSE(Active("GameUI/Meta/Content/Tabs/CardsTab/NewMark"));
    EXPECT_FALSE(Active("GameUI/Meta/Content/Tabs/CardsTab/UpgradeMark")) << "no gems";

    // No Refresh here: the change of gems reaches the card and the tab through its event, within
    // the call.
    Player()->SetGemCurrency(100000);
    EXPECT_TRUE(spare->IsUpgradable()) << "through the gem event";
    EXPECT_TRUE(Active("GameUI/Meta/Content/Tabs/CardsTab/UpgradeMark"));
    cards->SetHighlightedCollectionCard(spare);
    EXPECT_EQ(cards->HighlightedCollectionCard(), nullptr) << "a second tap closes it";
}

} // namespace ui_meta_unit_cards_test

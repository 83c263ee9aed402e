/*
 * Drives the screens of a running match, from shop and result to HUD, buy slot, battle deck and
 * surrender dialog, and checks the state they leave behind. MatchScreensTest loads the default
 * level from the hub and steps frames until the Battle state, so its tests share one live ui,
 * level and board. They mostly call the click handlers directly, then step simulated time so that
 * fades and routines get as far as the next expectation needs. ShopContentTest loads a prefab with
 * too few offers, and TrainingByTapsTest goes from a first start to the hub through taps on UI
 * paths.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIDump.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/IPerk.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameTestSupport.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelectionItem.h"
#include "game/UI/ScreenSpace/Menus/UISurrender.h"
#include "game/UI/ScreenSpace/UIBattleCardInfo.h"
#include "game/UI/ScreenSpace/UIBattleDeck.h"
#include "game/UI/ScreenSpace/UIBuySlot.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UISwipeCards.h"
#include "game/UI/ScreenSpace/UITimer.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace match_screens_test {

using game::ArenaLevel;
using game::GameUI;
using Level = game::GameLevelOf<ArenaLevel>;
// The simulated step, a thirtieth of a second. StepSeconds(4.9f, Frame) is therefore about 147
// frames, and limits given in frames convert the same way.
constexpr float Frame = 1.f / 30.f;

// A perk whose rarity and TryApply answer are chosen by the test, so an offer's outcome does not
// depend on what the shop drew. The tests keep it as a local and hand out its address, so it has
// to outlive its use as an offer.
class FixedPerk final : public game::IPerk {
public:
    FixedPerk(RarityType rarity, bool applies) : _rarity(rarity), _applies(applies) {}
    bool CanStack() const override { return true; }
    RarityType Rarity() const override { return _rarity; }
    float GetDrawWeight() const override { return 1; }
    void OnDrawn() override {}
    engine::Sprite* GetPictureForeground() const override { return nullptr; }
    engine::Sprite* GetPictureBackground() const override { return nullptr; }
    std::string GetPictureLabel() const override { return "Fixed"; }
    std::string GetDescription() const override { return "Does nothing"; }
    bool TryApply() override {
        // Copied during the call because the shared ApplyPosition is expected to be empty again
        // once the click returns.
        appliedFrom = ApplyPosition;
        // The answer decides the charge: true takes the price from the coins, false leaves them as
        // they were.
        return _applies;
    }

    // Empty until TryApply has run with a position set, so a value here proves both at once.
    std::optional<engine::Vector2> appliedFrom;

private:
    RarityType _rarity;
    bool _applies;
};

// The hub's default level, played up to its first deal.
class MatchScreensTest : public game_testing::GameTest {
protected:
    // Each test gets a fresh match. The level is polled rather than awaited for a fixed time,
    // because Current() can be null while it loads and the Battle state comes some frames later.
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        ui = GameUI::Instance();
        TheGame()->LoadDefaultLevel();
        // At most 200 frames, about 6.7 seconds. The loop stops on the first frame in Battle, so
        // tests may start while the deal is still moving; those that need a still board call
        // Settle first.
        for (int i = 0;
             i < 200 && !(Level::Current() && Level::Current()->State() == ArenaLevel::StateType::Battle);
             ++i)
            Step(1, Frame);
        // A fatal failure in SetUp makes the test body be skipped, which keeps the tests from
        // using a null level.
        ASSERT_NE(Level::Current(), nullptr);
        level = Level::Current();
        board = level->GetPlayerBoard();
    }
    void SetCoins(int coins) { level->GetPlayerResources().SetCoinResourcePoints(coins); }
    int Coins() { return level->GetPlayerResources().CoinResourcePoints(); }
    // Steps until the board stops animating, for at most 120 frames or four seconds. It returns at
    // once on a board already at rest, and it reports nothing if the limit is reached.
    void Settle() {
        for (int i = 0; i < 120 && board->Animating(); ++i)
            Step(1, Frame);
    }
    // Borrowed pointers, looked up anew for each test. Once a test has left the match, as after
    // Continue on the result screen, level and board must not be used.
    GameUI* ui = nullptr;
    ArenaLevel* level = nullptr;
    game::PlayerBoard* board = nullptr;
};

// Follows one purse through the shop: 12 coins less the offer at 5 leave 7, less the reroll at 5
// leave 2, which cannot pay the next reroll at 10.
TEST_F(MatchScreensTest, TheShopWithTwelveCoinsBuysTheCheapOfferThenOneReroll) {
    auto* shop = ui->PerkSelection();
    SetCoins(12);
    shop->Show();
    StepSeconds(1.f, Frame);
    ASSERT_TRUE(shop->IsShown());
    EXPECT_EQ(shop->RerollCost(), 5);
    FixedPerk cheap(game::IPerk::RarityType::Uncommon, true), dear(game::IPerk::RarityType::Epic, true);
    auto* first = shop->Items()[0].Get();
    auto* second = shop->Items()[1].Get();
    first->SetPerk(&cheap);
    // The cost is set after the perk because SetPerk draws a price of its own; in the other order
    // the 5 would be overwritten.
    first->SetCost(5);
    second->SetPerk(&dear);
    second->SetCost(15);
    // With 12 coins the offer at 5 can be bought and the one at 15 cannot. The buttons are checked
    // right after SetCost, without a frame in between.
    EXPECT_TRUE(first->BuyButton()->interactable());
    EXPECT_FALSE(second->BuyButton()->interactable());
    EXPECT_EQ(second->CostText()->color(), game::UIPerkSelectionItem::UnaffordableCostColor);
    EXPECT_EQ(second->CostText()->Text(), "15<sprite index=0>");

    // The purchase takes effect inside the call, so coins, perk and button are read without
    // stepping.
    first->OnClick();
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(first->Perk(), nullptr) << "a bought offer stays without its perk";
    EXPECT_FALSE(first->BuyButton()->interactable());
    EXPECT_TRUE(shop->RerollButton()->interactable());

    // Paying for a reroll also raises the price of the next one, from 5 to 10, and the button has
    // to go dead in the same call.
    shop->OnRerollClick();
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(shop->RerollCost(), 10);
    EXPECT_FALSE(shop->RerollButton()->interactable());

    shop->Hide();
    // The two waits bracket the closing time: still shown after 0.9 seconds, gone after 1.1.
    StepSeconds(0.9f, Frame);
    EXPECT_TRUE(shop->IsShown()) << "the panel drops, then the shop fades";
    StepSeconds(0.2f, Frame);
    EXPECT_FALSE(shop->IsShown());
    // Reopening is what resets the reroll price; it stood at 10 when the shop was hidden.
    shop->Show();
    StepSeconds(0.6f, Frame);
    EXPECT_EQ(shop->RerollCost(), 5) << "each opening starts the reroll at 5";
}

TEST_F(MatchScreensTest, ARefusedPerkIsConsumedButNotCharged) {
    auto* shop = ui->PerkSelection();
    // A Rare offer costs at most 20, so 30 coins cover it, and an unchanged purse means the perk
    // refused rather than that the price was too high.
    SetCoins(30);
    shop->Show();
    StepSeconds(1.f, Frame);
    FixedPerk refusing(game::IPerk::RarityType::Rare, false);
    auto* item = shop->Items()[0].Get();
    item->SetPerk(&refusing);
    item->OnClick();
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(item->Perk(), nullptr);
    EXPECT_FALSE(item->BuyButton()->interactable());
    // The perk's effects start from the offer, and only while it applies.
    ASSERT_TRUE(refusing.appliedFrom.has_value());
    // Only x and y are compared, since the recorded position is two-dimensional.
    const engine::Vector3 offer = item->transform()->Position();
    EXPECT_EQ(*refusing.appliedFrom, engine::Vector2(offer.x, offer.y));
    // The shared position must be empty after the click, or a perk applied from elsewhere would
    // start its effects at this old offer.
    EXPECT_FALSE(game::IPerk::ApplyPosition.has_value());
}

// SetPerk draws the price at random, so the test gathers the distinct prices of many draws and
// compares the whole set. Equality catches a price outside the range as well as one that never
// comes up.
TEST_F(MatchScreensTest, OfferPricesAreTheRarityRangeRoundedToFive) {
    auto* item = ui->PerkSelection()->Items()[0].Get();
    const std::pair<game::IPerk::RarityType, std::set<int>> cases[] = {
        {game::IPerk::RarityType::Uncommon, {5, 10}},
        {game::IPerk::RarityType::Rare, {10, 15, 20}},
        {game::IPerk::RarityType::Epic, {15, 20, 25, 30}},
    };
    for (const auto& [rarity, expected] : cases) {
        FixedPerk perk(rarity, true);
        std::set<int> seen;
        // With at most four prices to find, 300 draws make it very unlikely that one is missed by
        // chance.
        for (int i = 0; i < 300; ++i) {
            item->SetPerk(&perk);
            seen.insert(item->Cost());
        }
        EXPECT_EQ(seen, expected) << int(rarity);
    }
    // The cast makes a rarity that has no price range; SetPerk must throw for it instead of
    // pricing the offer.
    FixedPerk odd(game::IPerk::RarityType(3), true);
    EXPECT_THROW(item->SetPerk(&odd), engine::ArgumentOutOfRangeException);
}

// Walks the result screen along its timeline: texts are right at once, the tap control goes live
// at about five seconds, and Continue leaves the match.
TEST_F(MatchScreensTest, TheResultScreenRevealsItsPartsAndAllowsContinueAfterFiveSeconds) {
    auto* end = ui->ArenaLevelEnd();
    // The values surface separately: 0.375 as the gauge fill, Abort as the Lose side, 71 as the
    // rewards and 1234567 as the damage, grouped by spaces.
    end->Show(ArenaLevel::Result{0.375f, ArenaLevel::Outcome::Abort, 71, 1234567});
    auto* panel = end->sceneObject()->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Find("Win")->sceneObject()->ActiveSelf());
    EXPECT_TRUE(panel->Find("Lose")->sceneObject()->ActiveSelf());
    EXPECT_EQ(panel->Find("MaxDamage/Value")->GetComponent<engine::Label>()->Text(), "1 234 567");
    EXPECT_EQ(panel->Find("Rewards/Value")->GetComponent<engine::Label>()->Text(), "71");
    EXPECT_TRUE(ui->HUD()->MenusOpenedCount() > 0) << "the result hides the HUD";
    // The wait ends just short of five seconds. The tap and its two frames bring the time to about
    // 4.97, still too early, and the 0.3 seconds after that cross the limit.
    StepSeconds(4.9f, Frame);
    EXPECT_FALSE(end->TapButton()->Interactable());
    // Sent through the UI driver rather than by calling Continue, because the point is that the
    // control itself ignores an early tap.
    engine::UIDriver::Tap("GameUI/ArenaLevelEnd/Panel/Tap");
    Step(2, Frame);
    EXPECT_TRUE(end->Enabled()) << "a tap before the control is live does nothing";
    StepSeconds(0.3f, Frame);
    EXPECT_TRUE(end->TapButton()->Interactable());
    auto* fill = panel->Find("RoundGauge/Fill")->GetComponent<engine::Image>();
    // The gauge has finished filling by now, so its end value can be compared with the progress
    // given to Show.
    EXPECT_NEAR(fill->FillAmount(), 0.375f, 1e-4);
    EXPECT_FLOAT_EQ(panel->Find("Trophy")->GetComponent<engine::Image>()->color().a, 0.f)
        << "no trophy unless won";

    // The training layout narrows the gauge from 800 to 200 and leaves the separator with index 3
    // as the one active among the seven. Switching it off must restore the width.
    end->SetTraining01(true);
    auto* gauge = static_cast<engine::RectTransform*>(panel->Find("RoundGauge"));
    EXPECT_FLOAT_EQ(gauge->SizeDelta().x, 200.f);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(gauge->Find("Separator" + std::to_string(i))->sceneObject()->ActiveSelf(), i == 3) << i;
    end->SetTraining01(false);
    EXPECT_FLOAT_EQ(gauge->SizeDelta().x, 800.f);

    // Continue is called directly, and three seconds let the return to the hub finish. From here
    // on the fixture's level is gone.
    end->Continue();
    StepSeconds(3.f, Frame);
    EXPECT_EQ(Level::Current(), nullptr) << "continue goes back to the hub";
}

TEST_F(MatchScreensTest, AVictoryFillsTheGaugeAndShowsTheTrophy) {
    auto* end = ui->ArenaLevelEnd();
    end->Show(ArenaLevel::Result{1.f, ArenaLevel::Outcome::Victory, 130, 999});
    // Past the five-second mark, so the reveals have ended and the alphas can be compared with
    // exactly 1.
    StepSeconds(5.5f, Frame);
    auto* panel = end->sceneObject()->transform()->Find("Panel");
    EXPECT_TRUE(panel->Find("Win")->sceneObject()->ActiveSelf());
    EXPECT_FALSE(panel->Find("Lose")->sceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Find("RoundGauge/Fill")->GetComponent<engine::Image>()->FillAmount(), 1.f);
    EXPECT_FLOAT_EQ(panel->Find("Trophy")->GetComponent<engine::Image>()->color().a, 1.f);
    EXPECT_FLOAT_EQ(panel->Find("Win")->GetComponent<engine::CanvasGroup>()->Alpha(), 1.f);
}

// The slot sells one more place in the hand or the discard pile, whichever is smaller, with ties
// going to the discard. A pile at 5 is full, so 5/5 leaves nothing to sell and the slot
// disappears.
TEST_F(MatchScreensTest, TheBuySlotOffersTheSmallerPileAtItsPrice) {
    auto* slot = ui->HUD()->BuySlot();
    struct Case {
        int hand, discard;
        bool active, isDiscard;
        int cost;
    };
    // The price depends on the pile and its present size: the discard costs 15 at 3 and 30 at 4,
    // the hand 25 at 3 and 50 at 4. So 3/4 offers the hand at 25, while 5/4 offers the discard at
    // 30.
    const Case cases[] = {
        {3, 3, true, true, 15}, {3, 4, true, false, 25}, {4, 4, true, true, 30},
        {5, 4, true, true, 30}, {4, 5, true, false, 50}, {5, 5, false, false, 0},
    };
    SetCoins(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hand) + "/" + std::to_string(c.discard));
        board->SetHandCapacity(c.hand);
        board->SetDiscardCapacity(c.discard);
        // The capacities are set behind the slot's back, so it is told to work out its offer
        // again.
        slot->Refresh();
        EXPECT_EQ(slot->sceneObject()->ActiveSelf(), c.active);
        // For a hidden slot neither pile nor price is checked; the last two values of the 5/5 row
        // are placeholders.
        if (!c.active) continue;
        EXPECT_EQ(slot->IsDiscard(), c.isDiscard);
        EXPECT_EQ(slot->Cost(), c.cost);
    }
    board->SetHandCapacity(3);
    board->SetDiscardCapacity(3);
    board->SetMoveLeft(3);
    slot->Refresh();
    // Exactly the price of the discard at 3/3, which checks that a purse equal to the cost is
    // enough and ends at 0.
    SetCoins(15);
    const int moves = board->MoveLeft();
    // One click takes the 15 coins, grows the discard from 3 to 4 and adds a move. No Refresh
    // follows, so the slot itself must move on to the hand at 25, which an empty purse cannot buy.
    slot->OnClick();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(board->DiscardCapacity(), 4);
    EXPECT_EQ(board->MoveLeft(), moves + 1);
    EXPECT_EQ(slot->Cost(), 25) << "the hand is offered next";
    EXPECT_FALSE(slot->GetButtonPlus()->interactable());
}

TEST_F(MatchScreensTest, HudTextsFollowTheirValues) {
    game::UIHUD* hud = ui->HUD();
    auto* bottom = hud->sceneObject()->transform()->Find("Bottom");
    auto* movesText = bottom->Find("SwipeCards/MoveLeft/Value")->GetComponent<engine::Label>();
    // The last move is shown in another colour than two moves are, so both sides of that change
    // are checked.
    hud->SetMoveLeft(1);
    EXPECT_EQ(movesText->Text(), "<color=#FF5555>1</color>");
    hud->SetMoveLeft(2);
    EXPECT_EQ(movesText->Text(), "<color=#91FF55>2</color>");
    hud->SetRound(3, 8);
    EXPECT_EQ(hud->sceneObject()->transform()->Find("Top/Round/Value")->GetComponent<engine::Label>()->Text(),
              "3 / 8");

    game::UITimer* timer = hud->Timer();
    // Two calls in a row, as in a countdown. A part of a second counts as a whole one in the text,
    // so 4.2 reads 00:05.
    timer->Set(6.f, false);
    timer->Set(4.2f, false);
    auto* timerRoot = timer->sceneObject()->transform();
    EXPECT_EQ(timerRoot->Find("Text")->GetComponent<engine::Label>()->Text(), "00:05");
    EXPECT_NEAR(timerRoot->Find("Gauge")->GetComponent<engine::Image>()->FillAmount(), 0.16f, 1e-5);
    // 65 seconds have to carry into the minutes as 01:05.
    timer->Set(65.f, true);
    EXPECT_EQ(timerRoot->Find("Text")->GetComponent<engine::Label>()->Text(), "01:05");
}

TEST_F(MatchScreensTest, SelectAndDiscardMoveTheCurrentCardAndNothingWithoutOne) {
    // The deal may still be moving when SetUp ends, and the current card is read only once the
    // board is at rest.
    Settle();
    game::UISwipeCards* swipe = ui->HUD()->SwipeCards();
    game::BattleCard* card = board->CurrentCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(swipe->CurrentCard(), card);
    // Sizes are taken before each click and compared as differences, so the test does not depend
    // on how many cards the deal had placed.
    const std::size_t hand = board->SelectedCards().size();
    swipe->OnSelectedClick();
    Settle();
    EXPECT_EQ(board->SelectedCards().size(), hand + 1);
    ASSERT_NE(board->CurrentCard(), card);
    const std::size_t discarded = board->DiscardedCards().size();
    swipe->OnDiscardedClick();
    Settle();
    EXPECT_EQ(board->DiscardedCards().size(), discarded + 1);
    // Play the deal out; with no current card left the buttons move nothing and spend nothing.
    for (int i = 0; i < 40 && board->CurrentCard(); ++i) {
        swipe->OnSelectedClick();
        // The select just before may have used up the last card, so the current card is looked up
        // again.
        if (board->CurrentCard()) swipe->OnDiscardedClick();
        Settle();
    }
    // The loop can also stop at its limit of 40 rounds with a card left. The clicks would then
    // have something to move, so the check runs only without a current card.
    if (!board->CurrentCard()) {
        const int moves = board->MoveLeft();
        swipe->OnSelectedClick();
        swipe->OnDiscardedClick();
        EXPECT_EQ(board->MoveLeft(), moves);
    }
}

TEST_F(MatchScreensTest, TheBattleDeckShowsTheMatchDeckAndHidesTheHud) {
    game::UIBattleDeck* deck = ui->BattleDeck();
    // The screen holds twenty card items with two-digit names, reused for whatever deck is shown.
    ASSERT_EQ(deck->BattleCards().size(), 20u);
    EXPECT_EQ(deck->BattleCards()[0]->sceneObject()->Name(), "Card_00");
    EXPECT_EQ(deck->BattleCards()[19]->sceneObject()->Name(), "Card_19");
    game::UIHUD* hud = ui->HUD();
    // The count of open menus is compared with its value before the click, because the HUD counts
    // openings and closings instead of keeping a flag.
    const int hidden = hud->MenusOpenedCount();
    hud->OnDeckClick();
    EXPECT_EQ(hud->MenusOpenedCount(), hidden + 1);
    const auto cards = board->Deck();
    for (std::size_t i = 0; i < cards.size() && i < 20; ++i) {
        // Items follow the order of the deck: card i sits in item i, and looking the card up must
        // give that same item.
        ASSERT_EQ(deck->Item(cards[i]), deck->BattleCards()[i]);
        EXPECT_TRUE(deck->BattleCards()[i]->sceneObject()->ActiveSelf());
        EXPECT_EQ(deck->BattleCards()[i]->Power(), cards[i]->Power());
    }
    EXPECT_EQ(deck->Item(nullptr), nullptr);
    deck->Hide();
    StepSeconds(0.3f, Frame);
    EXPECT_EQ(hud->MenusOpenedCount(), hidden);
    // Hiding also drops the link between cards and items, so a card that was found a moment ago is
    // no longer there.
    EXPECT_EQ(deck->Item(cards[0]), nullptr);

    int steps = 0;
    auto perkAnimation = [](int& count) -> engine::Routine {
        ++count;
        co_yield engine::Routines::WaitForSeconds(1.f);
        ++count;
    };
    // The deck opens itself to play the routine, without its backdrop, and closes when the routine
    // ends. The one frame that follows is enough for the start to show.
    deck->PlayAnimation(perkAnimation(steps));
    Step(1, Frame);
    EXPECT_TRUE(deck->IsPlayingAnimation());
    EXPECT_TRUE(deck->Enabled());
    EXPECT_FALSE(deck->sceneObject()->transform()->Find("Backdrop")->sceneObject()->ActiveSelf());
    // Half a second longer than the routine's wait, which leaves time for the second count and for
    // the closing.
    StepSeconds(1.5f, Frame);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(deck->Enabled()) << "the screen closes when the perk's routine ends";
    EXPECT_FALSE(deck->IsPlayingAnimation());
    EXPECT_TRUE(deck->sceneObject()->transform()->Find("Backdrop")->sceneObject()->ActiveSelf());
}

TEST_F(MatchScreensTest, TheHudSurrenderOpensTheDialogWhoseYesAbortsThisMatch) {
    ui->HUD()->OnSurrenderClick();
    ASSERT_TRUE(ui->Surrender()->Enabled());
    ui->Surrender()->OnYesClick();
    EXPECT_EQ(level->State(), ArenaLevel::StateType::End);
    ASSERT_TRUE(level->LastResult().has_value());
    EXPECT_EQ(level->LastResult()->Outcome, ArenaLevel::Outcome::Abort);
    // The second Yes finds no match to abort and logs a warning. This shows that ending the match
    // detached it from the dialog, so a stale dialog cannot end it twice.
    ui->Surrender()->OnYesClick();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "no running match")) << "the match let go of the dialog";
}

// Needs no match or hub: the failure under test happens while the prefab is being loaded.
class ShopContentTest : public game_testing::GameTest {};

TEST_F(ShopContentTest, AShopWithFewerThanThreeOfferSlotsIsAContentError) {
    // The other references are filled with shared objects from the same prefab, found by their
    // ids. That leaves the two entries in _items as the thing to complain about.
    WriteContent("Prefabs/TwoSlots.json",
                 R"({"template": {"name": "Shop", "transform": {"type": "RectTransform"},
      "components": [{"type": "CanvasGroup"}, {"type": "UIPerkSelection", "fields": {
        "_items": ["#a", "#b"], "_panelRectTransform": "#panel", "_rerollButtonPlus": "#panel",
        "_rerollValueText": "#text", "_panelCanvasGroup": "#panel", "_fadeImage": "#image"}}],
      "children": [
        {"name": "A", "id": "a", "components": [{"type": "UIPerkSelectionItem", "fields": {"_frameColorImage": "#image", "_frameInnerBevelColorImage": "#image", "_pictureBackgroundImage": "#image", "_pictureForegroundImage": "#image", "_pictureLabelText": "#text", "_descriptionText": "#text", "_costText": "#text", "_buttonPlus": "#panel"}}]},
        {"name": "B", "id": "b", "components": [{"type": "UIPerkSelectionItem", "fields": {"_frameColorImage": "#image", "_frameInnerBevelColorImage": "#image", "_pictureBackgroundImage": "#image", "_pictureForegroundImage": "#image", "_pictureLabelText": "#text", "_descriptionText": "#text", "_costText": "#text", "_buttonPlus": "#panel"}}]},
        {"name": "Panel", "id": "panel", "transform": {"type": "RectTransform"}, "components": [{"type": "CanvasGroup"}, {"type": "ButtonPlus"}]},
        {"name": "Text", "id": "text", "transform": {"type": "RectTransform"}, "components": [{"type": "Label"}]},
        {"name": "Image", "id": "image", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]}})");
    // The prefab is written first, then the game is pointed at the test's own content and
    // restarted with it.
    UseOwnContent();
    Restart();
    try {
        // The filter accepts whatever object is loaded, so a rejection by type cannot be mistaken
        // for the expected error.
        engine::Resources::LoadOrThrow("Prefabs/TwoSlots", [](engine::Object*) { return true; });
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentException& error) {
        // A ContentException can have other causes, so the message must name the offer slots.
        EXPECT_NE(std::string(error.what()).find("offer slots"), std::string::npos) << error.what();
    }
}

} // namespace match_screens_test

namespace match_screens_test {

// A first run, by taps only: the guided training played with the HUD's Select and Discard on the
// side each guided pick asks for (the other is refused), the buy slot tapped when the hand points
// at it, the shop closed, the result's continue tapped once it is live, back to the hub.
class TrainingByTapsTest : public game_testing::GameTest {};

// Plays without knowing the script: each pass looks at which screen is enabled and taps what a
// player could tap there. The flags record which stages were seen, and the final checks rely on
// them.
TEST_F(TrainingByTapsTest, TheGuidedTrainingPlaysByTheHudShopAndResultToTheHub) {
    StartMain();
    StepSeconds(4.f, Frame);
    ASSERT_NE(Level::Current(), nullptr);
    EXPECT_EQ(Level::Current()->sceneObject()->Name(), "Training");
    const std::string first = engine::DumpUI();
    EXPECT_NE(first.find("Value [Label \"1 / 3\"]"), std::string::npos) << first;
    EXPECT_NE(first.find("Select [Image] [Button]"), std::string::npos);
    // The line break and the four spaces tie the match to an object of that name at that depth, so
    // a longer name ending in the same word does not count.
    EXPECT_EQ(first.find("\n    Surrender ["), std::string::npos) << "hidden during the training\n" << first;
    EXPECT_EQ(first.find("\n    Deck ["), std::string::npos);

    bool sawShop = false, sawEnd = false, bought = false, select = true;
    int refused = 0;
    // Up to 150 simulated seconds in passes of half a second. The hub ends the loop only after the
    // result has been seen.
    for (float t = 0; t < 150.f && !(sawEnd && GameUI::Instance()->Meta()->Enabled()); t += 0.5f) {
        GameUI* ui = GameUI::Instance();
        // The branches are in order of priority: result and shop are looked at before the HUD, so
        // a pass goes to the screen that has to be dealt with first.
        if (ui->ArenaLevelEnd()->Enabled()) {
            sawEnd = true;
            if (ui->ArenaLevelEnd()->TapButton()->Interactable())
                engine::UIDriver::Tap("GameUI/ArenaLevelEnd/Panel/Tap");
        } else if (ui->PerkSelection()->Enabled()) {
            sawShop = true;
            engine::UIDriver::Tap("GameUI/PerkSelection/Panel/Close");
        } else if (ui->HUD()->Enabled() && ui->TutorialHandScreenSpace()->IsWaiting()) {
            bought = true;
            engine::UIDriver::Tap("GameUI/HUD/Bottom/BuySlot/Button");
        } else if (ui->HUD()->Enabled()) {
            game::PlayerBoard* board = Level::Current() ? Level::Current()->GetPlayerBoard() : nullptr;
            // The card and the side asked for are read before the tap, because an accepted pick
            // changes both.
            const game::BattleCard* card = board ? board->CurrentCard() : nullptr;
            const auto forced = board ? board->ForcedPickHand() : std::nullopt;
            engine::UIDriver::Tap(select ? "GameUI/HUD/Bottom/Select" : "GameUI/HUD/Bottom/Discard");
            StepSeconds(0.5f, Frame);
            // A refusal is counted when a side was asked for, the other one was tapped, and the
            // same card is still current half a second later.
            if (forced && card && *forced != select && board->CurrentCard() == card) ++refused;
            // Sides alternate whether or not the tap was accepted, so a guided pick refused now
            // gets the right side on the next HUD pass and the loop cannot get stuck on it.
            select = !select;
            // This branch has already stepped its half second, so it skips the shared step below
            // and keeps simulated time in line with t.
            continue;
        }
        StepSeconds(0.5f, Frame);
    }
    EXPECT_TRUE(bought);
    EXPECT_GT(refused, 0) << "a guided pick refuses the other side";
    EXPECT_TRUE(sawShop);
    ASSERT_TRUE(sawEnd);
    EXPECT_TRUE(GameUI::Instance()->Meta()->Enabled()) << "back on the hub";
    EXPECT_EQ(Level::Current(), nullptr);
    EXPECT_EQ(TheGame()->Player()->GameLevelNumberReached(), 1);
    EXPECT_EQ(TheGame()->Player()->GemCurrency(), 85) << "the training won";
}

} // namespace match_screens_test

/*
 * Plays the guided training through real pointer input and checks what it forces, which hand it
 * shows and what it leaves behind. Set-up starts the game without a save and steps until the
 * Training level is in battle. From there the helpers build on each other: a swipe drags the
 * current card, a forced placement waits for the board and then swipes, and playing to the buy
 * slot chains three placements. State is reached through the current level and the UI singleton,
 * so the board helper may only be used while a level exists.
 */
#include "game/GameLevel/Training01.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/MatchDriver.h"
#include "game/GameTestSupport.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/UIBuySlot.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"

#include <gtest/gtest.h>

namespace training01_test {

using game::ArenaLevel;
using game::GameUI;
using Level = game::GameLevelOf<ArenaLevel>;
// The step length that turns seconds into step counts. The division is cut to a whole number, so
// int(0.8f / Frame) gives about 24 steps.
constexpr float Frame = 1.f / 30.f;
const char* const BuyButtonPath = "GameUI/HUD/Bottom/BuySlot/Button";

// A first run: the guided training, stepped up to its first deal.
class Training01Test : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartMain();
        // The level is null until its load has got far enough, so the condition tests for it
        // before asking for its state.
        ASSERT_TRUE(StepUntil(
            [] { return Level::Current() && Level::Current()->State() == ArenaLevel::StateType::Battle; }));
        ASSERT_EQ(Level::Current()->sceneObject()->Name(), "Training");
        ASSERT_NE(Level::Current()->GetComponent<game::Training01>(), nullptr);
    }

    // Asks before each step and once more after the last one. A condition that already holds
    // therefore costs no step, and one that comes true in the final step still counts. The default
    // 30 seconds are about 900 steps; running out returns false rather than failing, so callers
    // have to assert the result.
    template <class F>
    bool StepUntil(F done, float seconds = 30.f) {
        for (float t = 0; t < seconds; t += Frame) {
            if (done()) return true;
            Step(1, Frame);
        }
        return done();
    }

    static game::PlayerBoard* Board() { return Level::Current()->GetPlayerBoard(); }
    static GameUI* UI() { return GameUI::Instance(); }
    static bool DragHandShown() { return UI()->TutorialHandWorldSpace()->sceneObject()->ActiveSelf(); }
    static bool TapHandShown() { return UI()->TutorialHandScreenSpace()->sceneObject()->ActiveSelf(); }
    static engine::Button* BuyButton() { return UI()->HUD()->BuySlot()->GetButtonPlus()->Button(); }
    // True only with both buttons active. A false result therefore says that at least one is
    // hidden, not that both are.
    static bool MatchButtonsShown() {
        game::UIHUD* hud = UI()->HUD();
        return hud->SurrenderButton()->sceneObject()->ActiveSelf() &&
               hud->DeckButton()->sceneObject()->ActiveSelf();
    }

    // The current card swiped the way a finger would; the board's answer after the swipe.
    void Swipe(bool hand) {
        game::BattleCard* card = Board()->CurrentCard();
        ASSERT_NE(card, nullptr);
        const auto from = game::MatchDriver::CardScreenPoint(card);
        const auto to = game::MatchDriver::DragAreaPoint(hand ? 0.75f : -0.75f);
        // Both points are optionals, so they are checked before being dereferenced. Positive
        // offsets in the drag area are the hand side and negative ones the discard side.
        ASSERT_TRUE(from && to);
        engine::UIDriver::DragAt(*from, *to - *from, 4);
        // Eight steps, about 0.27 s, give the board time to answer before the caller compares
        // cards.
        Step(8, Frame);
    }

    // Waits for the board to take moves again, then places the current card on its forced side.
    void PlaceForced(bool hand) {
        // The forced pick has three states: empty means no side is forced, true means hand and
        // false means discard. A value alone is not enough to go on, as the board may still be
        // animating.
        ASSERT_TRUE(StepUntil([] { return !Board()->Animating() && Board()->ForcedPickHand().has_value(); }));
        ASSERT_EQ(*Board()->ForcedPickHand(), hand);
        game::BattleCard* card = Board()->CurrentCard();
        Swipe(hand);
        // A different current card is the sign that the move was accepted; a refused swipe leaves
        // the same card in place.
        EXPECT_NE(Board()->CurrentCard(), card);
    }

    // Plays the first deal: hand, discard, hand; up to the buy-slot hand.
    void PlayToTheBuySlot() {
        // A fatal assertion inside a helper returns from that helper only. The wrapper makes it
        // stop this function too, so no further card is played on a board in the wrong state.
        for (bool hand : {true, false, true})
            ASSERT_NO_FATAL_FAILURE(PlaceForced(hand));
        ASSERT_TRUE(StepUntil(TapHandShown));
    }

    void LeaveToTheHub() {
        // The end menu being enabled is not enough: its tap button becomes interactable
        // separately, and the tap needs it. Leaving is complete when the level is gone and the hub
        // is enabled, so both are awaited together.
        ASSERT_TRUE(StepUntil(
            [] {
                return UI()->ArenaLevelEnd()->Enabled() &&
                       UI()->ArenaLevelEnd()->TapButton()->IsInteractable();
            },
            20.f));
        engine::UIDriver::Tap("GameUI/ArenaLevelEnd/Panel/Tap");
        ASSERT_TRUE(StepUntil([] { return Level::Current() == nullptr && UI()->Meta()->Enabled(); }, 20.f));
    }
};

TEST_F(Training01Test, ASwipeInTimeShowsNoHandAHesitationShowsItUntilTheCardIsPlaced) {
    EXPECT_FALSE(MatchButtonsShown()) << "surrender and deck wait for a later match";
    EXPECT_FALSE(DragHandShown() || TapHandShown());
    ASSERT_TRUE(StepUntil([] { return Board()->ForcedPickHand().has_value(); }));
    ASSERT_EQ(Board()->ForcedPickHand(), std::optional<bool>(true));
    EXPECT_EQ(Board()->MoveLeft(), 3);

    // In time: the hand never shows for this card.
    Step(int(0.5f / Frame), Frame);
    game::BattleCard* first = Board()->CurrentCard();
    Swipe(true);
    ASSERT_NE(Board()->CurrentCard(), first);
    // Watches the following card for at most about two seconds and stops early when the board
    // animates or has no card, since the hand is then no longer the question.
    for (int i = 0; i < int(2.f / Frame) && Board()->CurrentCard() && !Board()->Animating(); ++i) {
        EXPECT_FALSE(DragHandShown());
        Step(1, Frame);
    }

    // Waiting: shown after a second of game time, towards the forced side, gone once placed.
    ASSERT_TRUE(StepUntil([] { return Board()->ForcedPickHand() == std::optional<bool>(false); }));
    // The two waits bracket the one-second threshold: about 24 steps make 0.8 s with no hand, and
    // 12 more bring it to 1.2 s, when the hand has to be up.
    Step(int(0.8f / Frame), Frame);
    EXPECT_FALSE(DragHandShown()) << "under a second";
    Step(int(0.4f / Frame), Frame);
    ASSERT_TRUE(DragHandShown());
    EXPECT_TRUE(UI()->TutorialHandWorldSpace()->IsPlaying());
    // The wrong side is refused and the hand goes on.
    game::BattleCard* second = Board()->CurrentCard();
    Swipe(true);
    EXPECT_EQ(Board()->CurrentCard(), second);
    EXPECT_TRUE(DragHandShown());
    Swipe(false);
    EXPECT_NE(Board()->CurrentCard(), second);
    EXPECT_FALSE(DragHandShown());
    EXPECT_FALSE(UI()->TutorialHandWorldSpace()->IsPlaying());
}

// The whole script: the first deal, the buy slot the coins cover, the second deal's six picks
// within its six moves; the result pays the training's gems and the next match shows surrender
// and deck again.
TEST_F(Training01Test, TheScriptForcesEveryPickPointsAtTheBuySlotAndLeavesTheButtonsShownAfterward) {
    // Counted before the guide reaches the buy slot. An equal count after the tap shows that the
    // guide took its own listener off again.
    const std::size_t listeners = BuyButton()->OnClick().ListenerCount();
    ASSERT_NO_FATAL_FAILURE(PlayToTheBuySlot());
    EXPECT_EQ(Level::Current()->Round(), 2) << "the buy slot waits for the next round";
    EXPECT_EQ(Board()->MoveLeft(), 6);
    EXPECT_TRUE(BuyButton()->IsInteractable()) << "the coins cover the slot";
    EXPECT_TRUE(UI()->HUD()->BuySlot()->IsDiscard());
    EXPECT_FALSE(Board()->ForcedPickHand().has_value()) << "no pick is forced while the hand points";
    engine::UIDriver::Tap(BuyButtonPath);
    Step(3, Frame);
    EXPECT_FALSE(TapHandShown());
    EXPECT_EQ(BuyButton()->OnClick().ListenerCount(), listeners);
    EXPECT_EQ(Board()->DiscardCapacity(), 4);
    EXPECT_EQ(Board()->MoveLeft(), 6) << "the override's move count holds";

    // Three of these picks go to the hand and three to the discard, which uses up the six moves.
    // The sizes below match this deal alone: the first deal's two hand cards and one discard are
    // not among them.
    for (bool hand : {false, true, true, true, false, false})
        ASSERT_NO_FATAL_FAILURE(PlaceForced(hand));
    EXPECT_EQ(Board()->MoveLeft(), 0);
    EXPECT_EQ(Board()->SelectedCards().size(), 3u);
    EXPECT_EQ(Board()->DiscardedCards().size(), 3u);
    // Either outcome ends the wait, a new card or a match that is no longer in battle, because the
    // free part that follows is not scripted.
    EXPECT_TRUE(StepUntil([] {
        return Board()->CurrentCard() != nullptr ||
               Level::Current()->State() != ArenaLevel::StateType::Battle;
    }));
    EXPECT_FALSE(Board()->ForcedPickHand().has_value()) << "the rest of the match is free";

    // The match is ended directly instead of being played out. The result can be read on the next
    // line without a step.
    Level::Current()->End(ArenaLevel::Outcome::Victory);
    EXPECT_EQ(Level::Current()->LastResult()->RewardedGems, 85);
    ASSERT_NO_FATAL_FAILURE(LeaveToTheHub());
    EXPECT_TRUE(MatchButtonsShown());
    TheGame()->LoadDefaultLevel();
    ASSERT_TRUE(StepUntil(
        [] { return Level::Current() && Level::Current()->State() == ArenaLevel::StateType::Battle; }));
    EXPECT_NE(Level::Current()->sceneObject()->Name(), "Training");
    EXPECT_TRUE(MatchButtonsShown());
}

// A training left while a hand waits or loops keeps neither on the HUD, nor the buy slot's
// listener: the match ending, or the guide switched off with the hand still up.
TEST_F(Training01Test, LeavingMidGuideStopsBothHands) {
    // The cases cross two choices: which hand is up when the training is left, and whether the
    // match ends or the guide alone is switched off.
    struct Case {
        const char* name;
        bool atBuySlot;
        std::optional<ArenaLevel::Outcome> outcome; // none: the guide is switched off
    };
    const Case cases[] = {{"defeat at the buy slot", true, ArenaLevel::Outcome::Defeat},
                          {"win while the drag hand loops", false, ArenaLevel::Outcome::Victory},
                          {"switched off at the buy slot", true, std::nullopt},
                          {"switched off while the drag hand loops", false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing addresses singles out the first entry, which uses the run that set-up already
        // started. Later entries restart the game so that nothing carries over from the case
        // before.
        if (&c != cases) {
            Restart();
            StartMain();
            ASSERT_TRUE(StepUntil([] {
                return Level::Current() && Level::Current()->State() == ArenaLevel::StateType::Battle;
            }));
        }
        ASSERT_EQ(Level::Current()->sceneObject()->Name(), "Training");
        const std::size_t listeners = BuyButton()->OnClick().ListenerCount();
        if (c.atBuySlot) {
            ASSERT_NO_FATAL_FAILURE(PlayToTheBuySlot());
            // Exactly one listener more than at the start proves that the guide is attached now;
            // without this check, the equal count at the end could pass with nothing ever removed.
            ASSERT_EQ(BuyButton()->OnClick().ListenerCount(), listeners + 1);
        } else {
            ASSERT_TRUE(StepUntil(DragHandShown));
        }
        if (c.outcome) {
            Level::Current()->End(*c.outcome);
            Step(2, Frame);
            EXPECT_FALSE(DragHandShown() || TapHandShown()) << "no hand over the result";
            ASSERT_NO_FATAL_FAILURE(LeaveToTheHub());
        } else {
            // Disabling the component does not end the match, so there is no result to tap away
            // and the hands must be gone within two steps.
            Level::Current()->GetComponent<game::Training01>()->SetEnabled(false);
            Step(2, Frame);
        }
        EXPECT_FALSE(DragHandShown());
        EXPECT_FALSE(UI()->TutorialHandWorldSpace()->IsPlaying());
        EXPECT_FALSE(TapHandShown());
        EXPECT_FALSE(UI()->TutorialHandScreenSpace()->IsWaiting());
        EXPECT_EQ(BuyButton()->OnClick().ListenerCount(), listeners);
        EXPECT_TRUE(MatchButtonsShown());
    }
}

} // namespace training01_test

/*
 * Tests for swiping battle cards. The first two check the plain rules as static functions: where a
 * release sends the card, how hard it pushes the content and how long smoothing lasts. The others
 * enter a real level, wait until a card can be taken and inject touches, then read the outcome
 * from the player board, the HUD and the card itself. The running drag is static state shared by
 * all cards, so a test has to see it ended before another swipe can begin. Touches take effect
 * only when frames are stepped.
 */
#include "game/Battle/BattleCardInteraction.h"

#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIDump.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Characters/UnitDataCategoryExtender.h"
#include "game/Game.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/MatchDriver.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UIBattleCardInfo.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UISwipeCards.h"
#include "game/UI/UIHealthBar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace battle_card_interaction_test {

using game::BattleCardInteraction;
using Flash = game::UISwipeCards::FlashColorType;
using Glow = game::UIHealthBar::GlowType;
using Release = BattleCardInteraction::Release;
using Level = game::GameLevelOf<game::ArenaLevel>;
using engine::Vector2;
using engine::Vector3;

// The checks run in order. At or above the area's height the card goes back, whatever the speed.
// Below it, a horizontal speed beyond 8 decides by its direction, even against the position: nx
// 0.9 with vx -9 discards. Otherwise the position decides, with 0.6 far enough and 0.4 not.
// Exactly 8 is not yet a flick, and positions outside -1 to 1 are valid.
TEST(BattleCardInteractionRulesTest, ReleaseFollowsHeightThenFlickThenPosition) {
    const float h = 600;
    struct Case {
        float nx, vx, y;
        Release expected;
    } cases[] = {
        {0.6f, 0, 300, Release::Hand},     {0.4f, 0, 300, Release::Back},
        {-0.6f, 0, 300, Release::Discard}, {-0.4f, 0, 300, Release::Back},
        {0.9f, -9, 300, Release::Discard}, {-0.9f, 9, 300, Release::Hand},
        {0.9f, 30, 600, Release::Back},    {-0.9f, -30, 601, Release::Back},
        {0.f, 8, 300, Release::Back},      {0.f, -8.01f, 300, Release::Discard},
        {1.7f, 0, 0, Release::Hand},       {-2.5f, 0, 599, Release::Discard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nx " << c.nx << " vx " << c.vx << " y " << c.y);
        EXPECT_EQ(BattleCardInteraction::Decide(c.nx, c.vx, c.y, h), c.expected);
    }
}

TEST(BattleCardInteractionRulesTest, ImpulseIsTwiceTheSpeedUpToTwenty) {
    // A speed of 30 would double to 60 and is cut to 20. The cap applies to the length, so the
    // direction stays: (3, 4) has speed 5 and becomes (6, 8) with length 10.
    EXPECT_FLOAT_EQ(BattleCardInteraction::ReleaseImpulse({30, 0, 0}).Magnitude(), 20.f);
    EXPECT_FLOAT_EQ(BattleCardInteraction::ReleaseImpulse({0, -4, 0}).y, -8.f);
    const Vector3 diagonal = BattleCardInteraction::ReleaseImpulse({3, 4, 0});
    EXPECT_FLOAT_EQ(diagonal.x, 6.f);
    EXPECT_FLOAT_EQ(diagonal.y, 8.f);
    // A speed this close to zero gives exactly zero.
    EXPECT_EQ(BattleCardInteraction::ReleaseImpulse({0.000005f, 0, 0}), Vector3::Zero());
    // The three results fit 0.1 minus the argument, held between 0 and 0.1: -1 gives 0.1, 0.05
    // gives 0.05 and 0.2 gives 0.
    EXPECT_FLOAT_EQ(BattleCardInteraction::SmoothTime(-1.f), 0.1f);
    EXPECT_FLOAT_EQ(BattleCardInteraction::SmoothTime(0.05f), 0.05f);
    EXPECT_FLOAT_EQ(BattleCardInteraction::SmoothTime(0.2f), 0.f);
}

// A due level of the bundled game, swiped by injected touches.
class BattleCardInteractionTest : public game_testing::GameTest {
protected:
    // The order matters: the level is entered from the hub, and the tests take the current card
    // without a null check, so SetUp ends only once one is ready.
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        game::MatchDriver::EnterDueLevel();
        WaitForCard();
    }

    game::PlayerBoard* Board() const { return Level::Current()->GetPlayerBoard(); }
    game::UIHUD* HUD() const { return game::GameUI::Instance()->HUD(); }
    float AreaHeight() const { return HUD()->SwipeCards()->DragAreaRectTransform()->rect().height; }

    void WaitForCard() {
        // Steps at most 1800 frames. The level and the card are tested for null before they are
        // used, as either may not exist yet. FAIL leaves only this function: after a failure in
        // SetUp the test body is skipped, but a test that calls this itself runs on.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            game::ArenaLevel* level = Level::Current();
            if (level && level->State() == game::ArenaLevel::StateType::Battle && !Board()->Animating() &&
                Board()->CurrentCard() && Board()->CurrentCard()->Interactable())
                return;
            Step();
        }
        FAIL() << "no card to swipe";
    }

    // Needs a current card that has a point on screen, since the result is dereferenced unchecked.
    // Call WaitForCard first after a card was placed.
    Vector2 CardPoint() const { return *game::MatchDriver::CardScreenPoint(Board()->CurrentCard()); }
    // Only x is converted, from the -1 to 1 range across the drag area; y is passed on as it is,
    // so callers give it as a share of AreaHeight().
    Vector2 AreaPoint(float nx, float y) const { return Vector2(game::MatchDriver::DragAreaPoint(nx)->x, y); }

    // Presses the current card, moves to `to` in `steps` frames, holds still for `hold` frames
    // and lifts.
    void Swipe(const Vector2& to, int steps, int hold, int finger = 0) {
        // Read once before the press, because the card moves with the finger and a later reading
        // would bend the path.
        const Vector2 from = CardPoint();
        engine::Input::TouchDown(finger, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            // Counting from 1 to steps makes the last move land exactly on the target; with 20
            // steps each covers a twentieth of the way. With 0 steps the finger would not move at
            // all.
            engine::Input::TouchMove(finger, from + (to - from) * (float(i) / float(steps)));
            Step();
        }
        // Holding still lets the drag speed die down, so that the position decides the release and
        // not a flick.
        Step(hold);
        engine::Input::TouchUp(finger);
        Step(2);
    }
};

TEST_F(BattleCardInteractionTest, SwipesPlaceTheCardByWhereAndHowFastTheyEnd) {
    const float h = AreaHeight();
    struct Case {
        const char* name;
        float nx, y;
        int steps, hold;
        Release expected;
    } cases[] = {
        {"slow right of the threshold", 0.6f, 0.5f * h, 20, 10, Release::Hand},
        {"slow short of it", 0.4f, 0.5f * h, 20, 10, Release::Back},
        {"slow left", -0.6f, 0.5f * h, 20, 10, Release::Discard},
        {"above the area", 0.9f, h + 10, 20, 10, Release::Back},
        {"flick right ending left of the middle", -0.3f, 0.5f * h, 0, 0, Release::Hand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitForCard();
        game::BattleCard* card = Board()->CurrentCard();
        // All cases share one level and the piles keep growing, so each case compares with the
        // sizes from just before it.
        const std::size_t hand = Board()->SelectedCards().size();
        const std::size_t discard = Board()->DiscardedCards().size();
        if (c.steps == 0) {
            // Start left so that the flick runs to the right.
            const Vector2 from = CardPoint();
            engine::Input::TouchDown(0, from);
            Step();
            engine::Input::TouchMove(0, AreaPoint(-0.9f, 0.5f * h));
            // The rest lets the speed of the jump to the left fade. The two quick moves that
            // follow, from -0.9 to -0.6 to -0.3, then leave only speed to the right. Resting at
            // -0.3 the card would go back, so only the flick can put it in the hand.
            Step(10);
            engine::Input::TouchMove(0, AreaPoint(-0.6f, 0.5f * h));
            Step();
            engine::Input::TouchMove(0, AreaPoint(c.nx, c.y));
            Step();
            engine::Input::TouchUp(0);
            Step(2);
        } else {
            Swipe(AreaPoint(c.nx, c.y), c.steps, c.hold);
        }
        EXPECT_EQ(BattleCardInteraction::CurrentDrag(), nullptr);
        EXPECT_FALSE(BattleCardInteraction::DragPosition().has_value());
        EXPECT_EQ(Board()->SelectedCards().size(), hand + (c.expected == Release::Hand ? 1 : 0));
        EXPECT_EQ(Board()->DiscardedCards().size(), discard + (c.expected == Release::Discard ? 1 : 0));
        if (c.expected == Release::Back) {
            EXPECT_EQ(Board()->CurrentCard(), card);
        }
        // A dragged card must be back on layer 0 however the swipe ended.
        EXPECT_EQ(card->sceneObject()->Layer(), 0);
        EXPECT_EQ(HUD()->SwipeCards()->FlashColor(), Flash::None);
    }
}

TEST_F(BattleCardInteractionTest, TheHudFlashesTheSideUnderTheFinger) {
    const float h = AreaHeight();
    engine::Input::TouchDown(0, CardPoint());
    Step();
    ASSERT_NE(BattleCardInteraction::CurrentDrag(), nullptr);
    EXPECT_EQ(BattleCardInteraction::CurrentDrag()->Card(), Board()->CurrentCard());
    struct Case {
        float nx, y;
        Flash expected;
    } cases[] = {{-0.75f, 0.5f * h, Flash::Discarded},
                 {0.75f, 0.5f * h, Flash::Selected},
                 {0.f, 0.5f * h, Flash::None},
                 {0.75f, h, Flash::None},
                 {-0.4f, 0.1f * h, Flash::None}};
    // One drag runs through all cases without lifting, so the None cases also show that a flash
    // goes out again when the finger comes back to the middle or reaches the top of the area.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nx << " " << c.y);
        engine::Input::TouchMove(0, AreaPoint(c.nx, c.y));
        Step(2);
        EXPECT_EQ(HUD()->SwipeCards()->FlashColor(), c.expected);
    }
    engine::Input::TouchMove(0, AreaPoint(0.75f, 0.5f * h));
    Step(20);
    // Lifting ends the flash within one frame, even though the finger was still on the selecting
    // side.
    engine::Input::TouchUp(0);
    Step();
    EXPECT_EQ(HUD()->SwipeCards()->FlashColor(), Flash::None);
    EXPECT_EQ(Board()->SelectedCards().size(), 1u);
}

TEST_F(BattleCardInteractionTest, ASecondFingerStartsAndEndsNothing) {
    const float h = AreaHeight();
    game::BattleCard* card = Board()->CurrentCard();
    engine::Input::TouchDown(0, CardPoint());
    Step();
    // At 0.2 the first finger is short of either side, so a card placed at this stage could only
    // come from the second finger.
    engine::Input::TouchMove(0, AreaPoint(0.2f, 0.5f * h));
    Step(3);
    ASSERT_EQ(BattleCardInteraction::CurrentDragId(), 0);
    // The second finger lands where the card now is and lifts far on the left.
    engine::Input::TouchDown(1, CardPoint());
    Step();
    engine::Input::TouchMove(1, AreaPoint(-0.9f, 0.5f * h));
    Step(10);
    engine::Input::TouchUp(1);
    Step(2);
    EXPECT_EQ(BattleCardInteraction::CurrentDragId(), 0);
    ASSERT_NE(BattleCardInteraction::CurrentDrag(), nullptr);
    // A lift at -0.9 would discard the card if the second finger counted.
    EXPECT_TRUE(Board()->DiscardedCards().empty());
    engine::Input::TouchMove(0, AreaPoint(0.75f, 0.5f * h));
    Step(20);
    engine::Input::TouchUp(0);
    Step(2);
    ASSERT_EQ(Board()->SelectedCards().size(), 1u);
    EXPECT_EQ(Board()->SelectedCards().front(), card);
}

TEST_F(BattleCardInteractionTest, ADragTiltsTheCardAndTheReleasePushesItsContent) {
    const float h = AreaHeight();
    game::BattleCard* card = Board()->CurrentCard();
    engine::Transform* content = card->ContentTransform();
    ASSERT_NE(content, nullptr);
    engine::Input::TouchDown(0, CardPoint());
    Step();
    // The lean comes from the speed of the drag, not from its distance: after 20 still frames at
    // -0.6 it must be exactly zero, and one quick move to the right brings it back.
    engine::Input::TouchMove(0, AreaPoint(-0.6f, 0.5f * h));
    Step(20);
    EXPECT_EQ(card->Tilt(), Vector2::Zero()) << "a card held still does not lean";
    engine::Input::TouchMove(0, AreaPoint(0.f, 0.5f * h));
    Step();
    EXPECT_GT(card->Tilt().x, 0.f) << "the card leans in the drag direction";
    EXPECT_LE(card->Tilt().x, 15.f);
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation. A result near 1 means the same orientation, so staying below the limit proves a
    // turn.
    EXPECT_LT(std::abs(engine::Quaternion::Dot(content->LocalRotation(), engine::Quaternion::Identity())),
              0.99999f)
        << "the content turns towards the lean";
    // The lift follows one frame after this move, while the card still has speed, because the
    // release impulse is taken from that speed.
    engine::Input::TouchMove(0, AreaPoint(0.6f, 0.5f * h));
    Step();
    engine::Input::TouchUp(0);
    Step();
    EXPECT_EQ(card->Tilt(), Vector2::Zero());
    EXPECT_GT((content->Position() - card->transform()->Position()).Magnitude(), 0.01f)
        << "the release pushes the content off the card";
    StepSeconds(1.2f);
    // The comparison is exact, so the content has to be set to zero at the end and not merely come
    // close.
    EXPECT_EQ(content->LocalPosition(), Vector3::Zero()) << "back under the card after a second";
    EXPECT_GT(std::abs(engine::Quaternion::Dot(content->LocalRotation(), engine::Quaternion::Identity())),
              0.9999f);
}

// The card's own looks, on a card lying still on the deck.
TEST_F(BattleCardInteractionTest, AnImpulseOvershootsAlongItAndATiltEasesInExactly) {
    game::BattleCard* card = Board()->CurrentCard();
    engine::Transform* content = card->ContentTransform();
    // The push runs along x only, so y has to stay at zero. The second push points down, and its
    // effect must show within three frames although the first has not run out.
    card->AddImpulse({5, 0, 0});
    Step(3);
    const Vector3 offset = content->Position() - card->transform()->Position();
    EXPECT_GT(offset.x, 0.05f);
    EXPECT_NEAR(offset.y, 0.f, 1e-4f);
    card->AddImpulse({0, -5, 0});
    Step(3);
    EXPECT_LT(content->Position().y - card->transform()->Position().y, 0.f) << "a new push replaces the old";
    StepSeconds(1.1f);
    EXPECT_EQ(content->LocalPosition(), Vector3::Zero());

    card->SetTilt({10, -5});
    // The tilt's x and y are used as the Euler angles about the same axes, here 10 and -5 degrees.
    const engine::Quaternion target = engine::Quaternion::Euler(10, -5, 0);
    Step();
    EXPECT_LT(std::abs(engine::Quaternion::Dot(content->LocalRotation(), target)), 0.9999f) << "eased in";
    StepSeconds(3.f);
    EXPECT_EQ(content->LocalRotation(), target) << "set exactly once close enough";
}

TEST_F(BattleCardInteractionTest, ADragShowsTheCardsDetailsAndHowEachEnemyFaresUntilItEnds) {
    const float h = AreaHeight();
    game::BattleCard* card = Board()->CurrentCard();
    game::UIBattleCardInfo* info = HUD()->BattleCardInfo();
    const auto& enemies = Level::Current()->GetEnemyBoard()->EnemyCharacters();
    ASSERT_FALSE(enemies.empty());
    // Reads the bars anew at each call, so the same helper serves during the drag and after it.
    auto glows = [&] {
        std::vector<game::UIHealthBar::GlowType> found;
        for (game::UnitCharacter* enemy : enemies)
            found.push_back(enemy->HealthBar()->glowType());
        return found;
    };
    std::vector<game::UIHealthBar::GlowType> expected;
    // The pair depends on the dragged card's category: an enemy of the first category glows weak,
    // one of the second strong. Magic is tested first because such a card lights up no enemy.
    const auto [weak, strong] = game::UnitDataCategoryExtender::GetWeakAndStrong(card->Category());
    for (game::UnitCharacter* enemy : enemies) {
        const auto category = enemy->MetaCard()->Data()->Category();
        expected.push_back(card->Category() == game::UnitData::CategoryType::Magic ? Glow::None
                           : category == weak                                      ? Glow::Weak
                           : category == strong                                    ? Glow::Strong
                                                                                   : Glow::None);
    }
    EXPECT_FALSE(info->sceneObject()->ActiveSelf());

    engine::Input::TouchDown(0, CardPoint());
    Step();
    EXPECT_TRUE(info->sceneObject()->ActiveSelf());
    const std::string dump = engine::DumpUI(info->sceneObject());
    // The power is looked for in brackets after a space, so a power of 12 must appear as " (12)"
    // and does not match inside a longer number.
    EXPECT_NE(dump.find(" (" + std::to_string(card->Power()) + ")"), std::string::npos) << dump;
    EXPECT_EQ(glows(), expected);

    engine::Input::TouchMove(0, AreaPoint(0.75f, 0.5f * h));
    Step(20);
    engine::Input::TouchUp(0);
    Step(2);
    EXPECT_FALSE(info->sceneObject()->ActiveSelf());
    // Ending the drag must clear the glow on each enemy, including those that had none.
    EXPECT_EQ(glows(), std::vector<Glow>(enemies.size(), Glow::None));
}

// The HUD's buttons wait for a running swipe: a tap of another finger meanwhile moves nothing.
TEST_F(BattleCardInteractionTest, SelectAndDiscardDoNothingWhileACardIsDragged) {
    const float h = AreaHeight();
    const int moves = Board()->MoveLeft();
    engine::Input::TouchDown(0, CardPoint());
    Step();
    engine::Input::TouchMove(0, AreaPoint(0.2f, 0.5f * h));
    Step(3);
    for (const char* path : {"GameUI/HUD/Bottom/Select", "GameUI/HUD/Bottom/Discard"}) {
        // Uses finger 1, since finger 0 is still holding the card.
        engine::UIDriver::Tap(path, 1);
        Step(3);
    }
    EXPECT_TRUE(Board()->SelectedCards().empty());
    EXPECT_TRUE(Board()->DiscardedCards().empty());
    EXPECT_EQ(Board()->MoveLeft(), moves);
    // Lifted at 0.2, the card goes back to the deck, so the one selected card at the end comes
    // from the tap alone.
    engine::Input::TouchUp(0);
    Step(2);
    WaitForCard();
    engine::UIDriver::Tap("GameUI/HUD/Bottom/Select", 1);
    Step(3);
    EXPECT_EQ(Board()->SelectedCards().size(), 1u) << "once released they work again";
}

// A card disabled mid-drag (its level left) lets the drag go without a move: later drags work.
TEST_F(BattleCardInteractionTest, ACardDisabledMidDragEndsTheDragWithoutAMove) {
    const float h = AreaHeight();
    game::BattleCard* card = Board()->CurrentCard();
    engine::Input::TouchDown(0, CardPoint());
    Step();
    // At 0.75 a normal lift would put the card in the hand, which makes the empty hand after the
    // later lift a real check.
    engine::Input::TouchMove(0, AreaPoint(0.75f, 0.5f * h));
    Step(5);
    ASSERT_NE(BattleCardInteraction::CurrentDrag(), nullptr);
    card->sceneObject()->SetActive(false);
    // Checked without a step in between: disabling the card has to release the shared drag at
    // once. If it stayed set, the swipe at the end could not start.
    EXPECT_EQ(BattleCardInteraction::CurrentDrag(), nullptr);
    EXPECT_FALSE(BattleCardInteraction::DragPosition().has_value());
    engine::Input::TouchUp(0);
    Step(2);
    EXPECT_TRUE(Board()->SelectedCards().empty());
    card->sceneObject()->SetActive(true);
    WaitForCard();
    Swipe(AreaPoint(0.75f, 0.5f * h), 10, 10);
    EXPECT_EQ(Board()->SelectedCards().size(), 1u);
}

} // namespace battle_card_interaction_test

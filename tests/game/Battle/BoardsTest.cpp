/*
 * Checks how the enemy board forms a wave, how the player board deals and moves cards, how the
 * sequencer groups a hand, and the number rules behind strikes and hits. Enemy tests build a bare
 * board and fill SpawnInfos before calling Spawn(); player tests use the stage's own board with
 * its first turn dealt. Card moves are animated and the board refuses another one meanwhile, so
 * Settle() stands between moves. The plain TEST cases call static functions and need no scene.
 */
#include "StageTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/AttackSquad.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/UIHUD.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace boards_test {

using game::ArenaLevel;
using game::BattleCard;
using game::EnemyBoard;
using game::PlayerBoard;
using game::UnitData;
using Level = game::GameLevelOf<ArenaLevel>;

class EnemyBoardTest : public game_testing::GameTest {
protected:
    // The board is created after StartMain() on an object of its own, so it holds no wave until a
    // test gives it one.
    void SetUp() override {
        GameTest::SetUp();
        StartMain();
        board = engine::SceneObject::Create("Enemies")->AddComponent<EnemyBoard>();
    }
    // Takes the unit's short name and adds the "UNIT." prefix of its data ID, so Entry("Mage")
    // looks up "UNIT.Mage".
    EnemyBoard::SpawnInfo Entry(const char* unit) {
        return {game::GameResources::Instance()->GetData<UnitData>(std::string("UNIT.") + unit),
                UnitData::FactionType::Neutral, 1.f};
    }
    EnemyBoard* board = nullptr;
};

TEST_F(EnemyBoardTest, AWaveStandsInFormationOrderMagicRangedInfantryCavalry) {
    // Listed out of formation order on purpose: Cavalry, Magic, Infantry must come out as Magic,
    // Infantry, Cavalry.
    board->SpawnInfos = {Entry("Knight"), Entry("Mage"), Entry("Swordsman")};
    board->Spawn();
    const auto& enemies = board->EnemyCharacters();
    ASSERT_EQ(enemies.size(), 3u);
    const char* names[] = {"Mage", "Swordsman", "Knight"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(enemies[i]->sceneObject()->Name(), names[i]);
        // Three enemies stand 2 apart and centred on 0, at x = -2, 0 and 2.
        EXPECT_FLOAT_EQ(enemies[i]->transform()->LocalPosition().x, -2.f + 2.f * float(i));
        EXPECT_EQ(enemies[i]->Health(), enemies[i]->MaxHealth());
    }
}

TEST_F(EnemyBoardTest, FiveStandAtMostTheLastInFormationOrderLeftOut) {
    // Sorted, the seven are Mage, two Archers, two Swordsmen, two Knights, and the cut after five
    // drops both Knights. Cutting before sorting would keep them, as they come first in this list.
    board->SpawnInfos = {Entry("Knight"), Entry("Knight"),    Entry("Swordsman"), Entry("Mage"),
                         Entry("Archer"), Entry("Swordsman"), Entry("Archer")};
    board->Spawn();
    const auto& enemies = board->EnemyCharacters();
    ASSERT_EQ(enemies.size(), 5u);
    for (auto* enemy : enemies)
        EXPECT_NE(enemy->sceneObject()->Name(), "Knight");
    // The last two places are checked because five enemies do not simply extend the line of three,
    // which would put the fifth at x = 6.
    EXPECT_FLOAT_EQ(enemies[3]->transform()->LocalPosition().z, -0.75f);
    EXPECT_FLOAT_EQ(enemies[4]->transform()->LocalPosition().x, 1.25f);
}

TEST_F(EnemyBoardTest, TheDeadStayUntilTheBoardIsClearedWithTheLiving) {
    board->SpawnInfos = {Entry("Mage"), Entry("Archer")};
    board->Spawn();
    // Both pointers are taken before the kill, because the dead enemy leaves the list and the
    // living one moves to index 0.
    game::UnitCharacter* dead = board->EnemyCharacters()[0];
    game::UnitCharacter* living = board->EnemyCharacters()[1];
    dead->ApplyDamage(dead->Health(), 1.f);
    EXPECT_EQ(dead->Health(), 0);
    EXPECT_EQ(board->EnemyCharacters().size(), 1u);
    EXPECT_TRUE(dead->sceneObject()->ActiveSelf()) << "it fades out on the board";
    // Unregistering a character that is no longer listed must change nothing, least of all remove
    // the one still alive.
    board->UnregisterCharacter(dead);
    EXPECT_EQ(board->EnemyCharacters().size(), 1u);
    // Clear() also reaches the dead figure, so the board has to keep track of it apart from
    // EnemyCharacters(), which lists the living.
    board->Clear();
    EXPECT_TRUE(dead->IsUnspawned());
    EXPECT_TRUE(living->IsUnspawned());
    EXPECT_TRUE(board->EnemyCharacters().empty());
}

TEST_F(EnemyBoardTest, AnEntryWithoutAUnitIsSkippedWithAnError) {
    // A default SpawnInfo names no unit. It must cost just its own place: the Mage after it still
    // spawns.
    board->SpawnInfos = {EnemyBoard::SpawnInfo{}, Entry("Mage")};
    board->Spawn();
    EXPECT_EQ(board->EnemyCharacters().size(), 1u);
    EXPECT_TRUE(Logged(engine::LogType::Error, "an enemy spawn entry has no unit"));
}

class PlayerBoardTest : public game_testing::StageTest {};

TEST_F(PlayerBoardTest, ATurnDealsTenDistinctDeckCardsStackedOnTheDeck) {
    EXPECT_EQ(board->Deck().size(), 20u);
    EXPECT_EQ(board->MaxHealth(), board->Health());
    const auto& drawn = board->DrawnCards();
    ASSERT_EQ(drawn.size(), 10u);
    // Putting the pointers in a set drops duplicates, so a size of 10 proves that no card was
    // dealt twice.
    EXPECT_EQ(std::set<BattleCard*>(drawn.begin(), drawn.end()).size(), 10u);
    // Index 0 is the top of the pile and the one card that can be played; the next one does not
    // react yet.
    EXPECT_EQ(board->CurrentCard(), drawn[0]);
    EXPECT_TRUE(drawn[0]->Interactable());
    EXPECT_FALSE(drawn[1]->Interactable());
    EXPECT_TRUE(drawn[0]->ExpandedRaycastTarget());
    EXPECT_EQ(drawn[3]->sceneObject()->Name().substr(0, 7), "Card03_");
    const float deckY = board->DeckTransform()->Position().y;
    // Ten cards have nine gaps of 0.125, so the top card lies 1.125 above the deck and the last
    // one exactly on it.
    EXPECT_NEAR(drawn[0]->transform()->Position().y, deckY + 0.125f * 9, 1e-4f);
    EXPECT_NEAR(drawn[9]->transform()->Position().y, deckY, 1e-4f);
    EXPECT_EQ(board->MoveLeft(), 10);
}

TEST_F(PlayerBoardTest, MovesSpendMovesRespectCapacitiesAndReplacingIsFree) {
    // The move count is hand capacity plus discard capacity, so it falls here from 5 + 5 to 1 + 5.
    board->SetHandCapacity(1);
    BattleCard* first = board->CurrentCard();
    // The second argument chooses the side: false places the card in the hand, true discards it.
    EXPECT_TRUE(board->MoveCard(first, false));
    EXPECT_FALSE(board->MoveCard(board->CurrentCard(), false)) << "refused while animating";
    Settle();
    EXPECT_EQ(board->MoveLeft(), 5) << "the new move count of 1 + 5, less the move";
    BattleCard* second = board->CurrentCard();
    EXPECT_NE(second, first);
    // A refused move leaves the card current and spends nothing, as the move count further down
    // confirms.
    EXPECT_FALSE(board->MoveCard(second, false)) << "the hand is full";
    EXPECT_EQ(board->CurrentCard(), second);
    // The card already lies in the hand, so placing it there again passes the capacity check and
    // keeps the count at 5.
    EXPECT_TRUE(board->MoveCard(first, false)) << "re-placing is free";
    Settle();
    EXPECT_EQ(board->MoveLeft(), 5);
    // A full hand does not block discarding. This one costs a move, from 5 to 4.
    EXPECT_TRUE(board->MoveCard(second, true));
    Settle();
    EXPECT_EQ(board->DiscardedCards().front(), second);
    EXPECT_EQ(board->MoveLeft(), 4);
}

TEST_F(PlayerBoardTest, AForcedSideRefusesTheOtherUntilAMovePassesIt) {
    // The argument follows MoveCard(), where false means the hand, but ForcedPickHand() answers
    // the opposite question and so reports true.
    board->ForcePickCurrentCard(false);
    BattleCard* card = board->CurrentCard();
    EXPECT_FALSE(board->DrawnCards()[1]->Interactable());
    // A refused move must leave the forced side in place; otherwise a second try on the wrong side
    // would succeed.
    EXPECT_FALSE(board->MoveCard(card, true));
    EXPECT_EQ(board->ForcedPickHand(), std::optional<bool>(true));
    EXPECT_EQ(board->CurrentCard(), card);
    EXPECT_TRUE(board->MoveCard(card, false));
    EXPECT_FALSE(board->ForcedPickHand().has_value());
}

TEST_F(PlayerBoardTest, SettersClampTheirValues) {
    ASSERT_EQ(board->MoveLeft(), 10);
    // The hand holds at most 5, and the discard side set below at least 1. The move count becomes
    // 5 + 1 = 6, and the 10 moves left are cut to match.
    board->SetHandCapacity(7);
    EXPECT_EQ(board->HandCapacity(), 5);
    board->SetDiscardCapacity(0);
    EXPECT_EQ(board->DiscardCapacity(), 1);
    EXPECT_EQ(board->MoveCount(), 6);
    EXPECT_EQ(board->MoveLeft(), 6) << "a smaller board leaves no more moves than it allows";
    // The move count now rises to 5 + 3 = 8, but the moves left stay as they were.
    board->SetDiscardCapacity(3);
    EXPECT_EQ(board->MoveLeft(), 6) << "a larger one gives none by itself";
    board->SetHealth(-10);
    EXPECT_EQ(board->Health(), 0);
    const int shield = board->Shield();
    board->AddShield(0, {});
    EXPECT_EQ(board->Shield(), shield);
    board->AddShield(2, {});
    EXPECT_EQ(board->Shield(), shield + 2);
}

TEST_F(PlayerBoardTest, CoinsSetRefreshEverythingAndCoinsWonOnlyTheBuySlot) {
    game::PlayerResources& resources = Level::Current()->GetPlayerResources();
    auto* hud = game::GameUI::Instance()->HUD();
    auto* shop = game::GameUI::Instance()->PerkSelection();
    EXPECT_EQ(resources.CoinResourcePoints(), Level::Current()->StartCoin);
    // Both counters are read first and compared by difference, because starting the stage may
    // already have refreshed these screens.
    const int shopRefreshes = shop->RefreshCount(), slotRefreshes = hud->BuySlotRefreshCount();
    resources.SetCoinResourcePoints(50);
    EXPECT_EQ(hud->CoinValue(), 50);
    EXPECT_EQ(shop->RefreshCount(), shopRefreshes + 1) << "a closed shop is refreshed too";
    EXPECT_EQ(hud->BuySlotRefreshCount(), slotRefreshes + 1);
    // Winning 12 on top of 50 gives 62 within the call, before any frame is stepped. The shop's
    // counter must stay put while the buy slot's goes up again.
    resources.SpawnCollectResourcePoints(game::PlayerResources::ResourcePointType::Coin, {100, 100}, 12, 50,
                                         180);
    EXPECT_EQ(resources.CoinResourcePoints(), 62);
    EXPECT_EQ(shop->RefreshCount(), shopRefreshes + 1);
    EXPECT_EQ(hud->BuySlotRefreshCount(), slotRefreshes + 2);
    EXPECT_THROW(
        resources.SpawnCollectResourcePoints(game::PlayerResources::ResourcePointType(1), {}, 1, 0, 0),
        engine::ArgumentOutOfRangeException);
}

TEST_F(PlayerBoardTest, TheSequencerGroupsRunsOfACategoryAndRaisesTheMultiplierPerExtraCard) {
    using C = UnitData::CategoryType;
    std::vector<BattleCard*> hand;
    // Picks five different deck cards in a fixed order of categories. The search skips cards
    // already in the hand, so the second Ranged is another card and not the first one again.
    for (C category : {C::Ranged, C::Ranged, C::Cavalry, C::Infantry, C::Infantry})
        for (BattleCard* card : board->Deck())
            if (card->Category() == category && std::find(hand.begin(), hand.end(), card) == hand.end()) {
                hand.push_back(card);
                break;
            }
    ASSERT_EQ(hand.size(), 5u);
    game::AttackSequencer* sequencer = board->GetAttackSequencer();
    sequencer->Initialize(5);
    std::vector<float> multipliers;
    for (BattleCard* card : hand) {
        // AddCard() is a routine that needs frames to finish. The loop stops after 60 steps, or 2
        // s, so a routine that hangs fails the test instead of blocking it.
        auto add = engine::Routines::Run(sequencer->AddCard(card));
        for (int i = 0; i < 60 && add.IsRunning(); ++i)
            Step(1, 1.f / 30.f);
        multipliers.push_back(sequencer->MultiplierValue());
    }
    // The second Ranged extends a run and raises 1 to 2. Cavalry and the first Infantry each open
    // a new squad and leave it at 2; the second Infantry raises it to 3.
    EXPECT_EQ(multipliers, (std::vector<float>{1, 2, 2, 2, 3}));
    const auto squads = sequencer->UsedSquads();
    ASSERT_EQ(squads.size(), 3u);
    // Placed at -220, 0 and 110; each later card moves its box half a slot to the right.
    const float xs[] = {-165, 0, 165};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(squads[i]->transform()->LocalPosition().x, xs[i], 1e-3f);
    EXPECT_EQ(squads[0]->Value(), hand[0]->AttackPower() + hand[1]->AttackPower());
    EXPECT_EQ(squads[1]->Category(), C::Cavalry);
    sequencer->sceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(sequencer->MultiplierValue(), 1.f) << "deactivating resets it";
    EXPECT_TRUE(sequencer->UsedSquads().empty());
}

TEST(PlayerBoardRules, EachEnemysStrikeIsRoundedOnItsOwnThenTheShieldsShare) {
    // 15 * 1.5 = 22.5 counts as 22 and 16 * 1.5 as 24, which makes 46. A shield share of a quarter
    // leaves 34.5, counted as 34; taking the quarter off each strike before rounding would give 17
    // + 18 = 35.
    EXPECT_EQ(PlayerBoard::GetStrikeDamage({15, 16}, 1.5f, 0.f), 46);
    EXPECT_EQ(PlayerBoard::GetStrikeDamage({15, 16}, 1.5f, 0.25f), 34);
    EXPECT_EQ(PlayerBoard::GetStrikeDamage({}, 1.5f, 0.25f), 0);
}

TEST(AttackSquadRules, AHitNeverSpendsMoreThanTheTargetCanTake) {
    struct Case {
        float modifier;
        // In the first case 3 * 1.5 = 4.5 deals 4 and spends all 3. In the third, 10 * 1.5 = 15 is
        // capped at the 7 health left, and 7 / 1.5 = 4.67 rounds to 5 spent, leaving 5 unspent.
        int health, value, damage, spent;
    } cases[] = {{1.5f, 5, 3, 4, 3}, {0.5f, 100, 5, 2, 5}, {1.5f, 7, 10, 7, 5}, {1.f, 3, 10, 3, 3}};
    for (const Case& c : cases) {
        const auto hit = game::AttackSquad::GetHit(c.modifier, c.health, c.value);
        EXPECT_EQ(hit.damage, c.damage) << c.modifier << " " << c.health << " " << c.value;
        EXPECT_EQ(hit.spent, c.spent) << c.modifier << " " << c.health << " " << c.value;
    }
}

// A lower number plays earlier. The order differs from the enemy formation, where Infantry comes
// before Cavalry, so the two priority functions are not interchangeable.
TEST(PlayerBoardRules, TheHandPlaysMagicRangedCavalryInfantry) {
    using C = UnitData::CategoryType;
    EXPECT_LT(PlayerBoard::PlayPriority(C::Magic), PlayerBoard::PlayPriority(C::Ranged));
    EXPECT_LT(PlayerBoard::PlayPriority(C::Ranged), PlayerBoard::PlayPriority(C::Cavalry));
    EXPECT_LT(PlayerBoard::PlayPriority(C::Cavalry), PlayerBoard::PlayPriority(C::Infantry));
    // A value outside the enum throws in both functions instead of getting some default place in
    // the order.
    EXPECT_THROW(PlayerBoard::PlayPriority(C(7)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(EnemyBoard::FormationPriority(C(-1)), engine::ArgumentOutOfRangeException);
}

} // namespace boards_test

/*
 * Checks battle cards, the figures they spawn, the enemies they fight and the attack sequencer, on
 * a running stage whose player board comes from the fixture base as `board`. An animated change
 * has two parts: the state changes inside the call, while labels, colours and scales follow as
 * frames are stepped. Tests therefore read a value right after a call and again after
 * StepSeconds(), and the times between those reads matter. Cards are taken from the deck already
 * dealt, by position, category or visibility, so most tests assert that they found one first.
 */
#include "game/Battle/BattleCard.h"

#include "StageTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/AttackSequencer.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/FX/HitValueFX.h"
#include "game/Game.h"
#include "game/GameData/DataNotFoundException.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/Player/IUnitMetaCard.h"
#include "game/UI/UIHealthBar.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace battle_card_test {

using game::ArenaLevel;
using game::BattleCard;
using game::UnitData;
using Level = game::GameLevelOf<ArenaLevel>;
using F = UnitData::FactionType;

// Seconds per step. At this size 0.6 s is 18 steps, enough to tell apart the moments before and
// after a label or colour changes.
constexpr float Frame = 1.f / 30.f;

class BattleCardTest : public game_testing::StageTest {
protected:
    // Returns the first match in deck order, so repeated calls give the same card while the deck
    // stays as it is. It gives null when the deck has no card of the category; callers must check
    // for that.
    BattleCard* CardOf(UnitData::CategoryType category) const {
        for (BattleCard* card : board->Deck())
            if (card->Category() == category) return card;
        return nullptr;
    }
};

TEST_F(BattleCardTest, SetShowsThePowerTheRomanMarkAboveOneAndTheSkinsColours) {
    BattleCard* card = board->CurrentCard();
    ASSERT_NE(card, nullptr);
    // Passing the card its own meta card changes just the power and faction, so the later
    // expectations differ from these by those two values alone.
    card->Set(card->MetaCard(), 1, F::Neutral);
    EXPECT_FALSE(card->UpgradeMarkText()->sceneObject()->ActiveSelf());
    EXPECT_EQ(card->PowerText()->Text(), "1");
    card->Set(card->MetaCard(), 3, F::Royal);
    EXPECT_TRUE(card->UpgradeMarkText()->sceneObject()->ActiveSelf());
    EXPECT_EQ(card->UpgradeMarkText()->Text(), "III");
    // The skins are looked up by the faction's enum value, so the order of the skin list has to
    // follow the order of the enum.
    const auto& skin = game::GameResources::Instance()->CardFactionSkins()[std::size_t(F::Royal)];
    // The alpha of 0.75 belongs to the mark and is checked as a fixed number, while the red
    // channel is compared with the skin.
    EXPECT_FLOAT_EQ(card->UpgradeMarkText()->color().a, 0.75f);
    EXPECT_FLOAT_EQ(card->UpgradeMarkText()->color().r, skin.Color.r);
    EXPECT_EQ(card->PortraitImage()->sprite(), card->MetaCard()->Data()->GetPortrait(F::Royal));
    // The text joins unit name, power and faction with underscores, so a Knight here would read
    // "Knight_3_Royal".
    EXPECT_EQ(card->ToString(), card->MetaCard()->Data()->Name() + "_3_Royal");
    // Attack power grows in proportion to the card's power: a meta card with 5 gives 15 at power
    // 3.
    EXPECT_EQ(card->AttackPower(), card->MetaCard()->AttackPower() * 3);
}

TEST_F(BattleCardTest, PowerUpsAreRefusedAtFourInstantOnesKeepDeckCardsHidden) {
    // Cards not dealt this turn are inactive. The loop keeps the last of them, but any would do.
    BattleCard* hidden = nullptr;
    for (BattleCard* card : board->Deck())
        if (!card->sceneObject()->ActiveSelf()) hidden = card;
    ASSERT_NE(hidden, nullptr);
    // The card starts at power 1, so three raises take it through 2 and 3 to 4 and the fourth call
    // must return false without changing it.
    EXPECT_TRUE(hidden->TryPowerUp(true));
    EXPECT_EQ(hidden->Power(), 2);
    EXPECT_FALSE(hidden->sceneObject()->ActiveSelf());
    EXPECT_TRUE(hidden->TryPowerUp(true));
    EXPECT_TRUE(hidden->TryPowerUp(true));
    EXPECT_FALSE(hidden->TryPowerUp(true));
    EXPECT_EQ(hidden->Power(), 4);
    // Changing to the faction the card already has counts as no change and is refused.
    EXPECT_FALSE(hidden->TryChangeFaction(hidden->Faction(), true));
}

TEST_F(BattleCardTest, AnAnimatedPowerUpRaisesThePowerAtOnceAndTheLabelLater) {
    BattleCard* card = board->CurrentCard();
    const int power = card->Power();
    ASSERT_TRUE(card->TryPowerUp(false));
    EXPECT_EQ(card->Power(), power + 1);
    // The label still shows the old number because the animation writes it, not TryPowerUp(). Code
    // that needs the current power must read Power(), not the text.
    EXPECT_EQ(card->PowerText()->Text(), std::to_string(power));
    StepSeconds(0.6f, Frame);
    EXPECT_EQ(card->PowerText()->Text(), std::to_string(power));
    // Brings the total to 0.9 s. The label must switch somewhere after 0.6 s and by this point,
    // which leaves the exact frame open.
    StepSeconds(0.3f, Frame);
    EXPECT_EQ(card->PowerText()->Text(), std::to_string(power + 1));
}

TEST_F(BattleCardTest, AGlowFadesInOnceAndTheSameGlowAgainDoesNothing) {
    BattleCard* card = board->CurrentCard();
    // Puts the card in a known state first, since the current card may already glow, and gives any
    // running fade half a second to end.
    card->SetGlow(BattleCard::GlowType::None);
    StepSeconds(0.5f, Frame);
    card->SetGlow(BattleCard::GlowType::Selected);
    EXPECT_FLOAT_EQ(card->GlowImage()->color().a, 0.f);
    StepSeconds(0.15f, Frame);
    // Taken part way through the fade, so that a restart would show up as a drop back to 0.
    const float halfway = card->GlowImage()->color().a;
    card->SetGlow(BattleCard::GlowType::Selected);
    EXPECT_FLOAT_EQ(card->GlowImage()->color().a, halfway) << "no second fade from 0";
    // Together with the earlier 0.15 s this makes 0.35 s since the first call, by which time the
    // fade must be complete. The repeated call must not have delayed it.
    StepSeconds(0.2f, Frame);
    const engine::Color glow = card->GlowImage()->color();
    EXPECT_FLOAT_EQ(glow.a, 1.f);
    EXPECT_FLOAT_EQ(glow.b, BattleCard::SelectedGlowColor.b);
    // A different glow type, unlike a repeated one, does take effect and moves the colour over to
    // its own.
    card->SetGlow(BattleCard::GlowType::Discarded);
    StepSeconds(0.3f, Frame);
    EXPECT_FLOAT_EQ(card->GlowImage()->color().r, BattleCard::DiscardedGlowColor.r);
}

TEST_F(BattleCardTest, AFigureStandsBehindItsCardAndGrowsToItsOwnScale) {
    // `behind` is a distance towards negative z from the card, and `startScale` is the figure's
    // scale right after spawning. Both depend on the category.
    struct Case {
        UnitData::CategoryType category;
        float behind, startScale;
    } cases[] = {{UnitData::CategoryType::Cavalry, 0.5f, 0.5f},
                 {UnitData::CategoryType::Infantry, 0.35f, 0.8f}};
    for (const Case& c : cases) {
        BattleCard* card = CardOf(c.category);
        ASSERT_NE(card, nullptr);
        game::UnitCharacter* figure = card->GetOrSpawnUnit();
        // A second call hands back the figure already standing there, so callers may ask for it
        // repeatedly without making duplicates.
        EXPECT_EQ(card->GetOrSpawnUnit(), figure);
        EXPECT_NEAR(figure->transform()->Position().z, card->transform()->Position().z - c.behind, 1e-4f);
        EXPECT_NEAR(figure->transform()->LocalScale().x, c.startScale, 1e-4f);
        StepSeconds(0.2f, Frame);
        EXPECT_NEAR(figure->transform()->LocalScale().x, 1.f, 1e-4f);
        // Unspawning also clears the card's pointer to the figure, so the card does not keep a
        // figure that has left it.
        card->UnspawnUnit();
        EXPECT_EQ(card->UnitCharacter(), nullptr);
    }
}

TEST_F(BattleCardTest, AKilledEnemyDiesDropsCoinsAndLeavesTheBoardAPlayersFigureDropsNothing) {
    game::EnemyBoard* enemies = Level::Current()->GetEnemyBoard();
    ASSERT_FALSE(enemies->EnemyCharacters().empty());
    game::UnitCharacter* enemy = enemies->EnemyCharacters().front();
    EXPECT_TRUE(enemy->HealthBar()->sceneObject()->ActiveSelf());
    const int coins = Level::Current()->GetPlayerResources().CoinResourcePoints();
    // Health falls by exactly 1 although the modifier is 1.1: the amount passed in is final, and
    // the modifier just chooses the size of the hit number.
    enemy->ApplyDamage(1, 1.1f);
    EXPECT_EQ(enemy->Health(), enemy->MaxHealth() - 1);
    EXPECT_FLOAT_EQ(enemy->GetHitValueFX()->ValueText()->FontSize(), game::HitValueFX::NormalFontSize)
        << "1.1 is a normal hit";
    // Twice the maximum health is more than enough to kill, and health must stop at 0 instead of
    // going negative. A modifier of 1.5 counts as a strong hit.
    enemy->ApplyDamage(enemy->MaxHealth() * 2, 1.5f);
    EXPECT_EQ(enemy->Health(), 0);
    EXPECT_FLOAT_EQ(enemy->GetHitValueFX()->ValueText()->FontSize(), game::HitValueFX::StrongFontSize);
    // The drop is compared as a range because its size varies. It is credited within
    // ApplyDamage(), as no frame is stepped before the read.
    const int dropped = Level::Current()->GetPlayerResources().CoinResourcePoints() - coins;
    EXPECT_GE(dropped, 10);
    EXPECT_LE(dropped, 20);
    // The enemy has left the list by the time ApplyDamage() returns. Code that loops over the list
    // while dealing damage has to allow for it shrinking.
    EXPECT_EQ(std::count(enemies->EnemyCharacters().begin(), enemies->EnemyCharacters().end(), enemy), 0);

    game::UnitCharacter* own = board->CurrentCard()->GetOrSpawnUnit();
    EXPECT_FALSE(own->HealthBar()->sceneObject()->ActiveSelf()) << "only enemies show a bar";
    const int before = Level::Current()->GetPlayerResources().CoinResourcePoints();
    own->ApplyDamage(own->MaxHealth(), 0.5f);
    EXPECT_EQ(own->Health(), 0);
    EXPECT_EQ(Level::Current()->GetPlayerResources().CoinResourcePoints(), before);
}

TEST_F(BattleCardTest, EnemiesGlowWeakOrStrongAgainstTheDraggedCard) {
    using C = UnitData::CategoryType;
    game::EnemyBoard* enemies = Level::Current()->GetEnemyBoard();
    for (game::UnitCharacter* enemy : enemies->EnemyCharacters()) {
        const C category = enemy->MetaCard()->Data()->Category();
        for (C cardCategory : {C::Infantry, C::Ranged, C::Cavalry, C::Magic}) {
            BattleCard* card = CardOf(cardCategory);
            // A deck need not contain every category, so a missing one is skipped rather than
            // failed.
            if (!card) continue;
            enemy->ShowDamageModifier(card);
            using G = game::UIHealthBar::GlowType;
            G expected = G::None;
            // Infantry beats Cavalry, Ranged beats Infantry, Cavalry beats Ranged.
            if (cardCategory != C::Magic) {
                const C beats = cardCategory == C::Infantry ? C::Cavalry
                                : cardCategory == C::Ranged ? C::Infantry
                                                            : C::Ranged;
                const C beatenBy = cardCategory == C::Infantry ? C::Ranged
                                   : cardCategory == C::Ranged ? C::Cavalry
                                                               : C::Infantry;
                // The glow describes the enemy, not the card. An Infantry card makes a Cavalry
                // enemy Weak and a Ranged enemy Strong; an Infantry or Magic enemy shows None.
                expected = category == beats ? G::Weak : category == beatenBy ? G::Strong : G::None;
            }
            EXPECT_EQ(enemy->HealthBar()->glowType(), expected);
        }
        // A null card means that nothing is being dragged and clears whatever glow the last card
        // left.
        enemy->ShowDamageModifier(nullptr);
        EXPECT_EQ(enemy->HealthBar()->glowType(), game::UIHealthBar::GlowType::None);
    }
}

TEST_F(BattleCardTest, AFigureNamingNoUnitFailsWithItsNameAndId) {
    engine::SceneObject* object = engine::SceneObject::Create("Nobody_Royal");
    object->SetActive(false);
    // Added outside the try block, so the test passes only if the lookup fails in MetaCard() and
    // not while the component is being added.
    auto* figure = object->AddComponent<game::UnitCharacter>();
    try {
        figure->MetaCard();
        FAIL();
    } catch (const game::DataNotFoundException& e) {
        // The ID comes from the object's name: the part before the underscore, "Nobody", gets the
        // prefix "UNIT.", and the faction suffix is dropped.
        EXPECT_STREQ(e.what(),
                     "UnitCharacter 'Nobody_Royal' with ID 'UNIT.Nobody' not found in GameResources.");
    }
    engine::Object::DestroyImmediate(object);
}

TEST_F(BattleCardTest, TheCavalryFixLowersTheSecondChildOnlyAndRemovesItself) {
    // With one child there is nothing to lower, yet the component must still remove itself.
    for (int children : {1, 2}) {
        engine::SceneObject* model = engine::SceneObject::Create("Model");
        std::vector<engine::SceneObject*> kids;
        for (int i = 0; i < children; ++i) {
            kids.push_back(engine::SceneObject::Create("Part"));
            kids.back()->transform()->SetParent(model->transform(), false);
            kids.back()->transform()->SetLocalPosition({0, 1, 0});
        }
        model->AddComponent<game::CavalryModelYFix>();
        Step(1, Frame);
        EXPECT_EQ(model->GetComponent<game::CavalryModelYFix>(), nullptr);
        EXPECT_FLOAT_EQ(kids[0]->transform()->LocalPosition().y, 1.f);
        // From a height of 1 the second child drops by 0.1 to 0.9. The first child is checked in
        // both passes and must not move.
        if (children == 2) {
            EXPECT_NEAR(kids[1]->transform()->LocalPosition().y, 0.9f, 1e-6f);
        }
        engine::Object::DestroyImmediate(model);
    }
}

TEST_F(BattleCardTest, TheSequencerShowsItsMultipliersAndResetsWhenDeactivated) {
    game::AttackSequencer* sequencer = board->GetAttackSequencer();
    sequencer->Initialize(3);
    sequencer->SetMultiplierValue(2.5f);
    EXPECT_EQ(sequencer->MultiplierValueText()->Text(), "2.5");
    sequencer->SetMultiplierValue(1.125f);
    // 1.125 is exact in binary, so this is a true tie at two decimals. It goes up to 1.13, where
    // rounding half to even would give 1.12.
    EXPECT_EQ(sequencer->MultiplierValueText()->Text(), "1.13");
    EXPECT_FALSE(sequencer->XMultiplierBox()->sceneObject()->ActiveSelf());
    sequencer->SetXMultiplierValue(1.5f);
    EXPECT_TRUE(sequencer->XMultiplierBox()->sceneObject()->ActiveSelf());
    EXPECT_EQ(sequencer->XMultiplierValueText()->Text(), "1.5");
    sequencer->SetXMultiplierValue(2.f);
    // This label keeps one decimal for whole numbers, unlike the main multiplier, which shows a
    // plain "1" after the reset below.
    EXPECT_EQ(sequencer->XMultiplierValueText()->Text(), "2.0");
    sequencer->PlayBonusSFX(3);
    EXPECT_FLOAT_EQ(sequencer->LastBonusPitch(), 1.3f);
    // Deactivating the object is itself the reset. The X box goes back to hidden, while the main
    // multiplier box stays on for the next use.
    sequencer->sceneObject()->SetActive(false);
    EXPECT_EQ(sequencer->MultiplierValueText()->Text(), "1");
    EXPECT_FALSE(sequencer->XMultiplierBox()->sceneObject()->ActiveSelf());
    EXPECT_TRUE(sequencer->MultiplierBox()->sceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(sequencer->XMultiplierValue(), 1.f);
}

} // namespace battle_card_test

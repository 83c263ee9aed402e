/*
 * Plays whole matches through the running game and checks how they end, what they pay and which
 * level comes next. A test starts the main scene, usually from a written save, enters the due
 * level and then steps time until the level reaches its End state; the result is read from the
 * level, the end menu and the player. One group runs on the bundled content, the other on a copy
 * with fixed unit values, so that exact rounds and gems can be expected. The cards are moved
 * either directly through the board or by the match driver's bot.
 */
#include "../GameTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/EnemyBoard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/GameLevel/MatchDriver.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace arena_match_test {

using game::ArenaLevel;
using Level = game::GameLevelOf<ArenaLevel>;
namespace fs = std::filesystem;

// At this step length a limit of 900 seconds means about 27,000 steps.
constexpr float Frame = 1.f / 30.f;

// Plays the running match the simplest way: each current card into the hand while there is
// room, else onto the discard pile; the shop is closed as soon as it opens.
class MatchTest : public game_testing::GameTest {
protected:
    game::GameUI* UI() const { return game::GameUI::Instance(); }

    // Returns true once the level is in its End state, and false when the level disappears or the
    // simulated time runs out. It returns a value, so it reports failure to the caller instead of
    // using the ASSERT macros, which need a void function.
    bool PlayUntilEnd(float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += Frame) {
            Step(1, Frame);
            // Fetched again after each step, because the step may have unloaded the level.
            ArenaLevel* level = Level::Current();
            if (!level) return false;
            if (level->State() == ArenaLevel::StateType::End) return true;
            // Hidden without a choice, so the match goes on and no perk influences the outcome.
            if (UI()->PerkSelection()->IsShown()) UI()->PerkSelection()->Hide();
            game::PlayerBoard* board = level->GetPlayerBoard();
            // A card is moved only in battle and while the board is at rest. The move to the hand
            // is tried first; its false result means it was refused, and the card is discarded
            // instead.
            if (level->State() == ArenaLevel::StateType::Battle && !board->Animating())
                if (game::BattleCard* card = board->CurrentCard())
                    if (!board->MoveCard(card, false)) board->MoveCard(card, true);
        }
        return false;
    }

    // Two steps pass before the new level is expected as the current one.
    void EnterDueLevel() {
        TheGame()->LoadDefaultLevel();
        Step(2, Frame);
        ASSERT_NE(Level::Current(), nullptr);
    }
};

// The bundled game, as it ships.
class BundledMatchTest : public MatchTest {};

// Reads the content only and plays no match, so a gap in a stage's spawn list is reported with the
// stage's name and the round.
TEST_F(BundledMatchTest, EveryBundledStageHasAWaveForEveryRound) {
    StartMain();
    auto chapters = game::GameResources::Instance()->ArenaLevelDatas();
    ASSERT_EQ(chapters.size(), 3u);
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        auto stages = chapters[c]->LevelReferenceInfos();
        ASSERT_EQ(stages.size(), std::size_t(game::ArenaLevelData::StagePerChapter));
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const std::string name = std::to_string(c + 1) + "." + std::to_string(s + 1);
            SCOPED_TRACE(name);
            // The prefab's name follows from the position in the lists: the third stage of the
            // second chapter has to be 2.3.
            EXPECT_EQ(stages[s].Reference.path, "Prefabs/Levels/" + name);
            bool everyRound = false;
            for (const auto& spawn : stages[s].Info.Spawns()) {
                ASSERT_NE(spawn.UnitData.Get(), nullptr);
                const auto [x, y] = std::pair{spawn.MinMaxRound.x, spawn.MinMaxRound.y};
                // True for an entry that covers all eight rounds, either by an open range or by
                // one from 1 to 8. One such entry is enough to give each round a candidate.
                everyRound = everyRound || (x <= 1 && (y <= 0 || y >= 8));
                // A range with a positive bound has to be a complete one within 1 to 8; {-1, -1}
                // is open and skips these checks.
                if (x > 0 || y > 0) {
                    EXPECT_GE(x, 1);
                    EXPECT_LE(y, 8);
                    EXPECT_LE(x, y);
                }
                EXPECT_TRUE(spawn.UnitData->IsFactionAvailable(spawn.Faction)) << spawn.UnitData->Name();
            }
            EXPECT_TRUE(everyRound);
            // The draws are not scripted here: whether a wave is empty depends on the candidates
            // of the round, not on the values drawn.
            for (int round = 1; round <= 8; ++round)
                EXPECT_FALSE(ArenaLevel::GenerateWave(stages[s].Info, round, 1.f).empty()) << round;
        }
    }
}

// Goes through the training and the twelve bundled stages in one session, so each level is also
// loaded over the finished one before it. Only reaching the end is checked, since the outcome
// depends on the draws.
TEST_F(BundledMatchTest, EveryBundledStageAndTheTrainingPlayToAnEnd) {
    game_testing::WriteSave(dataDir, "profile_20260101000000000", game_testing::ProfileJson("1.0.0", 1), 100);
    StartMain();
    StepSeconds(1.5f);
    // 0 stands for the training. From 1 on, four stages make a chapter: 5 gives (5 - 1) / 4 + 1 =
    // 2 and (5 - 1) % 4 + 1 = 1, so "2.1", and 12 gives "3.4".
    for (int reached = 0; reached <= 12; ++reached) {
        SCOPED_TRACE(reached);
        TheGame()->Player()->SetGameLevelNumberReached(reached);
        TheGame()->LoadDefaultLevel();
        StepSeconds(2.f, Frame);
        ASSERT_NE(Level::Current(), nullptr);
        EXPECT_EQ(Level::Current()->sceneObject()->Name(),
                  reached == 0
                      ? "Training"
                      : std::to_string((reached - 1) / 4 + 1) + "." + std::to_string((reached - 1) % 4 + 1));
        ASSERT_TRUE(PlayUntilEnd(900.f));
        ASSERT_TRUE(UI()->ArenaLevelEnd()->IsShown());
    }
    EXPECT_FALSE(Logged(engine::LogType::Error, "wave description"));
}

// A fixture no draw can change: every unit of the player has health 100 and attack 20; stage
// 2.3 fields weak enemies (health 1, attack 0) in rounds 1-3 and strong ones (health 1,000,000,
// attack 10,000) from round 4; stage 1.3 weak ones only; the shield curve is 0 everywhere.
class FixtureMatchTest : public MatchTest {
protected:
    // The order matters: the bundled content is copied first, then its units are levelled, then
    // the two enemies are added. Written any earlier, Weakling and Brute would get health 100 and
    // attack 20 like the rest, and the fixed outcomes would be lost.
    void SetUp() override {
        MatchTest::SetUp();
        fs::copy(ARENA_CONTENT_DIR, ownContentDir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& entry : fs::directory_iterator(ownContentDir / "Data/Units")) {
            engine::Json unit = ReadJson(entry.path());
            unit["asset"]["fields"]["_baseHealth"] = 100;
            unit["asset"]["fields"]["_baseAttackPower"] = 20;
            // Without upgrade bonuses and passive effects nothing from the unit's own data is
            // added to the two base values.
            unit["asset"]["fields"]["_upgradeBonuses"] = engine::Json::array();
            unit["asset"]["fields"]["_passiveEffects"] = engine::Json::array();
            WriteJson(entry.path(), unit);
        }
        WriteEnemy("Weakling", 1, 0);
        WriteEnemy("Brute", 1000000, 10000);
        WriteChapter(1);
        WriteChapter(2);
        engine::Json main = ReadJson(ownContentDir / "Scenes/Main.json");
        // An object without components is walked through its own values instead. Those can be
        // plain strings or numbers, so the type is asked only of JSON objects.
        for (auto& object : main["scene"]["objects"])
            for (auto& component : object.contains("components") ? object["components"] : object)
                if (component.is_object() && component.value("type", "") == "GameResources") {
                    auto& fields = component["fields"];
                    // With only these two chapters listed there are eight stages, and level 7 is
                    // stage 2.3. The copied files of other chapters are not used.
                    fields["_arenaLevelDatas"] = {"@Data/Levels/Chapter1", "@Data/Levels/Chapter2"};
                    // Added to the copied list and not put in its place, so the units of the
                    // player's deck stay registered.
                    fields["_unitDatas"].push_back("@Data/Units/Weakling");
                    fields["_unitDatas"].push_back("@Data/Units/Brute");
                    fields["_shieldDamageReduction"] = {{"keys", engine::Json::array()}};
                }
        WriteJson(ownContentDir / "Scenes/Main.json", main);
        UseOwnContent();
    }

    static engine::Json ReadJson(const fs::path& file) {
        std::ifstream in(file);
        return engine::Json::parse(in);
    }
    static void WriteJson(const fs::path& file, const engine::Json& json) {
        std::ofstream(file) << json.dump(2);
    }

    // Writes a figure prefab and the unit data that refers to it by the same name. The unit still
    // has to be added to the registry's list in the main scene.
    void WriteEnemy(const std::string& name, int health, int attack) {
        WriteContent("Prefabs/Units/" + name + ".json",
                     R"({"template": {"instance": "@Prefabs/Units/UnitFigure", "name": ")" + name + R"("}})");
        WriteContent("Data/Units/" + name + ".json", R"({"asset": {"type": "UnitData", "fields": {
            "_category": "Infantry", "_baseHealth": )" + std::to_string(health) +
                                                         R"(, "_baseAttackPower": )" +
                                                         std::to_string(attack) +
                                                         R"(, "_alwaysHidden": true,
            "_portraits": ["@Sprites/Units/Swordsman"], "_modelReferences": ["Prefabs/Units/)" +
                                                         name + R"("]}}})");
    }

    // Replaces the chapter's data file with four stages that keep the bundled level prefabs and
    // get spawn lists of their own.
    void WriteChapter(int chapter) {
        engine::Json stages = engine::Json::array();
        for (int stage = 1; stage <= 4; ++stage) {
            engine::Json spawns = engine::Json::array();
            // The ranges meet without a gap: rounds 1 to 3 can be won in one hit, and from round 4
            // on only Brute is a candidate, which fixes the round of the defeat.
            if (chapter == 2 && stage == 3) {
                spawns.push_back({{"UnitData", "@Data/Units/Weakling"}, {"MinMaxRound", {1, 3}}});
                spawns.push_back({{"UnitData", "@Data/Units/Brute"}, {"MinMaxRound", {4, 8}}});
            } else if (chapter == 1 && stage == 1) {
                // Round 1 has no candidate: its wave is empty.
                spawns.push_back({{"UnitData", "@Data/Units/Weakling"}, {"MinMaxRound", {2, 8}}});
            } else {
                // Without a range the entry is a candidate in each round.
                spawns.push_back({{"UnitData", "@Data/Units/Weakling"}});
            }
            stages.push_back(
                {{"Reference", "Prefabs/Levels/" + std::to_string(chapter) + "." + std::to_string(stage)},
                 {"Info", {{"_spawns", spawns}}}});
        }
        WriteJson(ownContentDir / ("Data/Levels/Chapter" + std::to_string(chapter) + ".json"),
                  {{"asset", {{"type", "ArenaLevelData"}, {"fields", {{"_levelReferenceInfos", stages}}}}}});
    }

    // The save has to be written before the main scene starts, because the player's progress is
    // read from it.
    void StartAt(int reached) {
        game_testing::WriteSave(dataDir, "profile_20260101000000000",
                                game_testing::ProfileJson("1.0.0", reached), 100);
        StartMain();
        StepSeconds(1.5f);
        // Later numbers rest on this: four units of health 100 make the board's 400.
        ASSERT_EQ(TheGame()->Player()->UnitDeck().EquippedUnits().Count(), 4);
    }
};

// Rounds 1 to 3 are won and round 4 is lost, so 3 of 8 rounds count: 0.375 of level 7's reward of
// 190 is 71.25, paid as 71 gems. The level reached stays 7, so the same level is due again.
TEST_F(FixtureMatchTest, ADueLevelLostInRoundFourPaysThreeEighthsOfItsGems) {
    StartAt(7);
    const int gems = TheGame()->Player()->GemCurrency();
    EnterDueLevel();
    ArenaLevel* level = Level::Current();
    EXPECT_EQ(level->sceneObject()->Name(), "2.3");
    EXPECT_EQ(level->GlobalNumber(), 7);
    EXPECT_EQ(level->GetPlayerBoard()->MaxHealth(), 400);
    EXPECT_EQ(level->GetPlayerBoard()->Deck().size(), 20u);
    ASSERT_TRUE(PlayUntilEnd(600.f));
    const auto& result = UI()->ArenaLevelEnd()->ShownResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Outcome, ArenaLevel::Outcome::Defeat);
    EXPECT_EQ(level->Round(), 4);
    EXPECT_FLOAT_EQ(result->Completion, 0.375f);
    EXPECT_EQ(result->RewardedGems, 71);
    EXPECT_GT(result->MaxDamage, 0);
    EXPECT_EQ(TheGame()->Player()->GemCurrency(), gems + 71);
    // The hub keeps the same amount in its own buffer, besides the gems already added to the
    // player's currency.
    EXPECT_EQ(UI()->Meta()->BufferRewardedGems(), 71);
    EXPECT_EQ(TheGame()->Player()->GameLevelNumberReached(), 7);

    StepSeconds(3.f, Frame);
    EXPECT_EQ(level->State(), ArenaLevel::StateType::End) << "nothing runs behind the result";
    // Continue leaves the level. The pointer taken above must not be used from here on, so the
    // check asks for the current level anew.
    UI()->ArenaLevelEnd()->Continue();
    StepSeconds(2.f, Frame);
    EXPECT_EQ(Level::Current(), nullptr);
}

// Stage 1.3 fields weak enemies only, so all rounds are won and the full reward of 85 + 15 * 3 =
// 130 gems is paid. Only a victory moves the level reached, here from 3 to 4.
TEST_F(FixtureMatchTest, AWonLevelPaysItsGemsAndOpensTheNextOne) {
    StartAt(3);
    const int gems = TheGame()->Player()->GemCurrency();
    EnterDueLevel();
    EXPECT_EQ(Level::Current()->sceneObject()->Name(), "1.3");
    ASSERT_TRUE(PlayUntilEnd(900.f));
    const auto& result = UI()->ArenaLevelEnd()->ShownResult();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Outcome, ArenaLevel::Outcome::Victory);
    EXPECT_EQ(result->RewardedGems, 130);
    EXPECT_EQ(TheGame()->Player()->GemCurrency(), gems + 130);
    EXPECT_EQ(TheGame()->Player()->GameLevelNumberReached(), 4);
}

// The match driver's bot swipes every card through injected touches and ends where the
// simplest play does.
class BotMatchTest : public FixtureMatchTest {
protected:
    // Plays the due level with the bot and returns the summary of that match. The checks are
    // EXPECT ones, because the ASSERT macros cannot be used in a function that returns a value.
    game::MatchDriver::Summary BotPlays(int reached) {
        StartAt(reached);
        game::MatchDriver driver;
        game::MatchDriver::EnterDueLevel();
        // The limit of 72,000 steps ends the loop if the bot gets stuck. The driver acts before
        // each step, so its input is there when the frame runs.
        for (int frame = 0; frame < 60 * 60 * 20 && !driver.Done(); ++frame) {
            driver.Tick();
            Step();
        }
        EXPECT_TRUE(driver.Done());
        EXPECT_FALSE(driver.Moves().empty());
        // Each recorded move has to be a swipe to the right or left or the closing of a menu; the
        // bot buys nothing and does not surrender.
        for (const std::string& move : driver.Moves())
            EXPECT_TRUE(move.find(" R ") != std::string::npos || move.find(" L ") != std::string::npos ||
                        move.find("close") != std::string::npos)
                << move;
        // An unfinished run may have no summary to take, so an empty one is returned and the
        // caller's comparisons fail instead.
        return driver.Done() ? driver.Summaries().front() : game::MatchDriver::Summary{};
    }
};

// The same save and stage as in the direct defeat test, so round, gems and level reached have to
// agree with it.
TEST_F(BotMatchTest, LosesTheDueLevelInRoundFourForSeventyOneGems) {
    const auto summary = BotPlays(7);
    EXPECT_EQ(summary.level, "2.3");
    EXPECT_EQ(summary.outcome, "Defeat");
    EXPECT_EQ(summary.round, 4);
    EXPECT_EQ(summary.gems, 71);
    EXPECT_EQ(summary.reachedLevel, 7);
}

// The counterpart for stage 1.3: a full reward of 130 gems and level 4 opened, the same as with
// direct moves.
TEST_F(BotMatchTest, WinsTheEasyLevelForOneHundredThirtyGems) {
    const auto summary = BotPlays(3);
    EXPECT_EQ(summary.level, "1.3");
    EXPECT_EQ(summary.outcome, "Victory");
    EXPECT_EQ(summary.gems, 130);
    EXPECT_EQ(summary.reachedLevel, 4);
}

TEST(MatchDriverScriptTest, ReadsTokensAndNamesAnUnknownOne) {
    using game::MatchDriver;
    // Blanks, tabs and line breaks all separate words. The six words make five tokens, since "buy"
    // takes the number after it as its index.
    const auto tokens = MatchDriver::ParseScript("R L\n buy 2 close\tsurrender");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].action, MatchDriver::Action::Right);
    EXPECT_EQ(tokens[1].action, MatchDriver::Action::Left);
    EXPECT_EQ(tokens[2].action, MatchDriver::Action::Buy);
    EXPECT_EQ(tokens[2].index, 2);
    EXPECT_EQ(tokens[3].action, MatchDriver::Action::Close);
    EXPECT_EQ(tokens[4].action, MatchDriver::Action::Surrender);
    EXPECT_TRUE(MatchDriver::ParseScript(" \n").empty());
    // The faults are an unknown word, a missing index, one that is no number, a negative one and a
    // lower-case letter.
    for (const char* bad : {"R jump", "buy", "buy x", "buy -1", "r"}) {
        SCOPED_TRACE(bad);
        try {
            MatchDriver::ParseScript(bad);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ArgumentException& e) {
            // The message has to contain the last word: "jump" for "R jump". Without a blank rfind
            // gives npos, and npos + 1 wraps to 0, so the whole text is looked for.
            EXPECT_NE(std::string(e.what()).find(std::string(bad).substr(std::string(bad).rfind(' ') + 1)),
                      std::string::npos)
                << e.what();
        }
    }
}

// The wait before the first round is still pending when the match ends. Stepping on for five
// seconds shows that the pending step no longer spawns a wave or deals cards.
TEST_F(FixtureMatchTest, ASurrenderDuringAPendingStepEndsTheMatchThere) {
    StartAt(3);
    EnterDueLevel();
    ArenaLevel* level = Level::Current();
    // The opening step is waiting: surrender before the first round starts.
    StepSeconds(0.5f, Frame);
    ASSERT_EQ(level->State(), ArenaLevel::StateType::Pending);
    level->End(ArenaLevel::Outcome::Abort);
    // The first outcome stands: this second call changes nothing, so the result stays Abort,
    // without gems and with level 3 still due.
    level->End(ArenaLevel::Outcome::Victory);
    StepSeconds(5.f, Frame);
    EXPECT_EQ(level->State(), ArenaLevel::StateType::End);
    EXPECT_TRUE(level->GetEnemyBoard()->EnemyCharacters().empty()) << "no wave spawned after the end";
    EXPECT_TRUE(level->GetPlayerBoard()->DrawnCards().empty()) << "no cards dealt after the end";
    ASSERT_TRUE(level->LastResult().has_value());
    EXPECT_EQ(level->LastResult()->Outcome, ArenaLevel::Outcome::Abort);
    EXPECT_EQ(level->LastResult()->Completion, 0.f);
    EXPECT_EQ(level->LastResult()->RewardedGems, 0);
    EXPECT_EQ(TheGame()->Player()->GameLevelNumberReached(), 3);
}

// In stage 1.1 Weakling appears from round 2 on, so round 1 has no enemies. No cards are dealt for
// it either, and round 2 follows by itself.
TEST_F(FixtureMatchTest, ARoundWithAnEmptyWaveDealsNothingAndEndsAfterItsSecond) {
    StartAt(1);
    EnterDueLevel();
    ArenaLevel* level = Level::Current();
    ASSERT_EQ(level->sceneObject()->Name(), "1.1");
    // Stops at the first frame of the battle, so the time measured below starts with the round.
    while (level->State() != ArenaLevel::StateType::Battle)
        Step(1, Frame);
    EXPECT_TRUE(level->GetEnemyBoard()->EnemyCharacters().empty());
    EXPECT_TRUE(level->GetPlayerBoard()->DrawnCards().empty());
    // A little more than the one second an empty round lasts, so that rounding in the frame times
    // cannot leave the level in round 1.
    StepSeconds(1.1f, Frame);
    EXPECT_EQ(level->Round(), 2);
    EXPECT_FALSE(Logged(engine::LogType::Error, "wave description"))
        << "a stage without candidates is silent";
}

// The level is loaded straight from its base prefab with a null description, not through a
// chapter's stage. This is told apart from a stage whose round merely has no candidates: both give
// empty waves, but only the missing description is logged as an error.
TEST_F(BundledMatchTest, ALevelWithoutAWaveDescriptionFightsEmptyWavesWithAnError) {
    StartOnTheHub();
    game::GameLevel::Load(game::DataModelReference<ArenaLevel>("Prefabs/Levels/ArenaLevel"), nullptr);
    StepSeconds(3.f, Frame);
    ASSERT_NE(Level::Current(), nullptr);
    EXPECT_EQ(Level::Current()->Info(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Level 'ArenaLevel' has no wave description"));
    EXPECT_TRUE(Level::Current()->GetPlayerBoard()->DrawnCards().empty());
}

} // namespace arena_match_test

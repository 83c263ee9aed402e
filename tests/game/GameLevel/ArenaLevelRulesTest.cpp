/*
 * Pins down the arithmetic behind an arena level: difficulty per level, gems per completed share,
 * enemies per round and the make-up of a wave. The first two are pure functions checked against
 * tables. The others draw random numbers, so the tests script the values and, for whole waves,
 * also record the draws; the number and order of draws are thus part of what is checked, and an
 * added or moved draw would shift each scripted value after it.
 */
#include "../GameTestSupport.h"
#include "engine/core/Random.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"

#include <gtest/gtest.h>

namespace arena_level_rules_test {

using game::ArenaLevel;
using game::UnitData;
using Faction = UnitData::FactionType;

// The factor is 1.1^(level - 1), times 1.2 once all stages have been passed, at four stages a
// chapter. With 2 chapters level 8 is still in the first pass, 1.1^7 = 1.9487, while level 9 opens
// the second: 1.1^8 * 1.2 = 2.5723. Level 0 divides by 1.1, and with no chapters there is no pass
// factor.
TEST(ArenaLevelRules, TheDifficultyGrowsTenPercentALevelAndAFifthAPass) {
    struct Case {
        int level, chapters;
        float factor;
    } cases[] = {{1, 3, 1.f},      {2, 3, 1.1f},    {9, 2, 2.5723078f},        {8, 2, 1.9487171f},
                 {0, 3, 1 / 1.1f}, {5, 0, 1.4641f}, {13, 3, 3.1384283f * 1.2f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ArenaLevel::ComputeScaleFactor(c.level, c.chapters), c.factor, 1e-4f) << c.level;
}

// The full reward is 85 + 15 * level. Level 7 is worth 190, and three eighths of that is 71.25, so
// 71 gems; level 10 is worth 235, and a quarter is 58.75, so 59.
TEST(ArenaLevelRules, GemsAreTheCompletedShareOfTheLevelsRewardRoundedHalfToEven) {
    struct Case {
        float completion;
        int level, gems;
    } cases[] = {{1, 5, 160},
                 {0.25f, 10, 59},
                 {0, 1, 0},
                 {1, 0, 85},
                 {0.375f, 7, 71},
                 {1, 3, 130},
                 // 297.5 and 57.5: halves go to the even integer
                 {0.5f, 34, 298},
                 {0.5f, 2, 58}};
    for (const Case& c : cases)
        EXPECT_EQ(ArenaLevel::GetRewardedGems(c.completion, c.level), c.gems)
            << c.completion << " " << c.level;
}

class WaveSizeTest : public testing_support::EngineTest {};

// One scripted value decides each size, and the cases sit on both sides of a threshold: in round 1
// a value of 0.79 gives one enemy and 0.8 gives two. A larger value does not always mean more
// enemies, as rounds 3 and 5 show.
TEST_F(WaveSizeTest, TheWaveSizeFollowsTheRoundsTable) {
    struct Case {
        int round;
        double v;
        int count;
    } cases[] = {{1, 0.79, 1}, {1, 0.8, 2}, {2, 0.59, 2}, {2, 0.6, 3}, {3, 0.69, 3},
                 {3, 0.7, 2},  {4, 0.7, 4}, {5, 0.5, 4},  {5, 0.6, 3}, {6, 0.7, 5},
                 {7, 0.29, 4}, {7, 0.3, 5}, {8, 0, 5},    {9, 0, 3}};
    for (const Case& c : cases) {
        engine::Random::Script({c.v});
        EXPECT_EQ(ArenaLevel::GetEnemyCountForRound(c.round), c.count) << c.round << " " << c.v;
    }
    // Ends the scripting, so that no scripted value is left for later draws.
    engine::Random::ClearScript();
}

class WaveTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartMain();
        auto* resources = game::GameResources::Instance();
        a = resources->GetData<UnitData>("UNIT.Swordsman");
        b = resources->GetData<UnitData>("UNIT.Archer");
        c = resources->GetData<UnitData>("UNIT.Knight");
        // The range {-1, -1} leaves the rounds open and counts as 1 to 8. In round 4 all three
        // entries are candidates.
        info._spawns = {
            {a, Faction::Outlaw, {-1, -1}}, {b, Faction::Royal, {3, 5}}, {c, Faction::Merchant, {4, 4}}};
    }
    UnitData *a = nullptr, *b = nullptr, *c = nullptr;
    game::ArenaLevelInfo info;
};

// The chance for a faction grows through the entry's rounds as (round - lo) / (hi - lo): 3/7 for
// A, so 0.4 hits, and 1/2 for B, so 0.6 misses. C still uses up its draw, which makes seven in
// all.
TEST_F(WaveTest, AWaveDrawsItsSizeThenEachPickThenEachFactionAndBalancesMixedFactors) {
    engine::Random::StartRecording();
    // round 4: size 3; picks A, B, C; A takes its faction (chance 3/7), B not (chance 1/2), C
    // never (its rounds are one: lo = hi).
    engine::Random::Script({0.5, 0, 1, 2, 0.4, 0.6, 0.5});
    const auto wave = ArenaLevel::GenerateWave(info, 4, 2.f);
    const auto draws = engine::Random::StopRecording();
    ASSERT_EQ(wave.size(), 3u);
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_EQ(draws[0].kind, engine::Random::DrawKind::Value);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(draws[std::size_t(i)].kind, engine::Random::DrawKind::IntRange);
    EXPECT_EQ(wave[0].UnitData.Get(), a);
    EXPECT_EQ(wave[0].Faction, Faction::Outlaw);
    EXPECT_EQ(wave[1].Faction, Faction::Neutral);
    EXPECT_EQ(wave[2].Faction, Faction::Neutral);
    // Each round after the first multiplies by 1.4, so round 4 gives 2 * 1.4^3 = 5.488.
    const float base = 2.f * 1.4f * 1.4f * 1.4f;
    // A unit with a faction weighs 1.25 and a neutral one 0.75. Dividing by their mean, 2.75 / 3,
    // keeps the average of the wave at the base: about 7.484 + 4.490 + 4.490 = 3 * 5.488.
    const float f = 1.f / ((0.75f * 2 + 1.25f) / 3);
    EXPECT_NEAR(wave[0].ScaleFactor, base * f * 1.25f, 1e-4f);
    EXPECT_NEAR(wave[1].ScaleFactor, base * f * 0.75f, 1e-4f);
}

// The value 0.9 gives round 2 three enemies. The first two picks take a and b, so the third
// chooses between these two although c is a candidate as well.
TEST_F(WaveTest, EarlyRoundsPickAtMostTwoUnitTypes) {
    info._spawns = {
        {a, Faction::Neutral, {-1, -1}}, {b, Faction::Neutral, {-1, -1}}, {c, Faction::Neutral, {-1, -1}}};
    engine::Random::StartRecording();
    engine::Random::Script({0.9, 0, 1, 1, 1, 1, 1});
    const auto wave = ArenaLevel::GenerateWave(info, 2, 1.f);
    const auto draws = engine::Random::StopRecording();
    ASSERT_EQ(wave.size(), 3u);
    EXPECT_EQ(draws[3].max, 2) << "the third pick draws among the two units already picked";
    EXPECT_EQ(wave[2].UnitData.Get(), b);
    for (const auto& entry : wave)
        EXPECT_FLOAT_EQ(entry.ScaleFactor, 1.4f) << "an all-neutral wave is not balanced";
}

// Rounds 2 and 6 lie just outside 3 to 5. Not even the wave size is drawn, so an empty round
// leaves the random sequence where it was.
TEST_F(WaveTest, ARoundWithoutCandidatesDrawsNothing) {
    info._spawns = {{b, Faction::Royal, {3, 5}}};
    engine::Random::StartRecording();
    EXPECT_TRUE(ArenaLevel::GenerateWave(info, 2, 1.f).empty());
    EXPECT_TRUE(ArenaLevel::GenerateWave(info, 6, 1.f).empty());
    EXPECT_TRUE(engine::Random::StopRecording().empty());
}

} // namespace arena_level_rules_test

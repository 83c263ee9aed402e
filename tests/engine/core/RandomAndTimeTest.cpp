/*
 * Checks the random generator and the frame clocks, both of which can be driven exactly from a
 * test. Random values are made repeatable by a seed or replaced by a script, and the draws can be
 * recorded. Time advances only through Step, which takes a number of frames and the real length of
 * each, so the expected clock values follow by arithmetic.
 */
#include "TestComponents.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RandomTest : public testing_support::EngineTest {};

TEST_F(RandomTest, SeededRunsRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::Value());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::Value(), first[std::size_t(i)]);

    bool sawMin = false;
    // The possible integers are 2, 3 and 4, so this many draws should meet the lower bound. The
    // float range, unlike the integer one, allows its upper bound.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5) << "the upper bound is excluded";
        sawMin = sawMin || v == 2;
        float f = Random::Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin);
    // An empty or reversed range gives its first argument back instead of failing.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST_F(RandomTest, ScriptedValuesAndRecordedDraws) {
    // Scripted values are handed out in order, one to each draw, and exactly as written: the float
    // range from 0 to 2 returns 0.5 itself, not 0.5 scaled to 1.
    Random::Script({3, 0.25, 0.5});
    Random::StartRecording();
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0.f, 2.f), 0.5f);
    EXPECT_EQ(Random::ScriptRemaining(), 0u);
    Random::Value(); // generated again
    auto draws = Random::StopRecording();
    // Recording covers the three scripted draws as well as the generated one.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].kind, Random::DrawKind::IntRange);
    EXPECT_EQ(draws[0].max, 10);
    EXPECT_EQ(draws[2].kind, Random::DrawKind::FloatRange);
    EXPECT_EQ(draws[3].kind, Random::DrawKind::Value);
}

class TimeTest : public testing_support::EngineTest {};

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    Step(10, 0.1f);
    EXPECT_NEAR(Time::GameTime(), 1.0f, 1e-5f);
    Time::SetTimeScale(0.5f);
    Step(10, 0.1f);
    // The first ten frames gave 1.0 and the next ten add 10 * 0.1 * 0.5 = 0.5, while the unscaled
    // clock reaches 2.0.
    EXPECT_NEAR(Time::GameTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0f, 1e-5f);
    EXPECT_NEAR(Time::DeltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_EQ(Time::FrameCount(), 20);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-6);
    EXPECT_THROW(Time::SetTimeScale(-1), ArgumentOutOfRangeException);
}

TEST_F(TimeTest, AFrameAdvancesGameTimeByAtMostTheMaximumDelta) {
    auto* probe = SceneObject::Create("Probe")->AddComponent<core_test::Probe>();
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.f / 3.f);
    Step(1, 0.01f); // the probe starts
    Step(1, 1e10f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.f / 3.f);
    EXPECT_NEAR(Time::GameTime(), 0.01f + 1.f / 3.f, 1e-6f);
    // The 0.01 s left from the first frame counts too: 0.01 + 0.3333 = 0.3433 s, which holds 17
    // steps of 0.02 s. The capped frame alone would hold only 16.
    EXPECT_EQ(probe->fixedUpdates, 17) << "a third of a second of 0.02 s steps, not 5e11 of them";
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1e10, 1e4) << "real time is not capped";

    Time::SetFixedDeltaTime(Time::kMinimumFixedDeltaTime);
    Time::SetMaximumDeltaTime(0.5f);
    Time::SetTimeScale(1e30f);
    // About 0.0033 s is still left over from the 17 steps. At 0.0001 s a step that adds up to 33
    // or so to the 5000 of this frame, hence the upper limit below.
    probe->fixedUpdates = 0;
    Step(1, 1.f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f) << "the cap holds whatever the time scale";
    EXPECT_GE(probe->fixedUpdates, 5000);
    EXPECT_LE(probe->fixedUpdates, 5034) << "half a second of 0.1 ms steps, with what was left over";

    EXPECT_THROW(Time::SetFixedDeltaTime(0.00009f), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(0), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(std::numeric_limits<float>::infinity()),
                 ArgumentOutOfRangeException);
}

} // namespace

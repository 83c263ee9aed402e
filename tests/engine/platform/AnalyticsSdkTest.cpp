#include "engine/platform/AnalyticsSdk.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace analytics_sdk_test {

using engine::AnalyticsSdk;

class AnalyticsSdkTest : public testing_support::EngineTest {};

TEST_F(AnalyticsSdkTest, StartsInTheFirstFrameUnlessScriptedOtherwise) {
    auto& sdk = AnalyticsSdk::Current();
    int started = 0;
    sdk.Started().Subscribe([&](bool, bool) { ++started; });
    EXPECT_FALSE(sdk.IsStarted());
    Step();
    EXPECT_TRUE(sdk.IsStarted());
    Step(3);
    EXPECT_EQ(started, 1);
}

// Three steps of 0.25 make 0.75, short of the delay of 1.0; the fourth reaches it.
TEST_F(AnalyticsSdkTest, AScriptedDelayCountsRealTimeFromFirstUse) {
    auto& sdk = AnalyticsSdk::Current();
    sdk.SetStartDelay(1.0);
    Step(3, 0.25f);
    EXPECT_FALSE(sdk.IsStarted());
    Step(1, 0.25f);
    EXPECT_TRUE(sdk.IsStarted());
}

TEST_F(AnalyticsSdkTest, ANegativeDelayWaitsForTheScriptToFinishStarting) {
    auto& sdk = AnalyticsSdk::Current();
    sdk.SetStartDelay(-1);
    // Both flags begin as true, so a false in the first must come from the callback. The second
    // FinishStarting has to be ignored, or it would swap the two values.
    bool consents[2] = {true, true};
    sdk.Started().Subscribe([&](bool analytics, bool advertising) {
        consents[0] = analytics;
        consents[1] = advertising;
    });
    Step(100);
    EXPECT_FALSE(sdk.IsStarted());
    sdk.FinishStarting(false, true);
    sdk.FinishStarting(true, false);
    EXPECT_TRUE(sdk.IsStarted());
    EXPECT_FALSE(consents[0]);
    EXPECT_TRUE(consents[1]);
}

TEST_F(AnalyticsSdkTest, KeepsEveryReportInOrder) {
    auto& sdk = AnalyticsSdk::Current();
    sdk.LevelStarted(3);
    sdk.LevelFinished(false, 0.25f, 3, {{"wave", 2}});
    // In the text, the type and the providers come before the parameters, although the parameters
    // are passed first.
    sdk.CustomEvent("Shop", {{"price", 1.5f}, {"name", std::string("gem")}, {"first", true}}, "design",
                    {"a", "b"});
    sdk.CurrencyGiven("Gem", 30, "LevelEnd", "GameLevel_3");
    sdk.CurrencyTaken("Coin", 4, "RV", "Chest");

    EXPECT_EQ(sdk.CallTexts(),
              (std::vector<std::string>{
                  "LevelStarted(3)",
                  "LevelFinished(False, 0.25, 3, wave: 2)",
                  "CustomEvent(Shop, type: design, provider: a, provider: b, price: 1.5, name: gem, "
                  "first: True)",
                  "CurrencyGiven(Gem, 30, LevelEnd, GameLevel_3)",
                  "CurrencyTaken(Coin, 4, RV, Chest)",
              }));
    EXPECT_EQ(sdk.Calls()[2].kind, engine::AnalyticsSdkCall::Kind::CustomEvent);
}

} // namespace analytics_sdk_test

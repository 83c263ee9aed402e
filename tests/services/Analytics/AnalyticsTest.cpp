/*
 * Checks how game events become analytics reports. A report leaves up to two traces: a log line
 * under the Analytics tag and a call recorded by the fake SDK, and the tests compare both, since
 * some reports are only logged. Level, tutorial and offer events go out at once, currency changes
 * are gathered and sent after a quiet period, and milestones are sent once and remembered in the
 * preferences. The fixture starts ads, store and analytics together, because analytics listens to
 * the ads and reads prices from the store. Time is stepped by hand, so limits are checked to the
 * frame.
 */
#include "services/Analytics/Analytics.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Network.h"
#include "services/Ads/DummyAds.h"
#include "services/Analytics/DummyAnalytics.h"
#include "services/Analytics/MazoroAnalytics.h"
#include "services/GameLink.h"
#include "services/IAP/DummyIAP.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace analytics_test {

using services::ResourceContextType;
using Lines = std::vector<std::string>;

// Quarter seconds are exact in binary, so sums carry no rounding error and 12 frames make exactly
// 3 s.
constexpr float kFrame = 0.25f;

class AnalyticsTest : public services_testing::ServiceTest {
protected:
    // Its frames are long on purpose: each advances game time whole.
    void Configure(engine::EngineSettings& settings) override { settings.maximumDeltaTime = 10.f; }
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices();
    }

    // Called by StartServices from SetUp, after construction, so a derived fixture's override
    // takes effect and can swap the service.
    virtual void AddAnalytics(services_testing::ServiceTree& tree) {
        tree.Add<services::MazoroAnalytics>("Analytics");
    }

    void StartServices() {
        // Also called after a restart, where it replaces the three pointers, as the old ones
        // belong to the run that ended.
        services_testing::ServiceTree tree;
        ads = tree.Add<services::DummyAds>("Ads");
        iap = tree.Add<services::DummyIAP>("IAP");
        // The offer test expects this price in its event, so it has to be in place before the tree
        // starts.
        services_testing::SetField(iap, "_products",
                                   engine::Json::parse(R"([{"Id": "gem_1", "Price": 4.99}])"));
        AddAnalytics(tree);
        tree.Start();
        // Fetched through the registry by its base type, so the same code serves whichever
        // implementation was added.
        analytics = services::Service<services::Analytics>::Instance();
    }

    Lines Reports() const { return TaggedLines("Analytics"); }
    Lines SdkCalls() const { return engine::AnalyticsSdk::Current().CallTexts(); }

    services::Analytics* analytics = nullptr;
    services::DummyAds* ads = nullptr;
    services::DummyIAP* iap = nullptr;
};

// A finish needs a level in play, and a start is dropped if that level is already in play. The
// first LevelCompleted, the second start and the failure after the completion therefore leave no
// trace. After a finish the same level may start again.
TEST_F(AnalyticsTest, LevelReportsDropRepeatsAndNeedALevelInPlay) {
    analytics->LevelCompleted(1);
    analytics->LevelStarted(5);
    analytics->LevelStarted(5);
    analytics->LevelCompleted(1);
    analytics->LevelFailed(0.5f);
    analytics->LevelStarted(5);
    analytics->LevelFailed(0.5f);

    EXPECT_EQ(SdkCalls(), (Lines{"LevelStarted(5)", "LevelFinished(True, 1, 5)", "LevelStarted(5)",
                                 "LevelFinished(False, 0.5, 5)"}));
    EXPECT_EQ(Reports(),
              (Lines{"LevelStarted(5)", "LevelCompleted(5, 1)", "LevelStarted(5)", "LevelFailed(5, 0.5)"}));
}

TEST_F(AnalyticsTest, TheParameterlessLevelStartReadsTheLevelsNameAsItsNumber) {
    auto& link = services::GameLink::Current();
    // Without a level name the number is 0, and a name that is no number, such as "Arena" below,
    // gives 0 as well.
    analytics->LevelStarted();
    link.SetCurrentLevelName([] { return std::optional<std::string>("12"); });
    analytics->LevelStarted();
    analytics->LevelCompleted(1);
    link.SetCurrentLevelName([] { return std::optional<std::string>("Arena"); });
    analytics->LevelStarted();

    EXPECT_EQ(SdkCalls(), (Lines{"LevelStarted(0)", "LevelStarted(12)", "LevelFinished(True, 1, 12)",
                                 "LevelStarted(0)"}));
}

// Steps follow the rules of levels: a completion before a start, a repeated start and a second
// completion are dropped.
TEST_F(AnalyticsTest, TutorialStepsAreCustomEvents) {
    analytics->TutorialStepCompleted();
    analytics->TutorialStepStarted(3);
    analytics->TutorialStepStarted(3);
    analytics->TutorialStepCompleted();
    analytics->TutorialStepCompleted();

    EXPECT_EQ(SdkCalls(),
              (Lines{"CustomEvent(TutorialStep_Started_3)", "CustomEvent(TutorialStep_Completed_3)"}));
    EXPECT_EQ(Reports(), (Lines{"TutorialStepStarted(3)", "TutorialStepCompleted(3)"}));
}

TEST_F(AnalyticsTest, CurrencyChangesMergeUntilThreeSecondsAfterTheLastOne) {
    {
        auto context = analytics->SetResourceContext("GameLevel_12", ResourceContextType::LevelEnd, false);
        analytics->ResourceChanged("Gem", 10, 110);
        // One second passes before the second change, which starts the three-second wait afresh.
        Step(4, kFrame);
        analytics->ResourceChanged("Gem", 20, 130);
    }
    // Eleven frames are 2.75 s after the last change, so nothing is due; the twelfth reaches 3 s.
    // The context has closed by then, but the report keeps the one in force when the change was
    // made.
    Step(11, kFrame);
    EXPECT_TRUE(SdkCalls().empty());

    Step(1, kFrame);
    EXPECT_EQ(SdkCalls(), (Lines{"CurrencyGiven(Gem, 30, LevelEnd, GameLevel_12)"}));
    // The amounts add up, 10 + 20 = 30, while the balance is the latest one, 130.
    EXPECT_EQ(Reports(), (Lines{"ResourceChanged(Gem, +30, 130, GameLevel_12, LevelEnd)"}));
}

TEST_F(AnalyticsTest, EachContextAndCurrencyKeepsItsOwnReportAndDueOnesGoNewestFirst) {
    {
        auto first = analytics->SetResourceContext("A", ResourceContextType::RV, false);
        analytics->ResourceChanged("Gem", 5, 5);
        analytics->ResourceChanged("Coin", 1, 1);
    }
    {
        auto second = analytics->SetResourceContext("B", ResourceContextType::RV, false);
        analytics->ResourceChanged("Gem", 7, 12);
    }
    StepSeconds(3, kFrame);

    // Three reports are open: Gem in A, Coin in A and Gem in B. Currency and context together form
    // the key, so the two Gem changes do not merge, and the newest goes out first.
    EXPECT_EQ(SdkCalls(), (Lines{"CurrencyGiven(Gem, 7, RV, B)", "CurrencyGiven(Coin, 1, RV, A)",
                                 "CurrencyGiven(Gem, 5, RV, A)"}));
}

TEST_F(AnalyticsTest, ChangesThatCancelOutAreReportedWithoutReachingTheSdk) {
    auto context = analytics->SetResourceContext("Shop", ResourceContextType::RV, false);
    analytics->ResourceChanged("Gem", 5, 15);
    analytics->ResourceChanged("Gem", -5, 10);
    StepSeconds(3, kFrame);

    // The sum is 5 - 5 = 0. The line is still logged with the last balance, but there is nothing
    // to give or take, so the SDK is not called.
    EXPECT_EQ(Reports(), (Lines{"ResourceChanged(Gem, +0, 10, Shop, RV)"}));
    EXPECT_TRUE(SdkCalls().empty());
}

TEST_F(AnalyticsTest, AChangeOutsideAnyContextGoesUnderNone) {
    analytics->ResourceChanged("Coin", -3, 7);
    StepSeconds(3, kFrame);

    EXPECT_EQ(Reports(), (Lines{"No context id set", "ResourceChanged(Coin, -3, 7, None, Unknown)"}));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Analytics \u25BA No context id set"));
    // The sign selects the call and the amount is passed without it: -3 becomes CurrencyTaken with
    // 3.
    EXPECT_EQ(SdkCalls(), (Lines{"CurrencyTaken(Coin, 3, Unknown, None)"}));
}

TEST_F(AnalyticsTest, AmountsReachTheSdkRoundedHalfToEven) {
    struct Case {
        float amount;
        const char* call;
    };
    // Halves go to the even neighbour: 12.5 to 12, 13.5 to 14 and 2.5 to 2. The 0.4 rounds to 0
    // yet is still sent, because whether there is something to send depends on the unrounded
    // amount.
    const Case cases[] = {
        {-12.5f, "CurrencyTaken(Gem, 12, Unknown, None)"},
        {13.5f, "CurrencyGiven(Gem, 14, Unknown, None)"},
        {2.5f, "CurrencyGiven(Gem, 2, Unknown, None)"},
        {0.4f, "CurrencyGiven(Gem, 0, Unknown, None)"},
    };
    Lines expected;
    for (const Case& c : cases) {
        analytics->ResourceChanged("Gem", c.amount, 0);
        // Lets each amount go out before the next one; otherwise the four would merge into a
        // single sum.
        StepSeconds(3, kFrame);
        expected.push_back(c.call);
    }
    EXPECT_EQ(SdkCalls(), expected);
}

TEST_F(AnalyticsTest, ContextsNestAndTheirIdsHaveNoColons) {
    services::GameLink::Current().SetCurrentLevelName([] { return std::optional<std::string>("Level12"); });
    // With the last argument true the level name is appended, giving "GameLevel_Level12".
    auto outer = analytics->SetResourceContext("GameLevel", ResourceContextType::LevelEnd, true);
    {
        // The colon of this id is replaced by an underscore in the report.
        auto inner = analytics->SetResourceContext("Offer:Daily", ResourceContextType::RV, false);
        analytics->ResourceChanged("Gem", 1, 1);
    }
    // The inner context has ended with its scope, so the outer one applies again.
    analytics->ResourceChanged("Gem", 2, 3);
    outer.Dispose();
    outer.Dispose(); // once only: nothing else is open
    analytics->ResourceChanged("Coin", 4, 4);
    StepSeconds(3, kFrame);

    EXPECT_EQ(SdkCalls(), (Lines{"CurrencyGiven(Coin, 4, Unknown, None)",
                                 "CurrencyGiven(Gem, 2, LevelEnd, GameLevel_Level12)",
                                 "CurrencyGiven(Gem, 1, RV, Offer_Daily)"}));
}

TEST_F(AnalyticsTest, ARewardedOfferIsReportedOncePerPlacementPerMinuteOfRealTime) {
    engine::Time::SetTimeScale(0); // the cooldown runs on real time
    analytics->TryAdRewardedSuggested("Shop");
    analytics->TryAdRewardedSuggested("Shop");
    analytics->TryAdRewardedSuggested("Chest");
    // A quarter second short of the minute, so the call for Shop is still dropped. The dropped
    // call does not restart the minute either, as the one a frame later goes through.
    StepSeconds(59.75f, kFrame);
    analytics->TryAdRewardedSuggested("Shop");
    Step(1, kFrame);
    analytics->TryAdRewardedSuggested("Shop");

    EXPECT_EQ(SdkCalls(), (Lines{"CustomEvent(RVSuggested:Shop)", "CustomEvent(RVSuggested:Chest)",
                                 "CustomEvent(RVSuggested:Shop)"}));
    EXPECT_EQ(Reports(), (Lines{"AdRewardedSuggestedInternal(Shop)", "AdRewardedSuggestedInternal(Chest)",
                                "AdRewardedSuggestedInternal(Shop)"}));
}

TEST_F(AnalyticsTest, AnEmptyPlacementIsWarnedAboutAndStillReported) {
    analytics->TryAdRewardedSuggested("");
    analytics->TryAdRewardedSuggested("");

    // Two warnings but one event: the placement is checked before the cooldown, which then drops
    // the second call.
    EXPECT_EQ(CountLogs(engine::LogType::Warning), 2u);
    EXPECT_TRUE(
        Logged(engine::LogType::Warning, "No ad placement defined, if using an ad button provide an id"));
    EXPECT_EQ(SdkCalls(), (Lines{"CustomEvent(RVSuggested:)"}));
}

TEST_F(AnalyticsTest, APurchaseOfferCarriesThePriceOfTheStore) {
    StepSeconds(1, kFrame);
    analytics->IAPSuggested("gem_1");

    ASSERT_EQ(engine::AnalyticsSdk::Current().Calls().size(), 1u);
    const auto& call = engine::AnalyticsSdk::Current().Calls()[0];
    EXPECT_EQ(call.ToString(), "CustomEvent(IAPSuggested:gem_1, price: 4.99)");
    // The event carries its name and price, with no event type and no list of providers.
    EXPECT_FALSE(call.eventType);
    EXPECT_TRUE(call.providers.empty());
    EXPECT_EQ(Reports().back(), "IAPSuggested(gem_1, 4.99) \u2192 IAPSuggested:gem_1");
}

TEST_F(AnalyticsTest, WatchMilestonesAreSentOnceEachAndOnlyLogged) {
    // 4 is no milestone for interstitials, nor is 1 for rewarded videos, so neither leaves a
    // report. The repeated 5 is dropped because it was already sent.
    analytics->TryAdInterstitialWatched(4);
    analytics->TryAdInterstitialWatched(5);
    analytics->TryAdInterstitialWatched(5);
    analytics->TryAdRewardedWatched(1);
    analytics->TryAdRewardedWatched(2);
    analytics->TrySessionTimeReached(10);

    EXPECT_EQ(Reports(), (Lines{"AdInterstitialWatchedInternal(5) \u2192 IS_watched_5",
                                "AdRewardedWatchedInternal(2) \u2192 RV_watched_2",
                                "SessionTimeReachedInternal(10) \u2192 Session_time_10"}));
    // What was sent is kept as one flag per milestone, with the number as the end of the key. A
    // count that is no milestone gets no flag.
    EXPECT_EQ(engine::Preferences::GetInt("Analytics.AdInterstitialWatched.5"), 1);
    EXPECT_FALSE(engine::Preferences::HasKey("Analytics.AdInterstitialWatched.4"));
    EXPECT_EQ(engine::Preferences::GetInt("Analytics.AdRewardedWatched.2"), 1);
    EXPECT_EQ(engine::Preferences::GetInt("Analytics.SessionTimeReached.10"), 1);
    EXPECT_TRUE(SdkCalls().empty());
}

TEST_F(AnalyticsTest, RetentionSendsTheLongestUnsentMilestoneAtOrBelowTheDays) {
    // Ten days cover the milestones 7, 3 and 1. Each call sends the largest one not yet sent, so
    // three calls use them up and the fourth finds nothing; 14 lies above ten days and stays
    // unmarked.
    for (int i = 0; i < 4; ++i)
        analytics->TryRetentionReached(10);

    EXPECT_EQ(Reports(), (Lines{"RetentionReachedInternal(7) \u2192 Retention_D7",
                                "RetentionReachedInternal(3) \u2192 Retention_D3",
                                "RetentionReachedInternal(1) \u2192 Retention_D1"}));
    EXPECT_TRUE(engine::Preferences::HasKey("Analytics.RetentionReached.7"));
    EXPECT_FALSE(engine::Preferences::HasKey("Analytics.RetentionReached.14"));
}

TEST_F(AnalyticsTest, MilestoneFlagsLastAcrossRuns) {
    analytics->TryAdInterstitialWatched(5);
    // The preferences outlive the engine's run while the services do not, so the second run has to
    // read the flag back.
    engine->Quit();
    Restart();
    StartServices();
    // Clears the lines of the first run, so that a repeated report would stand out.
    logs.clear();
    analytics->TryAdInterstitialWatched(5);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AnalyticsTest, SuccessfulAdsCountTowardsTheWatchMilestones) {
    services_testing::TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    auto watch = [&](bool interstitial) {
        auto task = interstitial ? ads->ShowInterstitial("Test") : ads->ShowRewardedVideo("Test");
        screen->Close();
        Step();
        return task.Result();
    };
    ASSERT_TRUE(watch(true));
    ASSERT_TRUE(watch(false));
    ASSERT_TRUE(watch(false));
    engine::Network::Current().SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Offline the show fails at once; the helper's closing and stepping then change nothing, and
    // the advert must not be counted.
    ASSERT_FALSE(watch(true));

    // The running counts have keys without a number, next to the milestone flags that end in one.
    EXPECT_EQ(engine::Preferences::GetInt("Analytics.AdInterstitialWatched"), 1);
    EXPECT_EQ(engine::Preferences::GetInt("Analytics.AdRewardedWatched"), 2);
    // The first interstitial is a milestone, but for rewarded videos the second is the first one
    // reported.
    EXPECT_EQ(Reports(), (Lines{"AdInterstitialWatchedInternal(1) \u2192 IS_watched_1",
                                "AdRewardedWatchedInternal(2) \u2192 RV_watched_2"}));

    // Gone, the service no longer hears the ads.
    engine::Object::DestroyImmediate(analytics->sceneObject());
    engine::Network::Current().SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The advert still ends well, so the destroyed service must have let go of the ads events.
    EXPECT_TRUE(watch(true));
}

TEST_F(AnalyticsTest, SessionTimeFollowsGameTimeAndIsCheckedEveryThirtySeconds) {
    engine::Time::SetTimeScale(0);
    // With game time stopped, the 30-second check does not come round however long real time runs.
    StepSeconds(400, 0.5f);
    EXPECT_FALSE(engine::CrashReport::Current().UserMetadata("session_playtime"));

    engine::Time::SetTimeScale(1);
    StepSeconds(30, 0.5f);
    EXPECT_EQ(engine::CrashReport::Current().UserMetadata("session_playtime"), "30");
    // The two figures use different clocks: the session counts 30 s of game time, while the total
    // also includes the 400 s during which game time stood still.
    EXPECT_EQ(engine::CrashReport::Current().UserMetadata("total_playtime"), "430");

    // 30 + 269.5 = 299.5 s, half a second before the tenth check. The next frame reaches 300 s,
    // which is the five-minute milestone.
    StepSeconds(269.5f, 0.5f);
    EXPECT_TRUE(Reports().empty());
    Step(1, 0.5f);
    EXPECT_EQ(Reports(), (Lines{"SessionTimeReachedInternal(5) \u2192 Session_time_5"}));
    EXPECT_EQ(engine::CrashReport::Current().UserMetadata("session_playtime"), "300");
}

TEST_F(AnalyticsTest, TheCheckCounterStartsAgainFromZero) {
    // 34 frames of 0.9 s pass 30 s by 0.6 s, which the next period does not get back.
    Step(67, 0.9f);
    int checks = 0;
    for (const auto& [key, value] : engine::CrashReport::Current().Writes())
        checks += key == "session_playtime";
    EXPECT_EQ(checks, 1);
    Step(1, 0.9f);
    // Two checks have run, and each wrote two values, the session time and the total.
    EXPECT_EQ(engine::CrashReport::Current().Writes().size(), 4u);
}

TEST_F(AnalyticsTest, TotalPlayTimeIsSavedOnPauseAndCountsNoTimeSpentPaused) {
    StepSeconds(10, kFrame);
    engine->SetPaused(true);
    // Pausing writes the total at once, so the time played is kept even if the application does
    // not come back.
    EXPECT_EQ(engine::Preferences::GetString("CurrentGameplayTime"), "10");

    StepSeconds(100, kFrame);
    engine->SetPaused(false);
    StepSeconds(5, kFrame);
    // 10 s before the pause and 5 s after it; the 100 s in between are not counted.
    EXPECT_EQ(analytics->GetTotalGameplayTime(), 15);

    engine->Quit();
    Restart();
    StartServices();
    StepSeconds(2, kFrame);
    // 15 + 2: the 5 s played after the pause were not in the value saved by pausing, so quitting
    // must have saved the total again.
    EXPECT_EQ(analytics->GetTotalGameplayTime(), 17);
}

TEST_F(AnalyticsTest, AStoredPlayTimeThatIsNoNumberCountsAsNone) {
    engine->SetPaused(true);
    // Written during the pause, because pausing stores the total itself and would overwrite an
    // earlier value. Resuming reads this text, takes it as 0 and counts on from there, leaving 3.
    engine::Preferences::SetString("CurrentGameplayTime", "many");
    engine->SetPaused(false);
    StepSeconds(3, kFrame);
    EXPECT_EQ(analytics->GetTotalGameplayTime(), 3);
}

TEST_F(AnalyticsTest, EventNamesWriteIntegersWithThreeDigits) {
    using services::Analytics;
    // The flag at the end of each call decides whether this level name is added as a further part
    // after a colon.
    services::GameLink::Current().SetCurrentLevelName([] { return std::optional<std::string>("Arena"); });
    EXPECT_EQ(Analytics::GetEventName("Level", false), "Level");
    EXPECT_EQ(Analytics::GetEventName("Level", true), "Level:Arena");
    // Integers are padded to three digits, 7 to 007, and longer ones such as 1234 are not cut.
    // Fractions are written as they are.
    EXPECT_EQ(Analytics::GetEventName("Wave", 7, false), "Wave:007");
    EXPECT_EQ(Analytics::GetEventName("Wave", 1234, std::string("boss"), false), "Wave:1234:boss");
    EXPECT_EQ(Analytics::GetEventName("Hit", 1.5f, false), "Hit:1.5");
}

class DummyAnalyticsTest : public AnalyticsTest {
protected:
    void AddAnalytics(services_testing::ServiceTree& tree) override {
        tree.Add<services::DummyAnalytics>("Analytics");
    }
};

TEST_F(DummyAnalyticsTest, ReportLinesStartWithFakeAndNothingIsSent) {
    // The dummy applies the same rules for levels and milestones; its lines differ by the word in
    // front, and the SDK is left alone.
    analytics->LevelStarted(12);
    analytics->LevelCompleted(1);
    analytics->TryRetentionReached(3);

    EXPECT_EQ(Reports(), (Lines{"Fake LevelStarted(12)", "Fake LevelCompleted(12, 1)",
                                "Fake RetentionReachedInternal(3) \u2192 Retention_D3"}));
    EXPECT_TRUE(SdkCalls().empty());
}

// Stands apart from the main fixture, whose set-up would add the ads service that has to be absent
// here.
class AnalyticsWithoutAdsTest : public services_testing::ServiceTest {};

TEST_F(AnalyticsWithoutAdsTest, StartUpStopsAtTheMissingAdsService) {
    services_testing::ServiceTree tree;
    tree.Add<services::MazoroAnalytics>();
    tree.Add<services::DummyIAP>();
    tree.Start();
    StepSeconds(2, kFrame);

    EXPECT_TRUE(Logged(engine::LogType::Exception, "The given key 'Ads' was not present in the dictionary."));
    // The store comes after analytics in the tree. The failed lookup of the ads service ends the
    // start-up there, so the store is still not initialized after 2 s.
    EXPECT_FALSE(services::Service<services::IAP>::Instance()->IsInitialized());
}

} // namespace analytics_test

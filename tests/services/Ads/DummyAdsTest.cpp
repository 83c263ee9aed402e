#include "services/Ads/DummyAds.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"

#include <gtest/gtest.h>
#include <optional>

namespace dummy_ads_test {

using engine::NetworkReachability;
using services_testing::TestFakeAdScreen;

class DummyAdsTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        services_testing::ServiceTree tree;
        ads = tree.Add<services::DummyAds>();
        tree.Start();
        ads->InterstitialShown().Subscribe([this](bool result) { interstitialShown = result; });
        ads->RewardedVideoShown().Subscribe([this](bool result) { rewardedShown = result; });
    }

    services::DummyAds* ads = nullptr;
    // Empty until the event is raised, which tells no event at all from one that carried false.
    std::optional<bool> interstitialShown;
    std::optional<bool> rewardedShown;
};

TEST_F(DummyAdsTest, OfflineAFullScreenAdFailsAtOnceWithoutAnEvent) {
    TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    engine::Network::Current().SetInternetReachability(NetworkReachability::NotReachable);

    auto task = ads->ShowRewardedVideo("Debug");
    // No frame is stepped before this check, so the failure has to be there when the call returns.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(ads->CanShowInterstitial());
    EXPECT_FALSE(ads->ShowInterstitial("Debug").Result());
    // A screen was installed, so an empty list proves that the service turned the request down
    // before reaching it.
    EXPECT_TRUE(screen->requests.empty());
    EXPECT_FALSE(rewardedShown);
    EXPECT_FALSE(interstitialShown);
}

TEST_F(DummyAdsTest, AnInterstitialLastsUntilThePlayerClosesTheScreen) {
    TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    engine::Network::Current().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);

    auto task = ads->ShowInterstitial("");
    // An empty placement brings a warning, but the advert is still shown. A carrier connection
    // counts as online.
    EXPECT_EQ(TaggedLines("Ads"), (std::vector<std::string>{"RV id not set, check UIAdButton.Id"}));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "RV id not set"));
    ASSERT_EQ(screen->requests.size(), 1u);
    EXPECT_TRUE(screen->requests[0].isShowingInterstitial);
    EXPECT_FLOAT_EQ(screen->requests[0].seconds, 5.f);

    // Four times the 5 seconds asked for: the length is merely passed to the screen, and the task
    // waits for the closing, not for a timer.
    StepSeconds(20, 0.25f);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(ads->IsFullScreenAdShowing());

    screen->Close();
    // Closing the screen does not have to finish the task itself; a frame lets the waiting code
    // resume.
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    EXPECT_EQ(interstitialShown, true);
    EXPECT_FALSE(rewardedShown);
}

TEST_F(DummyAdsTest, ARewardedVideoUsesItsOwnDurationAndEvent) {
    TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    // Set before the show, since the duration travels with the request.
    services_testing::SetField(ads, "_fakeRVDuration", 7.5);

    auto task = ads->ShowRewardedVideo("Shop");
    ASSERT_EQ(screen->requests.size(), 1u);
    EXPECT_FALSE(screen->requests[0].isShowingInterstitial);
    EXPECT_FLOAT_EQ(screen->requests[0].seconds, 7.5f);
    EXPECT_TRUE(TaggedLines("Ads").empty());

    screen->Close();
    Step();
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(rewardedShown, true);
    EXPECT_FALSE(interstitialShown);
}

TEST_F(DummyAdsTest, ASecondRequestWaitsForTheSameScreen) {
    TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    auto first = ads->ShowInterstitial("A");
    // The screen is still taken, so no second request reaches it. The rewarded call waits for the
    // advert already open, and one closing then completes both tasks and raises both events.
    auto second = ads->ShowRewardedVideo("B");
    EXPECT_EQ(screen->requests.size(), 1u);

    screen->Close();
    Step();
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(interstitialShown, true);
    EXPECT_EQ(rewardedShown, true);
}

TEST_F(DummyAdsTest, WithoutAFakeAdScreenTheShowFaultsUnderTheAdsTag) {
    auto task = ads->ShowInterstitial("A");
    Step();

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(ads->IsFullScreenAdShowing());
    // The service logs the failure itself as an error under its tag, and the task still faults, so
    // a caller who awaits it learns of it too.
    EXPECT_TRUE(
        Logged(engine::LogType::Error, "Ads \u25BA InvalidOperationException: The game has no fake advert"));
    EXPECT_FALSE(interstitialShown);
    // Logged once, under the tag: the fault counts as seen.
    task = {};
    // These frames leave time for an unobserved fault to surface as an exception log, which must
    // not happen.
    Step(3);
    EXPECT_EQ(CountLogs(engine::LogType::Exception), 0u);
}

TEST_F(DummyAdsTest, AServiceDestroyedDuringAnAdEndsItsTaskWithAFault) {
    TestFakeAdScreen* screen = services_testing::InstallFakeAdScreen();
    auto task = ads->ShowInterstitial("A");
    // The service goes away while the screen stays open. When the screen closes, the waiting code
    // resumes on a destroyed object, and the task must end with a fault instead of hanging or
    // raising the event.
    engine::Object::Destroy(ads->sceneObject());
    Step(2);
    screen->Close();
    Step(2);

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Ads \u25BA MissingReferenceException"));
    EXPECT_FALSE(interstitialShown);
}

TEST_F(DummyAdsTest, TheFirstBannerLoadsForThreeSecondsLaterOnesShowAtOnce) {
    auto first = ads->ShowBanner();
    EXPECT_TRUE(ads->IsBannerAdLoadingOrShowing());
    // Eleven frames of a quarter second make 2.75 s. The single frame stepped below completes the
    // three seconds.
    StepSeconds(2.75f, 0.25f);
    EXPECT_FALSE(first.IsCompleted());
    // Asked again while it loads: done at once, without a line.
    auto again = ads->ShowBanner();
    EXPECT_TRUE(again.IsCompleted());
    Step(1, 0.25f);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(TaggedLines("Ads"), (std::vector<std::string>{"Fake banner loading...", "Fake banner loaded",
                                                            "Fake banner shown"}));

    ads->HideBanner();
    EXPECT_FALSE(ads->IsBannerAdLoadingOrShowing());
    logs.clear();
    auto later = ads->ShowBanner();
    // No frame has passed: once the first load is done, a banner is shown within the call.
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_TRUE(later.Result());
    EXPECT_EQ(TaggedLines("Ads"), (std::vector<std::string>{"Fake banner shown"}));
}

TEST_F(DummyAdsTest, HidingDuringTheLoadDoesNotStopIt) {
    auto banner = ads->ShowBanner();
    ads->HideBanner();
    // Hiding changes the visible state but does not cancel the load, so the task still ends with
    // true and the loaded and shown lines still appear. The state nevertheless stays hidden
    // afterwards.
    StepSeconds(3, 0.25f);
    EXPECT_TRUE(banner.Result());
    EXPECT_EQ(TaggedLines("Ads"), (std::vector<std::string>{"Fake banner loading...", "Fake banner hide",
                                                            "Fake banner loaded", "Fake banner shown"}));
    EXPECT_FALSE(ads->IsBannerAdLoadingOrShowing());
}

TEST_F(DummyAdsTest, DebugStatusNamesTheReachabilityAndWritesBooleansAsWords) {
    EXPECT_EQ(ads->DebugStatus(), "Internet reachability: ReachableViaLocalAreaNetwork\nInitialized: True\n"
                                  "Interstitial ready: True\nRewarded Video ready: True");
    engine::Network::Current().SetInternetReachability(NetworkReachability::NotReachable);
    // Losing the connection turns off both ready flags, while the service stays initialized.
    EXPECT_EQ(ads->DebugStatus(), "Internet reachability: NotReachable\nInitialized: True\n"
                                  "Interstitial ready: False\nRewarded Video ready: False");
}

} // namespace dummy_ads_test

/*
 * Checks when interstitials may appear and when banners are hidden. An attempt to show passes
 * several gates: a remote switch, a popup permission supplied by the game, and a cooldown that a
 * forced call skips. Just before the advert the game is asked to save. The cooldown starts with
 * the component, runs on game time and is raised by adverts watched through the ads service,
 * whoever asked for them. StartServices has to run before Create, because the component needs a
 * registered ads service when it starts.
 */
#include "services/Ads/Interstitials.h"

#include "../ServiceTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "services/Ads/Banners.h"
#include "services/Ads/DummyAds.h"
#include "services/GameLink.h"
#include "services/RemoteConfig/DummyRemoteConfig.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace interstitials_test {

using services::Interstitials;
using services_testing::TestFakeAdScreen;

class InterstitialsTest : public services_testing::ServiceTest {
protected:
    // A registry with dummy ads and a remote configuration (ready after 1 s) holding `config`.
    void StartServices(const char* config) {
        services_testing::ServiceTree tree;
        ads = tree.Add<services::DummyAds>("Ads");
        auto* remote = tree.Add<services::DummyRemoteConfig>("RemoteConfig");
        services_testing::SetField(remote, "_testConfig", engine::Json::parse(config));
        tree.Start();
        screen = services_testing::InstallFakeAdScreen();
        auto& link = services::GameLink::Current();
        // The gate reads the flag each time it is asked, so a test can open or close it while an
        // attempt is waiting.
        link.SetCanShowPopup([this] { return popupAllowed; });
        // Records the force argument of each save, so tests can check both how many saves were
        // asked for and of which kind.
        link.SetSaveProfile([this](bool force) { saves.push_back(force); });
    }
    Interstitials* Create() {
        return engine::SceneObject::Create("Interstitials")->AddComponent<Interstitials>();
    }
    // Counts calls by their log line, which is written even when the attempt goes no further.
    std::size_t Tries() const {
        std::size_t tries = 0;
        for (const auto& line : TaggedLines("Ads"))
            tries += line == "Try show Interstitial";
        return tries;
    }

    services::DummyAds* ads = nullptr;
    TestFakeAdScreen* screen = nullptr;
    bool popupAllowed = true;
    std::vector<bool> saves;
};

constexpr const char* Enabled = R"([{"Key": "interstitial_enabled", "Value": "True"}])";

TEST_F(InterstitialsTest, ABuiltApplicationWithoutTheSwitchOnlyLogs) {
    StartServices("[]");
    Interstitials* interstitials = Create();
    // Two seconds are enough for the remote configuration, which is ready after one.
    StepSeconds(2);
    EXPECT_FALSE(interstitials->Enabled());
    // Forcing skips the cooldown but not the switch: the call is logged, and neither a save nor an
    // advert follows.
    interstitials->TryShow("Level", true);
    Step();
    EXPECT_EQ(Tries(), 1u);
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(screen->requests.empty());
}

TEST_F(InterstitialsTest, TheSessionStartCooldownHoldsBackAllButAForcedShow) {
    StartServices(Enabled);
    Interstitials* interstitials = Create();
    StepSeconds(120, 0.25f);
    // 600 - 120 = 480: the wait for the configuration counts towards the cooldown as well.
    EXPECT_NEAR(interstitials->Cooldown(), 480.f, 0.01f) << "600 s counted from the component's creation";
    interstitials->TryShow("Level", false);
    Step();
    EXPECT_TRUE(screen->requests.empty());
    EXPECT_TRUE(saves.empty());

    interstitials->TryShow("Level", true);
    // Both the save and the request have happened by the time the call returns, as no frame is
    // stepped in between.
    EXPECT_EQ(saves, std::vector<bool>{false}) << "an unforced save right before the advert";
    ASSERT_EQ(screen->requests.size(), 1u);
    EXPECT_TRUE(screen->requests[0].isShowingInterstitial);
}

TEST_F(InterstitialsTest, AClosedPopupGateDelaysTheAttemptAndTheCooldownIsTestedOnce) {
    StartServices(R"([{"Key": "interstitial_enabled", "Value": "True"},
                      {"Key": "intersititial_cooldown_after_sessionstart", "Value": "5"}])");
    Interstitials* interstitials = Create();
    StepSeconds(2);
    popupAllowed = false;
    interstitials->TryShow("Level", false);
    interstitials->TryShow("Level", false);
    EXPECT_EQ(Tries(), 2u) << "the second call only logs while the first waits";
    // The cooldown of 5 s runs out while the gate is still closed, so the waiting attempt finds it
    // at zero once the gate opens.
    StepSeconds(10, 0.25f);
    EXPECT_EQ(interstitials->Cooldown(), 0.f);
    EXPECT_TRUE(screen->requests.empty());
    popupAllowed = true;
    Step();
    EXPECT_EQ(saves.size(), 1u);
    // Two calls, one advert: the second call did not queue another attempt behind the first.
    EXPECT_EQ(screen->requests.size(), 1u);

    // Once the gate opens with a cooldown left, the attempt gives up rather than waiting it out.
    screen->Close();
    Step();
    EXPECT_NEAR(interstitials->Cooldown(), 160.f, 0.6f) << "the cooldown after an interstitial";
    interstitials->TryShow("Level", false);
    // 200 s outlast the 160 s cooldown, so an attempt that had waited for it would have shown a
    // second advert by now.
    StepSeconds(200, 0.25f);
    EXPECT_EQ(screen->requests.size(), 1u);
}

TEST_F(InterstitialsTest, WatchedAdvertsRaiseTheCooldownToAtLeastTheirOwn) {
    // The switch is not set here. The adverts are shown through the service directly, and the
    // cooldown still reacts to them.
    StartServices(R"([{"Key": "intersititial_cooldown_after_sessionstart", "Value": "350"}])");
    Interstitials* interstitials = Create();
    StepSeconds(50);
    EXPECT_NEAR(interstitials->Cooldown(), 300.f, 0.05f);
    engine::Network::Current().SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto interstitial = ads->ShowInterstitial("Level");
    screen->Close();
    Step();
    // 350 - 50 = 300 is left, and an interstitial asks for just 160, so the remaining time is kept
    // rather than shortened.
    EXPECT_NEAR(interstitials->Cooldown(), 300.f, 0.05f) << "the larger value wins";

    StepSeconds(250);
    EXPECT_NEAR(interstitials->Cooldown(), 50.f, 0.05f);
    auto rewarded = ads->ShowRewardedVideo("Shop");
    screen->Close();
    Step();
    // After another 250 s, 50 are left. A rewarded video asks for 600, which is more, so the
    // cooldown jumps up.
    EXPECT_NEAR(interstitials->Cooldown(), 600.f, 0.05f);

    engine::Time::SetTimeScale(0);
    StepSeconds(30);
    EXPECT_NEAR(interstitials->Cooldown(), 600.f, 0.05f) << "stopped game time stops the cooldown";
}

TEST_F(InterstitialsTest, CannotStartWithoutAnAdsService) {
    Create();
    // Looking up the missing service fails while the component is starting, before a frame has
    // been stepped.
    EXPECT_TRUE(Logged(engine::LogType::Exception, "KeyNotFoundException")) << AllLogs();
}

// Reuses the service set-up; the interstitials component is not created here.
class BannersTest : public InterstitialsTest {};

TEST_F(BannersTest, HidesAHandShownBannerAtTheNextCheck) {
    StartServices("[]");
    auto* banners = engine::SceneObject::Create("Banners")->AddComponent<services::Banners>();
    Step();
    EXPECT_FALSE(banners->Enabled());
    // The banner is shown behind the component's back, with banners switched off, so the next
    // periodic check has to take it down.
    auto shown = ads->ShowBanner();
    EXPECT_TRUE(ads->IsBannerAdLoadingOrShowing());
    engine::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(ads->IsBannerAdLoadingOrShowing()) << "no check while game time is stopped";
    engine::Time::SetTimeScale(1);
    // A fifth of a second of game time is enough to reach the next check.
    StepSeconds(0.2f);
    EXPECT_FALSE(ads->IsBannerAdLoadingOrShowing());
    auto hidings = [this] {
        return std::count_if(logs.begin(), logs.end(),
                             [](const auto& e) { return e.text == "Hiding Banner..."; });
    };
    EXPECT_EQ(hidings(), 1);
    StepSeconds(5);
    // The checks go on for 5 s, but a banner that is already hidden is not hidden again.
    EXPECT_EQ(hidings(), 1) << "nothing more while the banner stays hidden";
}

} // namespace interstitials_test

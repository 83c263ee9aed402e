/*
 * Drives the advert test panel as a player would, by tapping buttons in a small scene, and checks
 * button states, requests to the fake screen and log lines. A tap on a show button leads through
 * the dummy ads to the fake screen installed in SetUp, and closing that screen lets the result
 * reach the log. The show buttons follow the state found at the last Refresh, so tests refresh
 * before they expect an advert.
 */
#include "services/Test/AdsTest.h"

#include "../ServiceTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Network.h"
#include "engine/ui/UIDriver.h"
#include "services/Ads/Ads.h"

#include <gtest/gtest.h>

namespace ads_test_test {

using engine::SceneObject;

// The test scene: the registry with the dummy ads, and the panel with its three buttons.
constexpr const char* kScene = R"({"scene": {"objects": [
    {"name": "Services", "components": [{"type": "Services"}],
     "children": [{"name": "Ads", "components": [{"type": "DummyAds"}]}]},
    {"name": "Panel", "transform": {"type": "RectTransform"},
     "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                    {"type": "AdsTest", "fields": {"_rewardedVideoButton": "#rv", "_interstitialButton": "#is",
                                                   "_refreshButton": "#refresh", "_statusText": "#status"}}],
     "children": [
        {"name": "RV", "id": "rv", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100], "anchoredPosition": [-300, 0]}},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "IS", "id": "is", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Refresh", "id": "refresh", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100], "anchoredPosition": [300, 0]}},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Status", "id": "status", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [0, 400]}},
         "components": [{"type": "Label"}]}]}
]}})";

class AdsTestTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The scene file must exist before the engine restarts on this test's folder. Loading the
        // scene and installing the screen come after the restart, since it discards the old
        // engine. The last step gives the new scene a frame to run.
        WriteContent("Scenes/AdsTest.json", kScene);
        UseOwnContent();
        engine::SceneManager::LoadScene("AdsTest");
        screen = services_testing::InstallFakeAdScreen();
        Step();
    }

    engine::Button* ButtonAt(const char* path) {
        return SceneObject::Find(path)->GetComponent<engine::Button>();
    }
    // The three buttons are 200 wide with centres 300 apart, so none covers another. Two frames
    // pass after the tap for its effects to come through.
    void Tap(const char* path) {
        engine::UIDriver::Tap(path);
        Step(2);
    }

    services_testing::TestFakeAdScreen* screen = nullptr;
};

TEST_F(AdsTestTest, TheShowButtonsWaitForARefresh) {
    EXPECT_FALSE(ButtonAt("Panel/RV")->Interactable());
    EXPECT_FALSE(ButtonAt("Panel/IS")->Interactable());
    // A tap on a button that is not interactable must not reach the ads.
    Tap("Panel/RV");
    EXPECT_TRUE(screen->requests.empty());

    Tap("Panel/Refresh");
    EXPECT_TRUE(ButtonAt("Panel/RV")->Interactable());
    EXPECT_TRUE(ButtonAt("Panel/IS")->Interactable());
    EXPECT_EQ(SceneObject::Find("Panel/Status")->GetComponent<engine::Label>()->Text(),
              services::Service<services::Ads>::Instance()->DebugStatus());

    engine::Network::Current().SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tap("Panel/Refresh");
    EXPECT_FALSE(ButtonAt("Panel/RV")->Interactable());
}

TEST_F(AdsTestTest, ShowingAnAdLogsHowItWent) {
    Tap("Panel/Refresh");
    Tap("Panel/IS");
    // ASSERT rather than EXPECT, because the next line indexes the first request and needs it to
    // exist.
    ASSERT_EQ(screen->requests.size(), 1u);
    EXPECT_TRUE(screen->requests[0].isShowingInterstitial);
    screen->Close();
    Step(2);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Interstitial shown correctly"));

    // Offline since the last refresh: the button still reacts, the ad does not show.
    engine::Network::Current().SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tap("Panel/RV");
    // Still the one request from the interstitial: offline, the rewarded video fails without the
    // fake screen recording anything.
    EXPECT_EQ(screen->requests.size(), 1u);
    EXPECT_TRUE(Logged(engine::LogType::Log, "RewardedVideo shown with errors"));
}

} // namespace ads_test_test

/*
 * Imitates an ad service with coroutines that the public show methods start through LogFaults. A
 * full-screen show raises a flag, polls the game's fake screen once per frame until it closes,
 * lowers the flag and then reports success through the base class's events. The banner has no
 * screen, only a flag and a simulated first load.
 */
#include "services/Ads/DummyAds.h"

#include "engine/platform/Network.h"
#include "engine/routines/Tasks.h"
#include "services/Ads/IFakeAdScreen.h"
#include "services/GameLink.h"

namespace services {

ENGINE_REGISTER_TYPE(DummyAds)

namespace {

bool IsInternetReachable() {
    return engine::Network::Current().InternetReachability() != engine::NetworkReachability::NotReachable;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

bool DummyAds::CanShowInterstitial() const {
    return IsInternetReachable();
}

bool DummyAds::CanShowRewardedVideo() const {
    return IsInternetReachable();
}

std::string DummyAds::DebugStatus() const {
    return std::string("Internet reachability: ") +
           engine::ToString(engine::Network::Current().InternetReachability()) +
           "\nInitialized: " + BoolText(true) + "\nInterstitial ready: " + BoolText(CanShowInterstitial()) +
           "\nRewarded Video ready: " + BoolText(CanShowRewardedVideo());
}

engine::Task<bool> DummyAds::ShowInterstitial(std::string id) {
    return LogFaults(ShowFakeFullScreenAd(std::move(id), true));
}

engine::Task<bool> DummyAds::ShowRewardedVideo(std::string id) {
    return LogFaults(ShowFakeFullScreenAd(std::move(id), false));
}

engine::Task<bool> DummyAds::ShowFakeFullScreenAd(std::string id, bool isInterstitial) {
    // Without a connection the result is false and no event is raised, so subscribers hear only of
    // completed shows.
    if (!(isInterstitial ? CanShowInterstitial() : CanShowRewardedVideo())) co_return false;
    // A missing id only draws a warning; the ad is still shown.
    if (id.empty()) Log("RV id not set, check UIAdButton.Id", engine::LogType::Warning);

    // The service can be destroyed while the coroutine is suspended. This handle lets the code
    // after a wait, and the catch block, test for that before touching members.
    engine::Ref<DummyAds> self(this);
    _isAdShowing = true;
    try {
        engine::Ref<IFakeAdScreen> screen(GameLink::Current().FakeAdScreen());
        if (!screen) throw engine::InvalidOperationException("The game has no fake advert screen to show.");
        screen->Show(isInterstitial, isInterstitial ? _fakeISDuration : _fakeRVDuration);
        while (screen->IsShowing()) {
            co_await engine::Tasks::Yield();
            ThrowIfDestroyed(self);
        }
    } catch (...) {
        // A failed show must not leave the service reporting a full-screen ad forever.
        if (self) _isAdShowing = false;
        throw;
    }
    // Lowered before the event, so a handler that asks IsFullScreenAdShowing already gets false.
    _isAdShowing = false;
    if (isInterstitial)
        OnInterstitialShown(true);
    else
        OnRewardedVideoShown(true);
    co_return true;
}

engine::Task<bool> DummyAds::ShowBanner() {
    return LogFaults(ShowFakeBanner());
}

engine::Task<bool> DummyAds::ShowFakeBanner() {
    if (_isBannerAdLoadingOrShowing) co_return true;
    // Set before the simulated load, so a second call during those 3 seconds returns true at once
    // instead of starting another load.
    _isBannerAdLoadingOrShowing = true;
    if (!_bannersLoaded) {
        engine::Ref<DummyAds> self(this);
        Log("Fake banner loading...");
        co_await engine::Tasks::Delay(3000);
        ThrowIfDestroyed(self);
        Log("Fake banner loaded");
        _bannersLoaded = true;
    }
    Log("Fake banner shown");
    co_return true;
}

void DummyAds::HideBanner() {
    Log("Fake banner hide");
    // The loaded mark stays set, so the next banner appears without the 3000 ms delay.
    _isBannerAdLoadingOrShowing = false;
}

} // namespace services

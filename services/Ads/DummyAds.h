#pragma once

#include "engine/core/Codec.h"
#include "services/Ads/Ads.h"

namespace services {

// Ads without an ad network: a full-screen ad is the game's fake advert screen, shown while the
// game time stands still until the player closes it; the banner is faked with log lines.
class DummyAds : public Ads {
    ENGINE_OBJECT(DummyAds, Ads)
public:
    static void DeclareFields(engine::FieldSet<DummyAds>& f) {
        f.Add("_fakeISDuration", &DummyAds::_fakeISDuration)
            .Add("_fakeRVDuration", &DummyAds::_fakeRVDuration);
    }

    // While the device can reach the internet, by carrier data or by local network.
    bool CanShowInterstitial() const override;
    bool CanShowRewardedVideo() const override;
    bool IsFullScreenAdShowing() const override { return _isAdShowing; }
    bool IsBannerAdLoadingOrShowing() const override { return _isBannerAdLoadingOrShowing; }
    std::string DebugStatus() const override;
    engine::Task<bool> ShowInterstitial(std::string id) override;
    engine::Task<bool> ShowRewardedVideo(std::string id) override;
    engine::Task<bool> ShowBanner() override;
    void HideBanner() override;

private:
    engine::Task<bool> ShowFakeFullScreenAd(std::string id, bool isInterstitial);
    engine::Task<bool> ShowFakeBanner();

    float _fakeISDuration = 5.f;
    float _fakeRVDuration = 10.f;
    bool _isAdShowing = false;
    bool _bannersLoaded = false;
    bool _isBannerAdLoadingOrShowing = false;
};

} // namespace services

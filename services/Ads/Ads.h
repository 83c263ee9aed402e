#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Task.h"
#include "services/Service.h"

#include <string>

namespace services {

// The advertising service: full-screen interstitials and rewarded videos, whose outcomes the
// two events report, and a banner. An id names the placement that asks for the ad.
class Ads : public Service<Ads> {
    ENGINE_OBJECT(Ads, Service<Ads>)
public:
    engine::Event<bool>& InterstitialShown() { return _interstitialShown; }
    engine::Event<bool>& RewardedVideoShown() { return _rewardedVideoShown; }

    virtual bool CanShowInterstitial() const = 0;
    virtual bool CanShowRewardedVideo() const = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsBannerAdLoadingOrShowing() const = 0;
    virtual std::string DebugStatus() const = 0;
    virtual engine::Task<bool> ShowInterstitial(std::string id) = 0;
    virtual engine::Task<bool> ShowRewardedVideo(std::string id) = 0;
    virtual engine::Task<bool> ShowBanner() = 0;
    virtual void HideBanner() = 0;

protected:
    void OnInterstitialShown(bool result) { _interstitialShown.Invoke(result); }
    void OnRewardedVideoShown(bool result) { _rewardedVideoShown.Invoke(result); }

private:
    engine::Event<bool> _interstitialShown;
    engine::Event<bool> _rewardedVideoShown;
};

} // namespace services

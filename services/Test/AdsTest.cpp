/*
 * Wires three buttons to the ads service and logs how each show ended. The two buttons that show
 * ads start disabled; a refresh asks the service what can be shown, enables them to match and
 * updates the status text.
 */
#include "services/Test/AdsTest.h"

#include "engine/core/Debug.h"
#include "services/Ads/Ads.h"

#include <string>

namespace services {

ENGINE_REGISTER_TYPE(AdsTest)

namespace {

// The outcome goes to the log once the ad is over; a fault counts as an error.
void LogOutcome(const engine::Task<bool>& show, const std::string& what) {
    show.ContinueWith([what](const engine::Task<bool>& done) {
        // Result is read only after the success check, so a faulted or cancelled show counts as an
        // error, as does one that returned false.
        const bool correct = done.IsCompletedSuccessfully() && done.Result();
        engine::Debug::Log(what + " shown " + (correct ? "correctly" : "with errors"));
    });
}

} // namespace

void AdsTest::Start() {
    _rewardedVideoButton->OnClick().AddListener(this, &AdsTest::ShowRewardedVideo);
    _interstitialButton->OnClick().AddListener(this, &AdsTest::ShowInterstitial);
    _refreshButton->OnClick().AddListener(this, &AdsTest::Refresh);
    _rewardedVideoButton->SetInteractable(false);
    _interstitialButton->SetInteractable(false);
}

void AdsTest::ShowRewardedVideo() {
    LogOutcome(Service<Ads>::Instance()->ShowRewardedVideo(""), "RewardedVideo");
}

void AdsTest::ShowInterstitial() {
    LogOutcome(Service<Ads>::Instance()->ShowInterstitial(""), "Interstitial");
}

void AdsTest::Refresh() {
    Ads* ads = Service<Ads>::Instance();
    _rewardedVideoButton->SetInteractable(ads->CanShowRewardedVideo());
    _interstitialButton->SetInteractable(ads->CanShowInterstitial());
    std::string status = ads->DebugStatus();
    // Leaves the label alone when its text would not change.
    if (_statusText->Text() != status) _statusText->SetText(std::move(status));
}

} // namespace services

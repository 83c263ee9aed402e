#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace services {

// A test scene's panel that drives the ads service by hand: show a rewarded video or an
// interstitial, and refresh which of them can be shown along with the service's status.
class AdsTest : public engine::Behaviour {
    ENGINE_OBJECT(AdsTest, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<AdsTest>& f) {
        f.Add("_rewardedVideoButton", &AdsTest::_rewardedVideoButton)
            .Add("_interstitialButton", &AdsTest::_interstitialButton)
            .Add("_refreshButton", &AdsTest::_refreshButton)
            .Add("_statusText", &AdsTest::_statusText);
    }

protected:
    void Start() override;

private:
    void ShowRewardedVideo();
    void ShowInterstitial();
    void Refresh();

    engine::Ref<engine::Button> _rewardedVideoButton;
    engine::Ref<engine::Button> _interstitialButton;
    engine::Ref<engine::Button> _refreshButton;
    engine::Ref<engine::Label> _statusText;
};

} // namespace services

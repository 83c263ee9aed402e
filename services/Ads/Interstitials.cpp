/*
 * Decides when an interstitial may appear, around one shared cooldown in seconds of game time.
 * Awake sets it, WaitForRemoteConfig sets it anew once the remote values are ready, Update runs it
 * down, and the ads service's events can only lengthen it. TryShow starts a routine that waits for
 * the game's permission and then tests the cooldown. The ads service must exist before Awake,
 * which subscribes to it at once.
 */
#include "services/Ads/Interstitials.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "orvane/Utils/DebugUtils.h"
#include "services/Ads/Ads.h"
#include "services/GameLink.h"

#include <algorithm>

namespace services {

ENGINE_REGISTER_TYPE(Interstitials)

void Interstitials::DeclareFields(engine::FieldSet<Interstitials>& fields) {
    fields.Add("_enabledDefault", &Interstitials::_enabledDefault)
        .Add("_cooldownAfterRvDefault", &Interstitials::_cooldownAfterRvDefault)
        .Add("_cooldownAfterIsDefault", &Interstitials::_cooldownAfterIsDefault)
        .Add("_cooldownAfterSessionStartDefault", &Interstitials::_cooldownAfterSessionStartDefault)
        .Add("_delayWhileBuildingDefault", &Interstitials::_delayWhileBuildingDefault);
}

bool Interstitials::Enabled() const {
    return _enabled && _enabled->Value();
}

float Interstitials::DelayWhileBuilding() const {
    // Before Awake has created the parameter, the field's own value is the answer.
    return _delayWhileBuilding ? _delayWhileBuilding->Value() : _delayWhileBuildingDefault;
}

void Interstitials::Awake() {
    Ads* ads = Service<Ads>::Instance();
    ads->InterstitialShown().Subscribe(this, &Interstitials::OnInterstitialShown);
    ads->RewardedVideoShown().Subscribe(this, &Interstitials::OnRewardedVideoShown);
    const bool editor = engine::Application::IsEditor();
    // The serialized defaults count only in the editor. In a built application the switch falls
    // back to off and the times to the literals given here.
    _enabled = std::make_unique<RemoteConfig::ParameterBoolean>(EnabledKey, editor && _enabledDefault);
    _cooldownAfterRv = std::make_unique<RemoteConfig::ParameterFloat>(
        CooldownAfterRvKey, editor ? _cooldownAfterRvDefault : 600.f);
    _cooldownAfterIs = std::make_unique<RemoteConfig::ParameterFloat>(
        CooldownAfterIsKey, editor ? _cooldownAfterIsDefault : 160.f);
    _cooldownAfterSessionStart = std::make_unique<RemoteConfig::ParameterFloat>(
        CooldownAfterSessionStartKey, editor ? _cooldownAfterSessionStartDefault : 600.f);
    _delayWhileBuilding = std::make_unique<RemoteConfig::ParameterFloat>(
        DelayWhileBuildingKey, editor ? _delayWhileBuildingDefault : 10.f);
    _cooldown = _cooldownAfterSessionStart->Value();
    StartRoutine(WaitForRemoteConfig());
}

engine::Routine Interstitials::WaitForRemoteConfig() {
    const float start = engine::Time::GameTime();
    while (!(Service<RemoteConfig>::HasInstance() && Service<RemoteConfig>::Instance()->IsReady()))
        co_yield engine::Routines::NextFrame();
    // The time spent waiting counts towards the session cooldown: a value of 600 that becomes
    // ready after 4 seconds leaves 596. A wait longer than the value gives 0.
    _cooldown = std::max(0.f, _cooldownAfterSessionStart->Value() - (engine::Time::GameTime() - start));
}

void Interstitials::Update() {
    _cooldown = std::max(_cooldown - engine::Time::DeltaTime(), 0.f);
}

void Interstitials::OnDestroy() {
    // The ads service may be gone first at shutdown, and then there is nothing to unsubscribe
    // from.
    if (!Service<Ads>::HasInstance()) return;
    Ads* ads = Service<Ads>::Instance();
    ads->InterstitialShown().Unsubscribe(this, &Interstitials::OnInterstitialShown);
    ads->RewardedVideoShown().Unsubscribe(this, &Interstitials::OnRewardedVideoShown);
}

void Interstitials::OnInterstitialShown(bool result) {
    if (result) ApplyCooldown(_cooldownAfterIs->Value());
}

void Interstitials::OnRewardedVideoShown(bool result) {
    if (result) ApplyCooldown(_cooldownAfterRv->Value());
}

void Interstitials::ApplyCooldown(float value) {
    // The longer time wins. With 300 seconds left, an interstitial's 160 changes nothing, while a
    // rewarded video's 600 raises the cooldown to 600.
    _cooldown = std::max(value, _cooldown);
}

void Interstitials::TryShow(std::string id, bool forceShow) {
    orvane::DebugUtils::Log("Try show Interstitial", "Ads");
    // A request made while another attempt is still waiting is dropped, not queued, and its id and
    // force flag go with it.
    if (!Enabled() || _tryShowCoroutine.IsRunning()) return;
    _tryShowCoroutine = StartRoutine(TryShowRoutine(std::move(id), forceShow));
}

engine::Routine Interstitials::TryShowRoutine(std::string id, bool forceShow) {
    // This wait has no time limit; the attempt stays alive until both gates are open in the same
    // frame.
    while (!(GameLink::Current().CanShowPopup() && _canShow))
        co_yield engine::Routines::NextFrame();
    Ads* ads = Service<Ads>::Instance();
    // Tested after the wait, so cooldown that ran out meanwhile no longer blocks. Forcing skips
    // the cooldown but not the availability check, and a refused attempt ends without a retry.
    if ((_cooldown > 0 && !forceShow) || !ads->CanShowInterstitial()) co_return;
    GameLink::Current().SaveProfile(false);
    // The outcome comes back through the ads service's event.
    ads->ShowInterstitial(std::move(id));
}

} // namespace services

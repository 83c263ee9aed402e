/*
 * Steers the banner by polling: Update counts down game time and passes the show condition to
 * Show, which acts only when the ads service reports a different state.
 */
#include "services/Ads/Banners.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "services/Ads/Ads.h"

namespace services {

ENGINE_REGISTER_TYPE(Banners)

void Banners::DeclareFields(engine::FieldSet<Banners>& fields) {
    fields.Add("_enabledDefault", &Banners::_enabledDefault);
}

bool Banners::Enabled() const {
    // Reads false until Awake has created the parameter.
    return _enabled && _enabled->Value();
}

void Banners::Awake() {
    // Outside the editor the default is false, whatever the field holds.
    _enabled = std::make_unique<RemoteConfig::ParameterBoolean>(EnabledKey, engine::Application::IsEditor() &&
                                                                                _enabledDefault);
}

void Banners::Update() {
    _updateCooldown -= engine::Time::DeltaTime();
    if (_updateCooldown > 0) return;
    // Restarts from the full interval, so a 0.35 s frame causes one check, not three.
    _updateCooldown = UpdateInterval;
    if (Service<Ads>::HasInstance()) Show(CanShow());
}

void Banners::Show(bool value) {
    Ads* ads = Service<Ads>::Instance();
    if (value == ads->IsBannerAdLoadingOrShowing()) return;
    if (value) {
        engine::Debug::Log("Showing Banner...");
        ads->ShowBanner();
    } else {
        engine::Debug::Log("Hiding Banner...");
        ads->HideBanner();
    }
}

} // namespace services

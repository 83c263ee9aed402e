#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <memory>
#include <string>

namespace services {

// Paces interstitial adverts: a cooldown after the session starts, after each interstitial and
// after each rewarded video, a remote switch, and a wait until the game may show a popup. It saves
// the game's profile right before it asks for an interstitial. The game reaches nothing of it but
// TryShow; the game's side (popup gate, saving) comes through the game link.
class Interstitials : public engine::Behaviour {
    ENGINE_OBJECT(Interstitials, engine::Behaviour)
public:
    static constexpr const char* EnabledKey = "interstitial_enabled";
    static constexpr const char* CooldownAfterRvKey = "intersititial_cooldown_after_rv";
    static constexpr const char* CooldownAfterIsKey = "intersititial_cooldown_after_is";
    static constexpr const char* CooldownAfterSessionStartKey = "intersititial_cooldown_after_sessionstart";
    static constexpr const char* DelayWhileBuildingKey = "intersititial_delay_while_building";

    Interstitials() = default;
    static void DeclareFields(engine::FieldSet<Interstitials>& fields);

    bool Enabled() const;
    float DelayWhileBuilding() const;
    bool CanShow() const { return _canShow; }
    void SetCanShow(bool canShow) { _canShow = canShow; }
    // Seconds of game time left before an unforced interstitial may show.
    float Cooldown() const { return _cooldown; }

    // Starts a show attempt unless the switch is off or an attempt is running.
    void TryShow(std::string id, bool forceShow);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForRemoteConfig();
    engine::Routine TryShowRoutine(std::string id, bool forceShow);
    void OnInterstitialShown(bool result);
    void OnRewardedVideoShown(bool result);
    void ApplyCooldown(float value);

    // What the switches fall back to inside the editor; a built application uses fixed defaults.
    bool _enabledDefault = false;
    float _cooldownAfterRvDefault = 600.f;
    float _cooldownAfterIsDefault = 160.f;
    float _cooldownAfterSessionStartDefault = 600.f;
    float _delayWhileBuildingDefault = 10.f;

    std::unique_ptr<RemoteConfig::ParameterBoolean> _enabled;
    std::unique_ptr<RemoteConfig::ParameterFloat> _cooldownAfterRv;
    std::unique_ptr<RemoteConfig::ParameterFloat> _cooldownAfterIs;
    std::unique_ptr<RemoteConfig::ParameterFloat> _cooldownAfterSessionStart;
    std::unique_ptr<RemoteConfig::ParameterFloat> _delayWhileBuilding;
    float _cooldown = 0.f;
    engine::RoutineHandle _tryShowCoroutine;
    bool _canShow = true;
};

} // namespace services

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "services/RemoteConfig/RemoteConfig.h"

#include <memory>

namespace services {

// Keeps the banner in the state it should be in, checked every UpdateInterval of game time. Its
// show condition reads false, so a banner shown by hand is hidden at the next check.
class Banners : public engine::Behaviour {
    ENGINE_OBJECT(Banners, engine::Behaviour)
public:
    static constexpr float UpdateInterval = 0.1f;
    static constexpr const char* EnabledKey = "banners_enabled";

    Banners() = default;
    static void DeclareFields(engine::FieldSet<Banners>& fields);

    bool Enabled() const;
    bool CanShow() const { return false; }

    // Brings the ads service's banner to `value`: nothing when it is already there.
    void Show(bool value);

protected:
    void Awake() override;
    void Update() override;

private:
    bool _enabledDefault = false;
    std::unique_ptr<RemoteConfig::ParameterBoolean> _enabled;
    float _updateCooldown = 0.f;
};

} // namespace services

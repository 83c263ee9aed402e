#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"

namespace orvane {

// Clears the trail of its object whenever it is disabled, so a reused object starts clean.
class AutoClearTrail : public engine::Behaviour {
    ENGINE_OBJECT(AutoClearTrail, engine::Behaviour)
public:
    AutoClearTrail() = default;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TrailRenderer> _trailRenderer;
};

} // namespace orvane

#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"

namespace orvane {

// Sets its sprite renderer's alpha from a curve of game time every 0.1 s while enabled, ahead by
// a share of the curve's length; the curve's own wrap modes decide how it repeats. An empty curve
// disables the component.
class SpriteOpacityOverTime : public engine::Behaviour {
    ENGINE_OBJECT(SpriteOpacityOverTime, engine::Behaviour)
public:
    SpriteOpacityOverTime() = default;
    static void DeclareFields(engine::FieldSet<SpriteOpacityOverTime>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Fade();

    engine::AnimationCurve _opacityOverTime;
    float _startOffsetRatio = 0.f;
};

} // namespace orvane

/*
 * Enabling starts the Fade routine and disabling stops it, so each enable begins the curve again
 * from its offset and no earlier routine keeps running beside the new one.
 */
#include "orvane/FX/SpriteOpacityOverTime.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routines.h"

namespace orvane {

ENGINE_REGISTER_TYPE(SpriteOpacityOverTime)

void SpriteOpacityOverTime::DeclareFields(engine::FieldSet<SpriteOpacityOverTime>& fields) {
    fields.Add("_opacityOverTime", &SpriteOpacityOverTime::_opacityOverTime)
        .Add("_startOffsetRatio", &SpriteOpacityOverTime::_startOffsetRatio);
}

void SpriteOpacityOverTime::OnEnable() {
    if (_opacityOverTime.length() == 0) {
        SetEnabled(false);
        return;
    }
    StartRoutine(Fade());
}

void SpriteOpacityOverTime::OnDisable() {
    StopAllRoutines();
}

engine::Routine SpriteOpacityOverTime::Fade() {
    auto* renderer = sceneObject()->GetComponent<engine::SpriteRenderer>();
    if (!renderer) co_return;
    // Red, green and blue are read once, so a colour set elsewhere during the fade is overwritten
    // at the next step.
    const engine::Color color = renderer->color();
    // With the last key at 4 s and a ratio of 0.25, the fade begins 1 s into the curve.
    const float offset = _opacityOverTime.LastKeyTime() * _startOffsetRatio;
    const float start = engine::Time::GameTime();
    while (Enabled()) {
        const float alpha = _opacityOverTime.Evaluate(offset + engine::Time::GameTime() - start);
        renderer->SetColor(engine::Color(color.r, color.g, color.b, alpha));
        co_yield engine::Routines::WaitForSeconds(0.1f);
    }
}

} // namespace orvane

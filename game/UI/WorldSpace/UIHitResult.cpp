/*
 * Drives a pooled hit label through one short life. Enabling it starts the clock, Display fills in
 * text, colours and target, and LateUpdate then follows the target and animates until the time is
 * up and the label unspawns itself. Display does not touch the clock, so calling it on a label
 * already showing changes the content without prolonging it.
 */
#include "game/UI/WorldSpace/UIHitResult.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Label.h"
#include "orvane/Extenders/Int32Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHitResult)

namespace {

engine::VertexGradient Gradient(engine::Color32 top, engine::Color32 bottom) {
    engine::VertexGradient gradient;
    gradient.topLeft = gradient.topRight = engine::Color(top);
    gradient.bottomLeft = gradient.bottomRight = engine::Color(bottom);
    return gradient;
}

} // namespace

void UIHitResult::DeclareFields(engine::FieldSet<UIHitResult>& fields) {
    fields.Add("_text", &UIHitResult::_text).Add("_textAlphaOverTime", &UIHitResult::_textAlphaOverTime);
}

void UIHitResult::Display(HitResult hitResult, ColorType color, engine::Transform* trackedTarget) {
    engine::VertexGradient gradient;
    // The gradient is chosen before anything is written, so an unlisted colour throws with the
    // text and target still as they were.
    switch (color) {
    case ColorType::Gray:
        gradient = Gradient({255, 255, 255, 255}, {181, 194, 209, 255});
        break;
    case ColorType::Red:
        gradient = Gradient({255, 155, 155, 255}, {255, 49, 49, 255});
        break;
    case ColorType::Green:
        gradient = Gradient({104, 255, 0, 255}, {27, 188, 0, 255});
        break;
    default:
        throw engine::ArgumentOutOfRangeException("color");
    }
    if (_text) {
        _text->SetEnableVertexGradient(true);
        _text->SetColorGradient(gradient);
        _text->SetText(orvane::Int32Extender::ToShortString(hitResult.Value, false, true));
    }
    _trackedTarget.SetValue(trackedTarget);
}

void UIHitResult::OnEnable() {
    _startTime = engine::Time::GameTime();
    SetTime(0.f);
}

void UIHitResult::LateUpdate() {
    // A target that was set but no longer resolves is dropped here, and the label stays at the
    // last position it copied.
    if (_trackedTarget.HasValue()) {
        if (engine::Transform* target = _trackedTarget.Value())
            transform()->SetPosition(target->Position());
        else
            _trackedTarget.SetValue(nullptr);
    }
    // At 0.75 s or later the label goes back to the pool without another animation step; at 0.375
    // s, SetTime gets u = 0.5.
    const float elapsed = engine::Time::GameTime() - _startTime;
    if (elapsed >= AnimationDuration) {
        Unspawn();
        return;
    }
    SetTime(elapsed);
}

void UIHitResult::SetTime(float time) {
    if (!_text) return;
    const float u = time / AnimationDuration;
    _text->transform()->SetLocalPosition(engine::Vector3(0.f, RiseHeight, engine::Mathf::Clamp01(u)));
    // White keeps the hue with the gradient from Display; only the alpha follows the curve.
    engine::Color color = engine::Color::White();
    color.a = _textAlphaOverTime.Evaluate(u);
    _text->SetColor(color);
}

} // namespace game

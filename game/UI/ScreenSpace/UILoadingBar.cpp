/*
 * Shows download-style progress as a fill and a text of done and total sizes. The fill image
 * itself holds the progress: Percent reads it back, and the text is worked out from it and
 * _maxValue whenever either changes. Enabling and disabling the bar fades its canvas group and
 * switches the colour effect with it.
 */
#include "game/UI/ScreenSpace/UILoadingBar.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "orvane/Extenders/Int64Extender.h"
#include "orvane/FX/ColorOverTime.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(UILoadingBar)

namespace {

constexpr float PercentTolerance = 0.001f;

std::string Size(std::int64_t bytes) {
    return orvane::Int64Extender::ToSizeString(bytes, 2, true);
}

} // namespace

void UILoadingBar::DeclareFields(engine::FieldSet<UILoadingBar>& fields) {
    fields.Add("_fillImage", &UILoadingBar::_fillImage)
        .Required()
        .Add("_text", &UILoadingBar::_text)
        .Required()
        .Add("_colorOverTime", &UILoadingBar::_colorOverTime)
        .Required()
        .Add("_maxValue", &UILoadingBar::_maxValue);
}

float UILoadingBar::Percent() const {
    return _fillImage ? _fillImage->FillAmount() : 0.f;
}

void UILoadingBar::SetPercent(float value) {
    // Compared with the fill shown, not with the last value asked for, so skipped small steps add
    // up until they pass the tolerance. From 0.5, 0.5005 is ignored and 0.502 is drawn.
    if (!_fillImage || std::abs(value - _fillImage->FillAmount()) < PercentTolerance) return;
    _fillImage->SetFillAmount(value);
    RefreshText();
}

void UILoadingBar::SetMaxValue(std::int64_t value) {
    if (value == _maxValue) return;
    _maxValue = value;
    RefreshText();
}

void UILoadingBar::RefreshText() {
    if (!_text) return;
    // The done size is derived, not stored: a fill of 0.25 with a maximum of 1000 gives 250 bytes,
    // any fraction being cut off.
    const auto done = std::int64_t(Percent() * float(_maxValue));
    _text->SetText(Size(done) + " / " + Size(_maxValue));
}

void UILoadingBar::Awake() {
    // Looked up on the same object and not declared as a field; without one, Fade does nothing.
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UILoadingBar::Fade(float alpha, float duration) {
    if (!_canvasGroup) return;
    // The other direction's fade, still running, would take the alpha back after this one ends.
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(_canvasGroup.Get()));
    engine::DOFade(_canvasGroup.Get(), alpha, duration).SetUpdate(true).SetLink(sceneObject());
}

void UILoadingBar::OnEnable() {
    Fade(1.f, FadeInDuration);
    if (_colorOverTime) _colorOverTime->SetEnabled(true);
}

void UILoadingBar::OnDisable() {
    Fade(0.f, FadeOutDuration);
    if (_colorOverTime) _colorOverTime->SetEnabled(false);
}

} // namespace game

/*
 * Shows a time as minutes and seconds and changes the look for its last five seconds. Set does all
 * the work: it compares the new time with the one kept from the previous call, so the growth and
 * its reset happen on the call that crosses the threshold. It then sets the gauge and rewrites the
 * text if the whole second changed.
 */
#include "game/UI/ScreenSpace/UITimer.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>

namespace game {

ENGINE_REGISTER_TYPE(UITimer)

namespace {

constexpr float WarningScale = 1.5f;
constexpr float WarningY = -500.f;
constexpr float RestingY = -305.f;
constexpr float WarningDuration = 1.f;

} // namespace

void UITimer::DeclareFields(engine::FieldSet<UITimer>& fields) {
    fields.Add("_text", &UITimer::_text).Required().Add("_jaugeImage", &UITimer::_jaugeImage).Required();
}

void UITimer::Set(float time, bool noScale) {
    if (!noScale) {
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        // _time starts at 0, so a first call below 5 seconds is no crossing and starts no tween.
        if (time < WarningTime && _time >= WarningTime) {
            engine::DOScale(transform(), WarningScale, WarningDuration).SetLink(sceneObject());
            if (rect) engine::DOAnchorPosY(rect, WarningY, WarningDuration).SetLink(sceneObject());
        } else if (time >= WarningTime && _time < WarningTime) {
            transform()->SetLocalScale(engine::Vector3::One());
            if (rect) rect->SetAnchoredPosition({0, RestingY});
        }
    }
    // Empty at 5 seconds, 1 - 2 / 5 = 0.6 at 2 seconds, full at 0.
    _jaugeImage->SetFillAmount(time < WarningTime ? 1.f - time / WarningTime : 0.f);
    _time = time;
    // Rounding up holds 00:01 until the time reaches 0; 61.2 becomes 62 and reads 01:02.
    const int seconds = int(std::ceil(time));
    if (seconds == _seconds) return;
    _seconds = seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    _text->SetText(text);
}

} // namespace game

/*
 * Plays a haptic preset on call, unless the canvas is hidden or Awake was only a few frames ago.
 * Both overloads are registered under one name, with and without a bool argument.
 */
#include "game/UI/UIHaptic.h"

#include "engine/core/Time.h"
#include "engine/ui/CallableMethods.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHaptic)
static const bool kHapticRegistered = engine::CallableMethods::Register<UIHaptic>(
                                          "Haptic", static_cast<void (UIHaptic::*)()>(&UIHaptic::Haptic)) &&
                                      engine::CallableMethods::Register<UIHaptic>(
                                          "Haptic", static_cast<void (UIHaptic::*)(bool)>(&UIHaptic::Haptic));

void UIHaptic::DeclareFields(engine::FieldSet<UIHaptic>& fields) {
    fields.Add("_type", &UIHaptic::_type);
}

void UIHaptic::Awake() {
    _startFrame = engine::Time::FrameCount();
    UICanvasElement::Awake();
}

// The component stays enabled either way; only its calls are switched.
void UIHaptic::OnCanvasShown() {
    _disabled = false;
}

void UIHaptic::OnCanvasHidden() {
    _disabled = true;
}

void UIHaptic::Haptic() {
    // After an Awake in frame 100, calls up to frame 103 are dropped and 104 is the first to play.
    // Before Awake the start frame is INT_MAX, so the difference is negative and calls are dropped
    // too.
    if (_disabled || engine::Time::FrameCount() - _startFrame <= SettleFrames) return;
    if (_type) engine::Haptics::PlayPreset(*_type);
}

void UIHaptic::Haptic(bool isOn) {
    if (isOn) Haptic();
}

} // namespace game

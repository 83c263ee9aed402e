/*
 * Plays a pooled text through an animator state chosen by the animation type. Spawning and
 * unspawning both switch the popup off, and Display switches it on, sets the speed parameter and
 * starts the state. World-space popups share one static sorting counter, while the label accessors
 * merely forward and tolerate a missing label.
 */
#include "game/UI/WorldSpace/UITextPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/UI/AnimatorHash.h"
#include "orvane/FX/Billboard.h"

namespace game {

ENGINE_REGISTER_TYPE(UITextPopup)

void UITextPopup::DeclareFields(engine::FieldSet<UITextPopup>& fields) {
    fields.Add("_text", &UITextPopup::_text)
        .Add("_canvas", &UITextPopup::_canvas)
        .Add("_animator", &UITextPopup::_animator)
        .Add("_animation", &UITextPopup::_animation);
}

void UITextPopup::Awake() {
    _canvasGroup = GetComponentInChildren<engine::CanvasGroup>();
    _billboard = GetComponent<orvane::Billboard>();
    // Having no billboard is what makes a popup screen-space; Display relies on this to leave its
    // canvas order alone.
    _isScreenspace = !_billboard;
}

std::string UITextPopup::Text() const {
    return _text ? _text->Text() : std::string();
}

void UITextPopup::SetText(std::string value) {
    if (_text) _text->SetText(std::move(value));
}

float UITextPopup::FontSize() const {
    return _text ? _text->FontSize() : 0.f;
}

void UITextPopup::SetFontSize(float value) {
    if (_text) _text->SetFontSize(value);
}

engine::Color UITextPopup::TextColor() const {
    return _text ? _text->color() : engine::Color::White();
}

void UITextPopup::SetTextColor(const engine::Color& value) {
    if (_text) _text->SetColor(value);
}

float UITextPopup::Size() const {
    return _animator ? _animator->Speed() : 0.f;
}

void UITextPopup::SetSize(float value) {
    if (_animator) _animator->SetSpeed(value);
}

void UITextPopup::Display(float speed) {
    // The post-increment hands out the current value first: the first world-space popup gets 12,
    // the next 13, across all instances.
    if (!_isScreenspace && _canvas) _canvas->SetSortingOrder(_sortingOrder++);
    SetEnabled(true);
    if (!_animator) return;
    // This is a parameter inside the animator, separate from the overall playback speed that
    // SetSize changes.
    _animator->SetFloat(AnimatorHash::Speed, speed);
    switch (_animation) {
    case AnimationType::Damage:
        _animator->Play(IDDamage);
        break;
    case AnimationType::Soft:
        _animator->Play(IDSoft);
        break;
    case AnimationType::Block:
        _animator->Play(IDBlock);
        break;
    default:
        // Reached only with an animator present, and by then the popup is already switched on and
        // its sorting order used up.
        throw engine::ArgumentOutOfRangeException("_animation");
    }
}

void UITextPopup::SetEnabled(bool value) {
    if (_billboard) _billboard->SetEnabled(value);
    if (_animator) _animator->SetEnabled(value);
    // Alpha is written only when switching off; switching on leaves it as it was.
    if (!value && _canvasGroup) _canvasGroup->SetAlpha(0.f);
}

void UITextPopup::OnSpawn() {
    SetEnabled(false);
}

void UITextPopup::OnUnspawn() {
    SetEnabled(false);
}

} // namespace game

/*
 * Drives the look and lock state of a tab in the hub's bar. Awake puts the parts into the inactive
 * look and records the icon's resting height; SetIsActive then tweens between that look and the
 * active one, and OnClicked hands a tap to the tab's panel. SetIsActive and SetIsLocked both write
 * the button's interactable flag, so the later call decides it, and IsLocked reads that same flag.
 * Parts missing from the content are skipped.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMetaTabItem)
ENGINE_REGISTER_METHOD(UIMetaTabItem, OnClicked)

void UIMetaTabItem::DeclareFields(engine::FieldSet<UIMetaTabItem>& fields) {
    fields.Add("_button", &UIMetaTabItem::_button)
        .Add("_iconImage", &UIMetaTabItem::_iconImage)
        .Add("_labelText", &UIMetaTabItem::_labelText)
        .Add("_layoutElement", &UIMetaTabItem::_layoutElement)
        .Add("_backgroundImage", &UIMetaTabItem::_backgroundImage)
        .Add("_backgroundImageSelected", &UIMetaTabItem::_backgroundImageSelected)
        .Add("_padlockSceneObject", &UIMetaTabItem::_padlockSceneObject);
}

engine::RectTransform* UIMetaTabItem::IconRect() const {
    engine::Image* icon = _iconImage.Get();
    return icon ? icon->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void UIMetaTabItem::Awake() {
    if (engine::RectTransform* icon = IconRect()) {
        // The height set in the content is the one SetIsActive(false) returns the icon to, so it
        // has to be read before a tween moves the icon.
        _defaultAnchorPosY = icon->AnchoredPosition().y;
        icon->SetLocalScale(engine::Vector3::One());
        icon->SetAnchoredPosition({0.f, _defaultAnchorPosY});
    }
    if (engine::Label* label = _labelText.Get()) {
        engine::Color color = label->color();
        // Only the alpha is cleared, so the label keeps its own colour and SetIsActive can bring
        // it in by fading alone.
        color.a = 0.f;
        label->SetColor(color);
    }
    if (engine::LayoutElement* layout = _layoutElement.Get()) layout->SetFlexibleWidth(1.f);
    if (engine::Image* background = _backgroundImage.Get()) background->SetColor(InactiveBackgroundColor);
}

void UIMetaTabItem::SetIsActive(bool value) {
    // A repeated value must not restart the tweens. A new tab counts as inactive, so a first call
    // with false leaves the look from Awake as it is.
    if (value == _isActive) return;
    _isActive = value;
    if (engine::Button* button = _button.Get()) button->SetInteractable(!value);
    // Every tween of the look is bound to the tab, so a quick switch back starts from where the
    // last one stopped.
    engine::Tweens::Kill(static_cast<const UIMetaTabItem*>(this));
    auto bind = [this](engine::Tween tween) { tween.SetTarget(this).SetLink(sceneObject()); };
    if (engine::RectTransform* icon = IconRect()) {
        bind(engine::DOScale(icon, value ? engine::Vector3(1.3f, 1.3f, 1.f) : engine::Vector3::One(),
                             LookDuration));
        bind(engine::DOAnchorPosY(icon, value ? -70.f : _defaultAnchorPosY, LookDuration));
    }
    if (engine::Label* label = _labelText.Get()) bind(engine::DOFade(label, value ? 1.f : 0.f, LookDuration));
    if (engine::LayoutElement* layout = _layoutElement.Get()) {
        const engine::Ref<engine::LayoutElement> target(layout);
        // The start sizes are read now rather than assumed, so a switch made halfway through
        // carries on from the width reached. Going from 1 to 1.5, the width is 1.25 at t = 0.5.
        const float fromWidth = layout->FlexibleWidth();
        const float fromHeight = layout->FlexibleHeight();
        const engine::Vector2 to = value ? engine::Vector2(1.5f, 1.f) : engine::Vector2(1.f, 1.f);
        bind(engine::Tweens::Virtual(0.f, 1.f, LookDuration, [=](float t) {
            if (engine::LayoutElement* element = target.Get()) {
                element->SetFlexibleWidth(fromWidth + (to.x - fromWidth) * t);
                element->SetFlexibleHeight(fromHeight + (to.y - fromHeight) * t);
            }
        }));
    }
    if (engine::Image* background = _backgroundImage.Get())
        bind(engine::DOColor(background, value ? ActiveBackgroundColor : InactiveBackgroundColor,
                             LookDuration));
    // This image is switched at once, while the background beneath the same flag fades over
    // LookDuration.
    if (engine::Image* selected = _backgroundImageSelected.Get()) selected->SetEnabled(value);
}

bool UIMetaTabItem::IsLocked() const {
    return _button && !_button->Interactable();
}

void UIMetaTabItem::SetIsLocked(bool value) {
    if (engine::Button* button = _button.Get()) button->SetInteractable(!value);
    if (engine::SceneObject* padlock = _padlockSceneObject.Get()) padlock->SetActive(value);
    // The icon's whole object is switched, opposite to the padlock, so one of the two shows at a
    // time.
    if (engine::Image* icon = _iconImage.Get()) icon->sceneObject()->SetActive(!value);
}

void UIMetaTabItem::OnClicked() {
    if (UIMeta::Panel* panel = _panel.Get()) panel->TryShow();
}

} // namespace game

/*
 * Lays a hand over a button and counts presses until the wait is over. ShowTapButton prepares the
 * wait and returns a routine that polls a shared flag, while Update keeps the hand on the button.
 * The last press, Stop and a disable all lead to EndWait, which clears the flag, detaches the
 * listener and hides the hand.
 */
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_TYPE(UITutorialHandScreenSpace)

void UITutorialHandScreenSpace::DeclareFields(engine::FieldSet<UITutorialHandScreenSpace>& fields) {
    fields.Add("_canvasGroup", &UITutorialHandScreenSpace::_canvasGroup);
}

void UITutorialHandScreenSpace::Awake() {
    OwnRect();
}

engine::RectTransform* UITutorialHandScreenSpace::OwnRect() {
    // Placed hidden, the hand may be moved before its creation step has run.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return _rectTransform.Get();
}

void UITutorialHandScreenSpace::OnEnable() {
    if (!_canvasGroup) return;
    // A fade left over from an earlier enable would otherwise compete with the one started below.
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(_canvasGroup.Get()));
    _canvasGroup->SetAlpha(0.f);
    engine::DOFade(_canvasGroup.Get(), 1.f, FadeInDuration).SetLink(sceneObject());
}

void UITutorialHandScreenSpace::Update() {
    SnapTo(_buttonRectTransform.Get());
}

void UITutorialHandScreenSpace::OnDisable() {
    // Whatever switched the hand off, the button keeps no listener of a wait nobody sees.
    if (IsWaiting()) EndWait();
}

void UITutorialHandScreenSpace::SnapTo(engine::RectTransform* target) {
    engine::RectTransform* self = OwnRect();
    if (!target || !self) return;
    const engine::Rect rect = target->rect();
    const engine::Vector2 centre = rect.Center();
    // The centre of the local rect is used, not the target's position, because the latter depends
    // on the pivot: a rect from x = 0 to 200 has its centre at 100.
    self->SetPosition(target->TransformPoint(engine::Vector3(centre.x, centre.y, 0.f)));
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, rect.width);
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rect.height);
}

engine::RoutineHandle UITutorialHandScreenSpace::ShowTapButton(engine::Button* button,
                                                               int numberOfClickRequired) {
    Stop();
    // The old flag is not reused: a routine from an earlier call may still hold it, and setting it
    // to true again would keep that routine waiting too.
    _waiting = std::make_shared<bool>(true);
    _remainingClicks = numberOfClickRequired;
    _buttonRectTransform = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
    _buttonWasActive = button && button->sceneObject()->ActiveSelf();
    if (button && button->IsInteractable()) {
        _button = button;
        if (!_buttonWasActive) button->sceneObject()->SetActive(true);
        // Placed before it is shown, so the hand does not appear first where the previous button
        // was.
        SnapTo(_buttonRectTransform.Get());
        sceneObject()->SetActive(true);
        _clickToken = button->OnClick().AddListener([this] { OnButtonClick(); });
    } else {
        *_waiting = false;
    }
    return engine::Routines::Run(Wait(_waiting), sceneObject());
}

engine::Routine UITutorialHandScreenSpace::Wait(std::shared_ptr<bool> waiting) {
    while (*waiting)
        co_yield engine::Routines::NextFrame();
}

void UITutorialHandScreenSpace::OnButtonClick() {
    // With a count of 2 the first press leaves 1 and returns; the second leaves 0 and ends the
    // wait.
    if (--_remainingClicks > 0) return;
    EndWait();
}

void UITutorialHandScreenSpace::Stop() {
    if (IsWaiting()) EndWait();
}

void UITutorialHandScreenSpace::EndWait() {
    *_waiting = false;
    if (engine::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(_clickToken);
        if (!_buttonWasActive) button->sceneObject()->SetActive(false);
    }
    _button = nullptr;
    _clickToken = 0;
    // The flag is already false, so an OnDisable brought by this call sees no wait and does not
    // enter EndWait again.
    sceneObject()->SetActive(false);
}

} // namespace game

/*
 * Runs a popup through Hidden, Showing, Shown and Hiding. Show and Hide each start a tween
 * sequence and enter the passing state at once; the sequence's completion enters the final one.
 * Every change goes through SetDisplayState, which stores the state and calls the matching hook.
 * The wait methods do not subscribe to anything: they poll the stored state until it fits or the
 * popup is gone.
 */
#include "orvane/UI/UIPopup.h"

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Tasks.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "orvane/Extenders/CanvasExtender.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIPopup)

void UIPopup::DeclareFields(engine::FieldSet<UIPopup>& fields) {
    fields.Add("_content", &UIPopup::_content).Add("_forceFullscreen", &UIPopup::_forceFullscreen);
}

bool UIPopup::CanShow() const {
    engine::SceneObject* content = _content.Get();
    return content && !content->ActiveInHierarchy();
}

bool UIPopup::CanHide() const {
    engine::SceneObject* content = _content.Get();
    // Still true while the popup is showing, so a Hide can cut the opening short.
    return content && content->ActiveInHierarchy();
}

engine::CanvasGroup* UIPopup::ContentGroup() const {
    engine::SceneObject* content = _content.Get();
    // Searches active objects only, so the content must be active in the hierarchy before this is
    // called.
    engine::CanvasGroup* group = content ? content->GetComponentInChildren<engine::CanvasGroup>() : nullptr;
    if (!group) throw engine::NullReferenceException("The popup's content has no active canvas group.");
    return group;
}

void UIPopup::Awake() {
    engine::SceneObject* content = _content.Get();
    if (!content) throw engine::NullReferenceException("The popup has no content.");
    // The group may sit on an inactive content: found among inactive objects too.
    if (auto* group = content->GetComponentInChildren<engine::CanvasGroup>(true)) group->SetAlpha(0);
    // Starts the content in the hidden pose, so the first Show has something to fade and shrink
    // from.
    content->transform()->SetLocalScale(engine::Vector3(HiddenScale, HiddenScale, HiddenScale));
}

void UIPopup::SetDisplayState(DisplayStateType state) {
    // Asking for the current state again does nothing, so a hook never runs twice for one state.
    if (state == _displayState) return;
    // Stored before the hooks, so a hook that reads DisplayState sees the new state.
    _displayState = state;
    switch (state) {
    case DisplayStateType::Hidden:
        if (engine::SceneObject* content = _content.Get()) content->SetActive(false);
        OnHidden();
        break;
    case DisplayStateType::Showing:
        // Fitted before the hook, so OnShowing already finds the final rectangle.
        if (_forceFullscreen) FitFullscreen();
        OnShowing();
        break;
    case DisplayStateType::Shown:
        OnShown();
        break;
    case DisplayStateType::Hiding:
        OnHiding();
        break;
    }
}

void UIPopup::StartTransition(float alpha, float scale, DisplayStateType endState) {
    // A transition still running would end in a state no longer wanted.
    _sequence.Kill();
    // The completion holds this reference instead of a bare pointer, because the popup can be
    // destroyed while the sequence runs.
    engine::Ref<UIPopup> self = this;
    _sequence = engine::Tweens::CreateSequence();
    // Both tweens are inserted at time 0, so fade and scale run side by side.
    _sequence.Insert(0, engine::DOFade(ContentGroup(), alpha, TransitionDuration))
        .Insert(0, engine::DOScale(_content->transform(), scale, TransitionDuration))
        .SetUpdate(true)
        .OnComplete([self, endState] {
            if (self) self->SetDisplayState(endState);
        });
}

void UIPopup::Show() {
    if (!CanShow()) return;
    // Content and popup object must both be active before the transition, or ContentGroup would
    // find no group and throw.
    _content->SetActive(true);
    if (!sceneObject()->ActiveSelf()) sceneObject()->SetActive(true);
    // Started before the state changes, so that a Hide called from OnShowing finds this sequence
    // stored and kills it.
    StartTransition(1.0f, ShownScale, DisplayStateType::Shown);
    SetDisplayState(DisplayStateType::Showing);
}

void UIPopup::Hide() {
    if (!CanHide()) return;
    StartTransition(0.0f, HiddenScale, DisplayStateType::Hidden);
    SetDisplayState(DisplayStateType::Hiding);
}

void UIPopup::HideInstant() {
    if (!CanHide()) return;
    // Gives the normal Hiding step and its hook. The sequence it starts may still complete later,
    // but it then asks for Hidden again, which SetDisplayState ignores.
    Hide();
    // Must come before the change to Hidden, which deactivates the content and so puts its group
    // out of ContentGroup's reach.
    ContentGroup()->SetAlpha(0);
    _content->transform()->SetLocalScale(engine::Vector3(HiddenScale, HiddenScale, HiddenScale));
    SetDisplayState(DisplayStateType::Hidden);
}

void UIPopup::FitFullscreen() {
    auto* canvas = GetComponentInParent<engine::Canvas>();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!canvas || !rect)
        throw engine::NullReferenceException("A full-screen popup needs a rect transform under a canvas.");
    CanvasExtender::SafeRootCanvas(canvas)->rectTransform()->GetWorldCorners(_rootWorldCorners);
    // Measured and converted at scale 1, so that the rectangle itself covers the root canvas
    // whatever the popup's own scale.
    engine::Vector3 scale = rect->LocalScale();
    rect->SetLocalScale(engine::Vector3::One());
    rect->GetWorldCorners(_thisWorldCorners);
    // Corner 0 is the lower left and corner 2 the upper right. If the popup's lower left is at
    // (10, 20) and the root's at (0, 0), in equal units, the minimum offset moves by (-10, -20).
    engine::Vector3 lower = rect->InverseTransformVector(_rootWorldCorners[0] - _thisWorldCorners[0]);
    engine::Vector3 upper = rect->InverseTransformVector(_rootWorldCorners[2] - _thisWorldCorners[2]);
    rect->SetLocalScale(scale);
    // The gaps are added to the current offsets, so a popup that already fits gets zero and does
    // not drift over repeated shows.
    rect->SetOffsetMin(rect->OffsetMin() + engine::Vector2(lower.x, lower.y));
    rect->SetOffsetMax(rect->OffsetMax() + engine::Vector2(upper.x, upper.y));
}

engine::Routine UIPopup::WaitForShownCoroutine() {
    // A popup destroyed meanwhile ends the wait.
    engine::Ref<UIPopup> self = this;
    while (self && self->_displayState != DisplayStateType::Shown)
        co_yield engine::Routines::NextFrame();
}

engine::Routine UIPopup::WaitForHidingCoroutine() {
    // A popup destroyed meanwhile ends the wait.
    engine::Ref<UIPopup> self = this;
    // Hidden counts too, because HideInstant passes through Hiding within one call and a check
    // once a frame would miss it.
    while (self && self->_displayState != DisplayStateType::Hiding &&
           self->_displayState != DisplayStateType::Hidden)
        co_yield engine::Routines::NextFrame();
}

engine::Routine UIPopup::WaitForHiddenCoroutine() {
    // A popup destroyed meanwhile ends the wait.
    engine::Ref<UIPopup> self = this;
    while (self && self->_displayState != DisplayStateType::Hidden)
        co_yield engine::Routines::NextFrame();
}

engine::Task<void> UIPopup::WaitForShownAsync() {
    engine::Ref<UIPopup> self = this;
    // The reference is tested first after every resume, before the state is read through it.
    while (self && self->_displayState != DisplayStateType::Shown)
        co_await engine::Tasks::Yield();
}

engine::Task<void> UIPopup::WaitForHidingAsync() {
    engine::Ref<UIPopup> self = this;
    // Hidden is accepted here for the same reason as in WaitForHidingCoroutine.
    while (self && self->_displayState != DisplayStateType::Hiding &&
           self->_displayState != DisplayStateType::Hidden)
        co_await engine::Tasks::Yield();
}

} // namespace orvane

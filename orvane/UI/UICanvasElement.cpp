/*
 * Ties a component to the canvas found in Awake: the canvas's events arrive at the private Raise
 * methods, which drop the sender and call the virtual hooks that derived elements replace.
 */
#include "orvane/UI/UICanvasElement.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UICanvasElement)

void UICanvasElement::OnCanvasShown() {
    SetEnabled(true);
}

void UICanvasElement::OnCanvasHidden() {
    SetEnabled(false);
}

bool UICanvasElement::IsCanvasShown() const {
    // Before Awake has run there is no canvas reference either, so the answer is false then too.
    if (_noParentCanvas || !_canvas) return false;
    return _canvas->IsShown();
}

void UICanvasElement::Awake() {
    if (!engine::Application::IsPlaying()) return;
    ICanvas* canvas = GetComponentInParent<ICanvas>(true);
    _canvas = canvas;
    _noParentCanvas = canvas == nullptr;
    if (!canvas) return;
    canvas->Shown().Subscribe(this, &UICanvasElement::RaiseCanvasShown);
    canvas->Hidden().Subscribe(this, &UICanvasElement::RaiseCanvasHidden);
    // The subscriptions report only later changes, so the present state is applied by hand.
    if (canvas->IsShown())
        OnCanvasShown();
    else
        OnCanvasHidden();
}

void UICanvasElement::OnDestroy() {
    if (!engine::Application::IsPlaying() || _noParentCanvas) return;
    // The canvas may be gone before the element, hence the check.
    if (ICanvas* canvas = _canvas.Get()) {
        canvas->Shown().Unsubscribe(this, &UICanvasElement::RaiseCanvasShown);
        canvas->Hidden().Unsubscribe(this, &UICanvasElement::RaiseCanvasHidden);
    }
}

void UICanvasElement::RaiseCanvasShown(ICanvas*) {
    OnCanvasShown();
}

void UICanvasElement::RaiseCanvasHidden(ICanvas*) {
    OnCanvasHidden();
}

} // namespace orvane

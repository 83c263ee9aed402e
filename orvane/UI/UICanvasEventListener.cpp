/*
 * Turns the canvas hooks of its base into two event lists and lets code join them late without
 * missing the present state.
 */
#include "orvane/UI/UICanvasEventListener.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UICanvasEventListener)

void UICanvasEventListener::DeclareFields(engine::FieldSet<UICanvasEventListener>& fields) {
    fields.Add("_onCanvasShown", &UICanvasEventListener::_onCanvasShown)
        .Add("_onCanvasHidden", &UICanvasEventListener::_onCanvasHidden);
}

void UICanvasEventListener::OnCanvasShown() {
    _onCanvasShown.Invoke();
}

void UICanvasEventListener::OnCanvasHidden() {
    _onCanvasHidden.Invoke();
}

void UICanvasEventListener::AddOnCanvasShownListener(std::function<void()> onShown) {
    _onCanvasShown.AddListener(onShown);
    if (!NoParentCanvas() && IsCanvasShown()) onShown();
}

void UICanvasEventListener::AddOnCanvasHiddenListener(std::function<void()> onHidden) {
    _onCanvasHidden.AddListener(onHidden);
    // IsCanvasShown is also false without a canvas, so the first test keeps such a listener from
    // reporting a hidden canvas.
    if (!NoParentCanvas() && !IsCanvasShown()) onHidden();
}

} // namespace orvane

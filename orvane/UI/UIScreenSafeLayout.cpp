/*
 * Keeps an element clear of the screen areas outside the safe area. Awake saves the element's
 * offsets, finds the root canvas and applies the margins once. UpdateRect adds to whatever the
 * rectangle holds, so a repeat needs ResetRect first, which is the order EditorUpdateRect follows.
 */
#include "orvane/UI/UIScreenSafeLayout.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "orvane/Extenders/CanvasExtender.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(UIScreenSafeLayout)

void UIScreenSafeLayout::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    _startOffsetMin = _rectTransform->OffsetMin();
    _startOffsetMax = _rectTransform->OffsetMax();
    // The search begins at the parent, so a canvas on this very object is not taken.
    engine::SceneObject* parent = sceneObject()->ParentObject();
    engine::Canvas* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    if (canvas) _rootCanvasRectTransform = CanvasExtender::SafeRootCanvas(canvas)->rectTransform();
    UpdateRect();
}

void UIScreenSafeLayout::UpdateRect() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) throw engine::NullReferenceException("UIScreenSafeLayout needs a rect transform.");
    const float width = float(engine::Screen::Width());
    const float height = float(engine::Screen::Height());
    engine::Rect safe = engine::Screen::SafeArea();
    float bottom = safe.YMin();
    // Bottom is an upward shift and top a downward one: a safe area from 100 to 2300 on a 2400
    // pixel screen gives 100 and -100.
    float top = safe.YMax() - height;
    if (height / width > ReferenceScreenRatio) {
        // On tall screens an inset below one pixel counts as none reported and gets the default
        // margin.
        if (engine::Mathf::Abs(bottom) < 1.0f) bottom = DefaultSafeMargin;
        if (engine::Mathf::Abs(top) < 1.0f) top = -DefaultSafeMargin;
    }
    engine::RectTransform* root = _rootCanvasRectTransform.Get();
    if (!root) throw engine::NullReferenceException("UIScreenSafeLayout found no canvas above it.");
    // Turns pixels into canvas units: a root 1200 high on 2400 pixels gives 0.5, so a margin of
    // 100 becomes 50.
    float ratio = root->SizeDelta().y / height;
    if (engine::Mathf::Abs(ratio - 1.0f) > 0.001f) {
        bottom *= ratio;
        top *= ratio;
    }
    const engine::Vector2 anchorMin = rect->AnchorMin();
    const engine::Vector2 anchorMax = rect->AnchorMax();
    // Anchors at different heights mean the element stretches, so each edge is pulled in on its
    // own; otherwise its size is fixed and it can only be moved whole.
    if (std::abs(double(anchorMin.y) - double(anchorMax.y)) > 0.001) {
        rect->SetOffsetMin(rect->OffsetMin() + engine::Vector2(0, bottom));
        rect->SetOffsetMax(rect->OffsetMax() + engine::Vector2(0, top));
    } else if (engine::Mathf::Abs(anchorMax.y - 0.5f) < 0.01f) {
        engine::Debug::LogWarning(
            "This element is centered, UIScreenSafeLayout component is useless here and should be removed",
            this);
    } else {
        engine::Vector2 position = rect->AnchoredPosition();
        // Anchored in the upper half it moves down by the top margin, in the lower half up by the
        // bottom one.
        position.y += anchorMax.y > 0.5f ? top : bottom;
        rect->SetAnchoredPosition(position);
    }
}

void UIScreenSafeLayout::ResetRect() {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetOffsetMin(_startOffsetMin);
        rect->SetOffsetMax(_startOffsetMax);
    }
}

void UIScreenSafeLayout::EditorUpdateRect() {
    // Without this the margins would be added a second time.
    ResetRect();
    UpdateRect();
}

} // namespace orvane

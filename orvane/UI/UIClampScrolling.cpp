/*
 * Listens to a scroll view's value changes while enabled and pins the position to an edge when the
 * content moves beyond it on a side chosen in the clamp flags.
 */
#include "orvane/UI/UIClampScrolling.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIClampScrolling)

void UIClampScrolling::DeclareFields(engine::FieldSet<UIClampScrolling>& fields) {
    fields.Add("_clamp", &UIClampScrolling::_clamp);
}

void UIClampScrolling::OnEnable() {
    _scrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll || !scroll->Enabled()) {
        // With no enabled scroll view there is nothing to listen to, so the component switches
        // itself off.
        SetEnabled(false);
        return;
    }
    scroll->OnValueChanged().AddListener(this, &UIClampScrolling::ClampPosition);
}

void UIClampScrolling::OnDisable() {
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->OnValueChanged().RemoveListener(this, &UIClampScrolling::ClampPosition);
}

// The argument is ignored; position and velocity are read from the scroll view itself.
void UIClampScrolling::ClampPosition(engine::Vector2) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    engine::Vector2 velocity = scroll->Velocity();
    engine::Vector2 position = scroll->NormalizedPosition();
    if (scroll->Vertical()) {
        // Position 1 is the top and 0 the bottom. Only outward movement is stopped: at y 1.05 with
        // velocity -200 the view is set to 1, while with velocity 200 it is already returning and
        // is left alone.
        if (velocity.y < 0 && position.y >= 1 && Has(Side::Top))
            scroll->SetVerticalNormalizedPosition(1);
        else if (velocity.y > 0 && position.y <= 0 && Has(Side::Bottom))
            scroll->SetVerticalNormalizedPosition(0);
    }
    if (scroll->Horizontal()) {
        if (velocity.x > 0 && position.x <= 0 && Has(Side::Left))
            scroll->SetHorizontalNormalizedPosition(0);
        else if (velocity.x < 0 && position.x >= 1 && Has(Side::Right))
            scroll->SetHorizontalNormalizedPosition(1);
    }
}

} // namespace orvane

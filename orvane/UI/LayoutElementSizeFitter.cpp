/*
 * Update compares the element's preferred height with the capped target height and writes it only
 * when they differ. A flag carries the change over to the next Update, which raises the event
 * before measuring again.
 */
#include "orvane/UI/LayoutElementSizeFitter.h"

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "orvane/Extenders/SingleExtender.h"

namespace orvane {

ENGINE_REGISTER_TYPE(LayoutElementSizeFitter)

void LayoutElementSizeFitter::DeclareFields(engine::FieldSet<LayoutElementSizeFitter>& fields) {
    fields.Add("Target", &LayoutElementSizeFitter::Target)
        .Add("OnLayoutElementChanged", &LayoutElementSizeFitter::OnLayoutElementChanged);
}

void LayoutElementSizeFitter::Awake() {
    UICanvasElement::Awake();
    _layoutElement = GetComponent<engine::LayoutElement>();
    if (!_layoutElement)
        throw engine::NullReferenceException("LayoutElementSizeFitter needs a layout element.");
    // Read once, before Update first overwrites the preferred height; reading it later would take
    // an already reduced height as the cap.
    _maxHeight = _layoutElement->PreferredHeight();
}

void LayoutElementSizeFitter::Update() {
    if (_layoutElementChanged) {
        OnLayoutElementChanged.Invoke();
        _layoutElementChanged = false;
    }
    engine::LayoutElement* element = _layoutElement.Get();
    engine::RectTransform* target = Target.Get();
    if (!element || !target)
        throw engine::NullReferenceException("LayoutElementSizeFitter needs its target.");
    float height = SingleExtender::RangeMax(target->SizeDelta().y, _maxHeight);
    // Differences under 0.001 count as equal, so rounding noise neither rewrites the height nor
    // raises the event each frame.
    if (engine::Mathf::Abs(element->PreferredHeight() - height) < 0.001f) return;
    element->SetPreferredHeight(height);
    _layoutElementChanged = true;
}

} // namespace orvane

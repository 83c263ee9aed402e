#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/RectTransform.h"
#include "orvane/UI/UICanvasElement.h"

namespace orvane {

// Caps the preferred height of the layout element on the same object at the height of `Target`
// (never above the preferred height it had when created), every frame while enabled (by default
// while its canvas is shown), and raises `OnLayoutElementChanged` in the frame after a change,
// once the layout has had a frame to apply it.
class LayoutElementSizeFitter : public UICanvasElement {
    ENGINE_OBJECT(LayoutElementSizeFitter, UICanvasElement)
public:
    LayoutElementSizeFitter() = default;
    static void DeclareFields(engine::FieldSet<LayoutElementSizeFitter>& fields);

    engine::Ref<engine::RectTransform> Target;
    engine::PersistentEvent<> OnLayoutElementChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    float _maxHeight = 0.0f;
    engine::Ref<engine::LayoutElement> _layoutElement;
    bool _layoutElementChanged = false;
};

} // namespace orvane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace orvane {

// Keeps an element clear of the screen's unsafe top and bottom areas (notches, rounded corners),
// once, when it is created: a vertically stretched element has its bottom edge raised by the
// bottom inset and its top edge lowered by the top inset; one anchored to the top (bottom) moves
// down (up) by the top (bottom) inset; a vertically centred one is left alone with a warning.
// Tall screens (height / width above ReferenceScreenRatio) that report no inset get
// DefaultSafeMargin pixels. Insets are converted from pixels to the safe root canvas's units.
class UIScreenSafeLayout : public engine::Behaviour {
    ENGINE_OBJECT(UIScreenSafeLayout, engine::Behaviour)
public:
    static constexpr float DefaultSafeMargin = 80.0f;
    static constexpr float ReferenceScreenRatio = 1.7877778f;

    UIScreenSafeLayout() = default;

    // For the editor: restore the offsets found at creation and apply the margins again.
    void EditorUpdateRect();
    // Restore the offsets found at creation.
    void ResetRect();

protected:
    void Awake() override;

private:
    void UpdateRect();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _startOffsetMin;
    engine::Vector2 _startOffsetMax;
    engine::Ref<engine::RectTransform> _rootCanvasRectTransform;
};

} // namespace orvane

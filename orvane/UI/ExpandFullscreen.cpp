/*
 * Measures how far the element's corners are from the root canvas's corners in world space and
 * moves its offsets by that gap, once in Awake.
 */
#include "orvane/UI/ExpandFullscreen.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "orvane/Extenders/CanvasExtender.h"

namespace orvane {

ENGINE_REGISTER_TYPE(ExpandFullscreen)

void ExpandFullscreen::Awake() {
    Expand();
}

void ExpandFullscreen::Expand() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    auto* canvas = GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas)
        throw engine::NullReferenceException("ExpandFullscreen needs a rect transform under a canvas.");
    rect->GetWorldCorners(_thisWorldCorners);
    CanvasExtender::SafeRootCanvas(canvas)->rectTransform()->GetWorldCorners(_rootWorldCorners);
    // Offsets are in local units, so the world gap is converted first: under a scale of 2, a gap
    // of -100 moves the offset by -50. Corner 0 drives the minimum offset, corner 2 the maximum.
    engine::Vector3 lower = rect->InverseTransformVector(_rootWorldCorners[0] - _thisWorldCorners[0]);
    engine::Vector3 upper = rect->InverseTransformVector(_rootWorldCorners[2] - _thisWorldCorners[2]);
    rect->SetOffsetMin(rect->OffsetMin() + engine::Vector2(lower.x, lower.y));
    rect->SetOffsetMax(rect->OffsetMax() + engine::Vector2(upper.x, upper.y));
}

} // namespace orvane

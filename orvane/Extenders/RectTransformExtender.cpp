/*
 * Stretches a UI rectangle over its parent by setting offsets, anchors and local scale, without
 * setting its rotation or pivot.
 */
#include "orvane/Extenders/RectTransformExtender.h"

#include "engine/ui/RectTransform.h"

namespace orvane {

void RectTransformExtender::FitToParent(engine::RectTransform* rectTransform) {
    rectTransform->SetOffsetMax({0.0f, 0.0f});
    rectTransform->SetOffsetMin({0.0f, 0.0f});
    rectTransform->SetAnchorMin({0.0f, 0.0f});
    rectTransform->SetAnchorMax({1.0f, 1.0f});
    rectTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace orvane

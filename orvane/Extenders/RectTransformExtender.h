#pragma once

namespace engine {
class RectTransform;
}

namespace orvane {

class RectTransformExtender {
public:
    RectTransformExtender() = delete;

    // Stretches the rectangle over its parent exactly: anchors at the parent's corners, no
    // offsets, unit scale.
    static void FitToParent(engine::RectTransform* rectTransform);
};

} // namespace orvane

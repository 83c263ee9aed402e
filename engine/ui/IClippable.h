#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Something a rect mask clips: it receives the mask's clip rectangle (in the root canvas's local
// space), may cull itself when it lies wholly outside it, and takes the mask's edge softness.
class IClippable {
public:
    virtual ~IClippable() = default;
    virtual RectTransform* ClipRectTransform() const = 0;
    // `validRect` false means no clipping applies.
    virtual void SetClipRect(const Rect& clipRect, bool validRect) = 0;
    virtual void Cull(const Rect& clipRect, bool validRect) = 0;
    virtual void SetClipSoftness(const Vector2& softness) = 0;
};

} // namespace engine

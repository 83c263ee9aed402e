#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

// A graphic's colour, or its alpha alone (the other channels stay free), and an image's fill
// amount. Each targets the graphic and dies with it; none for a missing graphic.
Tween DOColor(Graphic* graphic, const Color& endValue, float duration);
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float endValue, float duration);

} // namespace engine

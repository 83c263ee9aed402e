#pragma once

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {

// A sprite renderer's colour, or its alpha alone (the other channels stay free). Each targets
// the renderer and dies with it; none for a missing renderer.
Tween DOColor(SpriteRenderer* renderer, const Color& endValue, float duration);
Tween DOFade(SpriteRenderer* renderer, float endAlpha, float duration);

} // namespace engine

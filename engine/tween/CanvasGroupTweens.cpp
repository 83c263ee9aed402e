/*
 * Builds an alpha tween by handing Tweens::ToProperty a getter, a setter, the end alpha and the
 * duration.
 */
#include "engine/tween/CanvasGroupTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::ToProperty<CanvasGroup, float>(
        group, [](const CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const float& a) { g.SetAlpha(a); }, endAlpha, duration);
}

} // namespace engine

/*
 * Builds colour tweens for sprite renderers by handing ToProperty a getter and a setter, so the
 * colour is read and written through the renderer itself.
 */
#include "engine/tween/SpriteRendererTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween DOColor(SpriteRenderer* renderer, const Color& endValue, float duration) {
    return Tweens::ToProperty<SpriteRenderer, Color>(
        renderer, [](const SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, const Color& c) { r.SetColor(c); }, endValue, duration);
}

Tween DOFade(SpriteRenderer* renderer, float endAlpha, float duration) {
    return Tweens::ToProperty<SpriteRenderer, float>(
        renderer, [](const SpriteRenderer& r) { return r.color().a; },
        [](SpriteRenderer& r, const float& a) {
            // Red, green and blue are reread on each write, so other tweens may change them.
            Color c = r.color();
            c.a = a;
            r.SetColor(c);
        },
        endAlpha, duration);
}

} // namespace engine

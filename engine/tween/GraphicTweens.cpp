/*
 * Builds tweens of a graphic's colour, its alpha and an image's fill amount, each from a getter
 * and a setter passed to Tweens::ToProperty.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween DOColor(Graphic* graphic, const Color& endValue, float duration) {
    return Tweens::ToProperty<Graphic, Color>(
        graphic, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, endValue, duration);
}

Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
    return Tweens::ToProperty<Graphic, float>(
        graphic, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, const float& a) {
            // The colour is read again on each write, so changes made to the other channels while
            // the fade runs are kept.
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        endAlpha, duration);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
    return Tweens::ToProperty<Image, float>(
        image, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, const float& v) { i.SetFillAmount(v); }, endValue, duration);
}

} // namespace engine

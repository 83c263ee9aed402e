#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Transform;
} // namespace engine

namespace orvane {

// Waits for tweens in routines, and canned show animations.
class TweenExtender {
public:
    // The wait value for the tween's completion or kill; the next-frame value for a missing tween.
    static float WaitForCompletion(const engine::TweenRef& tween);

    // Shows a graphic: its alpha from 0 to 1 over 0.25 s (the default ease) while its rectangle's
    // anchored y rises from 100 below back to where it is over 0.5 s (out-quart). Both jump to
    // their start at once.
    static engine::Sequence DOFadeSlideShow(engine::Graphic* graphic);
    // The same with a canvas group's alpha, the anchored y starting `startY` from where it is.
    static engine::Sequence DOFadeSlideShow(engine::CanvasGroup* canvasGroup, float startY = -100);
    // Pops a transform in: its local x scale from 0.0001 to `endValue` over 1.25 s (out-elastic,
    // amplitude 0.025, period 0.75) while its y scale does the same over 1 s (amplitude 0.25,
    // period 0.5); z is left alone. Both jump to 0.0001 at once.
    static engine::Sequence DOBounceScaleShow(engine::Transform* transform, float endValue = 1);
};

} // namespace orvane

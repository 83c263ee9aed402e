/*
 * Builds wait values and show animations from the engine's tweens. Both fade-and-slide overloads
 * pass their fade and transform to FadeSlide, which adds the slide. Tweens in a sequence are
 * inserted at time 0, so they run together and the longest sets its length.
 */
#include "orvane/Extenders/TweenExtender.h"

#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace orvane {

float TweenExtender::WaitForCompletion(const engine::TweenRef& tween) {
    // An invalid tween has no completion to wait for, so the routine resumes on the next frame.
    if (!tween.IsValid()) return engine::Routines::NextFrame();
    return tween.WaitForCompletion();
}

namespace {

engine::Sequence FadeSlide(engine::Tween fade, engine::Transform* transform, float startOffset) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Insert(0, fade.From(0.f));
    // A null transform or one without a rectangle fails this cast, leaving a sequence with just
    // the fade.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
        // The y read here is where the slide ends, so the rectangle must be at its resting place
        // on the call. With y 40 and offset -100 it moves from -60 to 40.
        float y = rect->AnchoredPosition().y;
        sequence.Insert(
            0, engine::DOAnchorPosY(rect, y, 0.5f).From(y + startOffset).SetEase(engine::Ease::OutQuart));
    }
    return sequence;
}

} // namespace

engine::Sequence TweenExtender::DOFadeSlideShow(engine::Graphic* graphic) {
    return FadeSlide(engine::DOFade(graphic, 1, 0.25f), graphic ? graphic->transform() : nullptr, -100);
}

engine::Sequence TweenExtender::DOFadeSlideShow(engine::CanvasGroup* canvasGroup, float startY) {
    return FadeSlide(engine::DOFade(canvasGroup, 1, 0.25f), canvasGroup ? canvasGroup->transform() : nullptr,
                     startY);
}

engine::Sequence TweenExtender::DOBounceScaleShow(engine::Transform* transform, float endValue) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // The axes have their own durations and elastic settings, so x is still settling for 0.25 s
    // after y has finished.
    sequence.Insert(0, engine::DOScaleX(transform, endValue, 1.25f)
                           .From(0.0001f)
                           .SetEase(engine::Ease::OutElastic, 0.025f, 0.75f));
    sequence.Insert(0, engine::DOScaleY(transform, endValue, 1)
                           .From(0.0001f)
                           .SetEase(engine::Ease::OutElastic, 0.25f, 0.5f));
    return sequence;
}

} // namespace orvane

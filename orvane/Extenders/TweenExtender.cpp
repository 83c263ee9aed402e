#include "orvane/Extenders/TweenExtender.h"

#include "engine/routines/Routines.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace orvane {

float TweenExtender::WaitForCompletion(const engine::TweenRef& tween) {
    if (!tween.IsValid()) return engine::Routines::NextFrame();
    return tween.WaitForCompletion();
}

engine::Sequence TweenExtender::DOBounceScaleShow(engine::Transform* transform, float endValue) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Insert(0, engine::DOScaleX(transform, endValue, 1.25f)
                           .From(0.0001f)
                           .SetEase(engine::Ease::OutElastic, 0.025f, 0.75f));
    sequence.Insert(0, engine::DOScaleY(transform, endValue, 1)
                           .From(0.0001f)
                           .SetEase(engine::Ease::OutElastic, 0.25f, 0.5f));
    return sequence;
}

} // namespace orvane

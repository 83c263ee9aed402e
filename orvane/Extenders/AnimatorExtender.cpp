/*
 * Answers questions about an animator and waits for a layer's state to play through. Both waits
 * first check the time scale, let two frames pass, then read the state's length once and sleep for
 * it in real time. Later changes of state or time scale do not alter a sleep already begun.
 */
#include "orvane/Extenders/AnimatorExtender.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Tasks.h"

#include <cmath>

namespace orvane {

float AnimatorExtender::GetNextStateLength(engine::Animator* animator, int layerIndex) {
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorStateInfo(layerIndex).length
                                                : animator->GetCurrentAnimatorStateInfo(layerIndex).length;
}

namespace {

// Only logs; the wait goes ahead regardless. At scale 0.5 a 2 s state takes 4 s to play while the
// wait lasts 2 s, hence the warning. Differences up to 0.01, such as a scale of 1.005, pass
// silently.
void WarnAboutTimeScale(const engine::Animator* animator) {
    if (animator->updateMode() == engine::AnimatorUpdateMode::UnscaledTime) return;
    const float scale = engine::Time::TimeScale();
    const std::string& name = animator->sceneObject()->Name();
    if (scale <= 0.f)
        engine::Debug::LogError("Animator on '" + name +
                                    "' doesn't update in unscaled time, waited time will be infinite until "
                                    "timescale is more than 0",
                                animator);
    else if (std::fabs(scale - 1.f) > 0.01f)
        engine::Debug::LogWarning(
            "Animator on '" + name +
            "' doesn't update in unscaled time and here the timescale is different from 1, "
            "waited time will be wrong");
}

// A state of speed 0 reports an infinite length: it never ends, so the wait has no end either
// (-1), rather than faulting on a delay out of range.
int LengthInMilliseconds(engine::Animator* animator, int layerIndex) {
    const float milliseconds = AnimatorExtender::GetNextStateLength(animator, layerIndex) * 1000.f;
    // 2147483648 is 2^31, one more than a 32-bit int can hold. The negated comparison also sends
    // NaN to -1, while a 1.5 s state gives 1500.
    if (!(milliseconds < 2147483648.f)) return -1;
    return engine::Mathf::RoundToInt(milliseconds);
}

} // namespace

engine::Task<void> AnimatorExtender::WaitForStateEndAsync(engine::Animator* animator, int layerIndex) {
    // Held as a reference because the animator may be destroyed during the two frames; the task
    // then ends without a delay.
    engine::Ref<engine::Animator> target(animator);
    WarnAboutTimeScale(animator);
    // Two frames, so that the animator has taken up what was just asked of it.
    co_await engine::Tasks::Yield();
    co_await engine::Tasks::Yield();
    if (engine::Animator* live = target.Get())
        co_await engine::Tasks::Delay(LengthInMilliseconds(live, layerIndex));
}

engine::Task<void> AnimatorExtender::WaitForStateEndAsync(engine::Animator* animator,
                                                          engine::CancellationToken cancellationToken,
                                                          int layerIndex) {
    engine::Ref<engine::Animator> target(animator);
    WarnAboutTimeScale(animator);
    // The token is checked before each frame, so cancelling during the first skips the second. The
    // delay is still reached with the cancelled token, as it is what ends the wait as cancelled.
    if (!cancellationToken.IsCancellationRequested()) co_await engine::Tasks::Yield();
    if (!cancellationToken.IsCancellationRequested()) co_await engine::Tasks::Yield();
    if (engine::Animator* live = target.Get())
        co_await engine::Tasks::Delay(LengthInMilliseconds(live, layerIndex), cancellationToken);
}

// Compares name hashes, not names, in a linear search; an animator without parameters gives false.
bool AnimatorExtender::HasParameter(const engine::Animator* animator, int id) {
    for (const auto& parameter : animator->parameters())
        if (parameter.nameHash() == id) return true;
    return false;
}

} // namespace orvane

/*
 * Puts the shared state of a pooled tween back to its defaults, so that its next use starts fresh;
 * generation, inUse and isSequence are left alone, since recycling and the sequence kind look
 * after them.
 */
#include "engine/tween/TweenCore.h"

namespace engine {

void TweenCore::ResetShared() {
    duration = delay = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    overshootOrAmplitude = EaseFunction::kDefaultOvershoot;
    period = 0;
    updateType = TweenUpdateType::Normal;
    unscaled = false;
    autoKill = true;
    relative = false;
    *_extras = Extras();
    linked = false;
    watchesTarget = false;
    hasOnUpdate = false;
    fast = false;
    snapping = false;
    parent = nullptr;
    active = false;
    playing = true;
    started = complete = delayComplete = locked = false;
    elapsedDelay = position = 0;
    completedLoops = 0;
    createdFrame = 0;
}

} // namespace engine

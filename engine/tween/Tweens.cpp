/*
 * Hands the static tween calls on to the engine's TweenModule, which owns the tweens and does the
 * work. Calls that create tweens or deal with capacity go through Instance. The bulk operations
 * and active counts go through Find instead, and answer zero or false when it returns null.
 */
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    auto& tween = TweenModule::Instance().Create<ValueTween<FunctionAccessor<float>>>();
    // The getter holds its own copy of `from`, so the start can be read later, when the tween
    // starts, after the caller's variable is gone.
    tween.accessor.getter = [from] { return from; };
    tween.accessor.setter = std::move(onValue);
    tween.end = to;
    // A negative duration becomes 0, and so does NaN, for which the comparison is false.
    tween.duration = duration > 0 ? duration : 0;
    return Tween(tween);
}

Sequence Tweens::CreateSequence() {
    return Sequence(TweenModule::Instance().CreateSequence());
}

int Tweens::Kill(const TweenId& targetOrId, bool complete) {
    auto* module = TweenModule::Find();
    return module ? module->KillMatching(targetOrId, complete) : 0;
}

int Tweens::Complete(const TweenId& targetOrId) {
    auto* module = TweenModule::Find();
    return module ? module->CompleteMatching(targetOrId) : 0;
}

bool Tweens::IsTweening(const TweenId& targetOrId) {
    auto* module = TweenModule::Find();
    return module && module->CountPlaying(targetOrId) > 0;
}

int Tweens::KillAll(bool complete) {
    auto* module = TweenModule::Find();
    return module ? module->KillAll(complete) : 0;
}

int Tweens::CompleteAll() {
    auto* module = TweenModule::Find();
    return module ? module->CompleteAll() : 0;
}

void Tweens::SetCapacity(int tweens, int sequences) {
    TweenModule::Instance().SetCapacity(tweens, sequences);
}

int Tweens::TweenCapacity() {
    return TweenModule::Instance().TweenCapacity();
}

int Tweens::SequenceCapacity() {
    return TweenModule::Instance().SequenceCapacity();
}

int Tweens::ActiveTweens() {
    auto* module = TweenModule::Find();
    return module ? module->ActiveTweens() : 0;
}

int Tweens::ActiveSequences() {
    auto* module = TweenModule::Find();
    return module ? module->ActiveSequences() : 0;
}

} // namespace engine

/*
 * The building calls of a sequence: each works out a position and flags, then hands the tween,
 * interval or callback to TweenModule, which does the placing. All of them return the same object
 * so that calls can be chained, and do nothing when the handle no longer leads to a sequence.
 * Order matters, because appending uses the duration reached so far.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenModule.h"

namespace engine {

Sequence::Sequence(SequenceCore& core) : TweenChain(core) {}

Sequence::operator Tween() const {
    return Tween(static_cast<const TweenRef&>(*this));
}

// The isSequence test is what makes the downcast valid; callers must handle null.
SequenceCore* Sequence::Building() const {
    TweenCore* core = Core();
    return core && core->isSequence ? static_cast<SequenceCore*>(core) : nullptr;
}

Sequence& Sequence::Add(const Tween& tween, float at, bool prepend, bool join) {
    SequenceCore* sequence = Building();
    TweenCore* child = tween.Core();
    // A missing sequence or child is skipped silently, so the rest of a chain still runs.
    if (sequence && child) TweenModule::Instance().AddToSequence(*sequence, *child, at, prepend, join);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    SequenceCore* sequence = Building();
    // The fallback of 0 is never used for placing, since Add checks the sequence again.
    return Add(tween, sequence ? sequence->duration : 0, false, false);
}

Sequence& Sequence::Prepend(const Tween& tween) {
    return Add(tween, 0, true, false);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(tween, 0, false, true);
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    // A negative position counts as the start.
    return Add(tween, atPosition < 0 ? 0 : atPosition, false, false);
}

Sequence& Sequence::AppendInterval(float interval) {
    if (SequenceCore* sequence = Building()) TweenModule::Instance().AddInterval(*sequence, interval, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    if (SequenceCore* sequence = Building()) TweenModule::Instance().AddInterval(*sequence, interval, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The end is read at this call: with 2 seconds built so far, the callback is placed at 2.
    if (SequenceCore* sequence = Building())
        TweenModule::Instance().AddCallback(*sequence, std::move(callback), sequence->duration, false);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Building())
        TweenModule::Instance().AddCallback(*sequence, std::move(callback), 0, true);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (SequenceCore* sequence = Building())
        TweenModule::Instance().AddCallback(*sequence, std::move(callback), atPosition < 0 ? 0 : atPosition,
                                            false);
    return *this;
}

} // namespace engine

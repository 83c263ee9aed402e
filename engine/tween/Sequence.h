#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens, intervals and callbacks on one timeline, built before it first
// plays (from the frame after it was made, as every tween). Append puts a tween at the current
// end, Join at the start of the last tween added, Insert at a time, Prepend before everything,
// which moves the rest later. A tween's own delay is kept as a gap before it. A sequence runs
// linearly unless it is given an ease; it converts to a Tween handle.
class Sequence final : public TweenChain<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(SequenceCore& core);

    Sequence& Append(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float interval);
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    operator Tween() const;

private:
    SequenceCore* Building() const;
    Sequence& Add(const Tween& tween, float at, bool prepend, bool join);
};

} // namespace engine

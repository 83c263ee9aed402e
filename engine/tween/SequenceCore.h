#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace engine {

class TweenModule;

// A sequence: tweens and callbacks placed on one timeline. Its children are positioned from the
// sequence's own time; each child reads its start values when the sequence first reaches it.
class SequenceCore final : public TweenCore {
public:
    struct Child {
        TweenCore* tween = nullptr; // null for a callback
        std::function<void()> callback;
        float start = 0;
        float span = 0;
        float lastLocal = -1;
        bool fired = false;
    };

    SequenceCore() { isSequence = true; }

    void Apply(float time, int loop) override;
    void Clear() override;

    TweenModule* module = nullptr;
    std::vector<Child> children;
    float lastTime = 0;
    int lastLoop = 0;
    float lastInsertStart = 0; // where Join puts the next child
};

} // namespace engine

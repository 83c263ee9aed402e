#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

namespace engine {

class SequenceCore;

// The state every tween and sequence shares: its settings, its timeline and its callbacks.
// Tweens are pooled by the tween module; users reach them only through handles (Tween,
// Sequence), which tell a recycled tween by its generation.
//
// Timeline: after `delay`, the tween runs `loops` loops of `duration` seconds (-1: forever).
// Its position within the loops is the "full position"; Goto moves it there, applying the
// animated value and raising the callbacks on the way.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- What a kind of tween supplies ----
    // Reads the start values when the tween first starts; false when its target is gone.
    virtual bool Startup() { return true; }
    // Sets the animated value for `time` seconds into loop number `loop` (from 0).
    virtual void Apply(float time, int loop) = 0;
    // Whether the object it animates is gone (the tween then dies quietly).
    virtual bool TargetMissing() const { return false; }
    // From(): the current value becomes the end and the value the tween was given its start,
    // applied at once. With a value: that value is the start (relative: the current value plus it).
    virtual bool MakeFrom(bool relative) {
        (void)relative;
        return false;
    }
    virtual bool MakeFrom(const void* value, const std::type_info& type, bool relative) {
        (void)value, (void)type, (void)relative;
        return false;
    }
    // Whether `snapping` means something to the kind.
    virtual bool CanSnap() const { return false; }
    // Drops what the kind holds (accessors, values) before the tween goes back to its pool.
    virtual void Clear() {}

    float FullDuration() const noexcept {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * float(loops);
    }
    float FullPosition() const noexcept { return float(completedLoops) * duration + position; }
    bool IsNested() const noexcept { return parent != nullptr; }

    // ---- Hot state: what every frame reads, kept together at the front ----
    float duration = 0;
    float position = 0; // within the current loop
    float delay = 0;
    float elapsedDelay = 0;
    float overshootOrAmplitude = EaseFunction::kDefaultOvershoot;
    float period = 0;
    int loops = 1;
    int completedLoops = 0;
    int createdFrame = 0;
    std::uint32_t generation = 1;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TweenUpdateType updateType = TweenUpdateType::Normal;
    bool active = false;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool delayComplete = false;
    bool locked = false; // a sequence took it, or it has started: its timeline can no longer change
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool linked = false;
    bool watchesTarget = false; // its kind animates an object that can go (TargetMissing)
    bool hasOnUpdate = false;
    bool fast = false;     // may take the frame's short path: see TweenModule::RunUpdate
    bool snapping = false; // values round to whole numbers
    bool inUse = false;
    bool isSequence = false;
    SequenceCore* parent = nullptr;

    // ---- Cold settings, read on events only ----
    struct Extras {
        TweenId id;
        const void* target = nullptr;
        Ref<Object> targetObject; // set when the target is an engine object: a dead one matches nothing
        Ref<SceneObject> link;
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;
        std::uint32_t rootIndex = kNoRoot; // where it sits in its update list, when not nested
    };
    static constexpr std::uint32_t kNoRoot = 0xffffffffu;
    Extras& Cold() noexcept { return *_extras; }
    const Extras& Cold() const noexcept { return *_extras; }
    void SetTarget(const void* target, Object* object) {
        _extras->target = target;
        _extras->targetObject = object;
    }

protected:
    // What Clear leaves for the next use of a pooled tween: the shared settings back to their
    // defaults.
    void ResetShared();
    friend class TweenModule;

private:
    std::unique_ptr<Extras> _extras = std::make_unique<Extras>();
};

} // namespace engine

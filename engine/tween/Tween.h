#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <typeinfo>

namespace engine {

class Object;
class SceneObject;

// A handle to a tween or a sequence. Handles are small values; one whose tween has ended (killed,
// or completed and so killed) reads as inactive and ignores every call, whatever the pool has
// done with the tween since. A default handle names no tween (a missing tween).
//
// A tween plays from the frame after it is made: it waits its delay, reads its start value, then
// advances by the frame's delta time (unscaled with SetUpdate(true)) in its update phase.
// Completing (reaching the end, or Complete) raises OnComplete and, with auto-kill (the
// default), ends the tween: OnKill. Kill raises OnKill alone (Kill(true) completes first).
// Tweens inside a sequence are driven by it: they cannot be killed, completed or moved on their
// own, and end with it.
class TweenRef {
public:
    bool IsValid() const noexcept { return _core != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    TweenId Id() const;
    const void* Target() const;

    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start and paused (Restart: playing); includeDelay waits the delay again.
    void Rewind(bool includeDelay = true) const;
    void Restart(bool includeDelay = true) const;
    // To `position` seconds into the loops, raising the callbacks passed on the way forward.
    void Goto(float position, bool andPlay = false) const;

    // The routine wait value for this tween's completion or kill (the next frame when it is not
    // active); yield it from a routine.
    float WaitForCompletion() const;

    // The tween while it is alive, for the tween library itself.
    TweenCore* Core() const noexcept;

    friend bool operator==(const TweenRef& a, const TweenRef& b) noexcept {
        return a._core == b._core && a._generation == b._generation && a._epoch == b._epoch;
    }

protected:
    TweenRef() = default;
    explicit TweenRef(TweenCore& core);

    // Changes that only a tween that has not started may take; false (logged) otherwise.
    TweenCore* Unlocked(const char* what) const;
    void DoSetDelay(float delay) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetTarget(const void* target, Object* object) const;
    void DoSetLink(SceneObject* object) const;
    void DoSetUpdate(TweenUpdateType type, bool unscaled) const;
    void DoSetRelative(bool relative) const;
    void DoSetSnapping(bool snapping) const;
    void DoFrom(bool relative) const;
    void DoFrom(const void* value, const std::type_info& type, bool relative) const;

    TweenCore* _core = nullptr;
    std::uint32_t _generation = 0;
    std::uint32_t _epoch = 0;
};

// The chainable settings of tweens and sequences: t.SetEase(Ease::OutBack).SetDelay(0.5f)...
template <class Self>
class TweenChain : public TweenRef {
public:
    Self& SetEase(Ease ease) {
        return Set([&](TweenCore& c) { c.ease = ease; });
    }
    // Back eases: the overshoot; elastic and flash eases: the amplitude or the flash count.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return Set([&](TweenCore& c) {
            c.ease = ease;
            c.overshootOrAmplitude = overshootOrAmplitude;
        });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Set([&](TweenCore& c) {
            c.ease = ease;
            c.overshootOrAmplitude = amplitude;
            c.period = period;
        });
    }
    Self& SetDelay(float delay) {
        return Do([&] { DoSetDelay(delay); });
    }
    // -1 loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&] { DoSetLoops(loops, type); });
    }
    Self& SetId(TweenId id) {
        return Set([&](TweenCore& c) { c.Cold().id = std::move(id); });
    }
    Self& SetTarget(Object* object) {
        return Do([&] { DoSetTarget(object, object); });
    }
    Self& SetTarget(const void* target) {
        return Do([&] { DoSetTarget(target, nullptr); });
    }
    // The tween dies with the object: it is killed once the object is destroyed.
    Self& SetLink(SceneObject* object) {
        return Do([&] { DoSetLink(object); });
    }
    Self& SetUpdate(bool unscaled) {
        return Do([&] { DoSetUpdate(TweenUpdateType::Normal, unscaled); });
    }
    Self& SetUpdate(TweenUpdateType type, bool unscaled = false) {
        return Do([&] { DoSetUpdate(type, unscaled); });
    }
    Self& SetAutoKill(bool autoKill = true) {
        return Set([&](TweenCore& c) { c.autoKill = autoKill; });
    }
    // The end value counts from the start value: end = start + given.
    Self& SetRelative(bool relative = true) {
        return Do([&] { DoSetRelative(relative); });
    }
    // Values round to whole numbers.
    Self& SetSnapping(bool snapping = true) {
        return Do([&] { DoSetSnapping(snapping); });
    }
    // Plays from the given end value back to the current value, which it jumps to at once.
    Self& From(bool relative = false) {
        return Do([&] { DoFrom(relative); });
    }
    // Plays from `value` (relative: the current value plus it) to the end, jumping there at once.
    template <class T>
    Self& From(const T& value, bool relative = false) {
        return Do([&] { DoFrom(&value, typeid(T), relative); });
    }

    Self& OnStart(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onStart, std::move(callback));
    }
    Self& OnUpdate(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onUpdate, std::move(callback));
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onStepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onComplete, std::move(callback));
    }
    Self& OnKill(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onKill, std::move(callback));
    }
    Self& OnRewind(std::function<void()> callback) {
        return Callback(&TweenCore::Extras::onRewind, std::move(callback));
    }

protected:
    using TweenRef::TweenRef;
    TweenChain() = default;
    explicit TweenChain(const TweenRef& other) : TweenRef(other) {}

private:
    template <class F>
    Self& Set(F&& change) {
        if (TweenCore* core = Core()) change(*core);
        return static_cast<Self&>(*this);
    }
    template <class F>
    Self& Do(F&& action) {
        action();
        return static_cast<Self&>(*this);
    }
    Self& Callback(std::function<void()> TweenCore::Extras::*slot, std::function<void()> callback) {
        if (TweenCore* core = Core()) {
            core->Cold().*slot = std::move(callback);
            core->hasOnUpdate = static_cast<bool>(core->Cold().onUpdate);
            core->fast = false;
        }
        return static_cast<Self&>(*this);
    }
};

class Tween final : public TweenChain<Tween> {
public:
    Tween() = default;
    // For the tween library's factories.
    explicit Tween(TweenCore& core) : TweenChain(core) {}
    explicit Tween(const TweenRef& other) : TweenChain(other) {}
};

} // namespace engine

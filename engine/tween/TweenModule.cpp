/*
 * Advances tweens frame by frame and owns their memory and lifetime. Three engine systems, one for
 * each update type, walk a list of root tweens; Advance spends the delay, then Goto sets the
 * position, applies the value and raises callbacks, and a sequence moves its children through Goto
 * in turn. Kill marks a tween dead and queues it, because callbacks may kill tweens in the middle
 * of a walk: the queue is flushed when the outermost Busy guard goes. Flushed tweens are cleared,
 * get a new generation and wait in a pool by type.
 */
#include "engine/tween/TweenModule.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace {

TweenModule* g_tweens = nullptr;
std::uint32_t g_epochs = 0;

} // namespace

TweenModule::TweenModule(Engine& engine) : _engine(engine), _epoch(++g_epochs) {
    g_tweens = this;
    _systems.push_back(
        engine.AddSystem(FramePhase::Update, 10, [this] { RunUpdate(TweenUpdateType::Normal); }));
    _systems.push_back(
        engine.AddSystem(FramePhase::LateUpdate, 10, [this] { RunUpdate(TweenUpdateType::Late); }));
    _systems.push_back(
        engine.AddSystem(FramePhase::FixedUpdate, 10, [this] { RunUpdate(TweenUpdateType::Fixed); }));
}

TweenModule::~TweenModule() {
    for (Engine::SystemId id : _systems)
        _engine.RemoveSystem(id);
    // The callbacks of tweens still running hold user state; they go without running.
    for (TweenCore* tween : _owned) {
        // Every tween is emptied before the first is destroyed, since releasing user state may run
        // code that still reaches another tween.
        tween->Clear();
        tween->ResetShared();
    }
    for (TweenCore* tween : _owned)
        tween->~TweenCore();
    if (g_tweens == this) g_tweens = nullptr;
}

TweenModule& TweenModule::Instance() {
    if (g_tweens) return *g_tweens;
    return Engine::Current().Module<TweenModule>();
}

TweenModule* TweenModule::Find() noexcept {
    return g_tweens;
}

TweenModule::Busy::~Busy() {
    if (--module._busy == 0 && !module._dead.empty()) module.Flush();
}

// ---- Creation and recycling -----------------------------------------------------------------

void* TweenModule::Slab(std::size_t size) {
    // Each tween starts on a cache line: a frame then touches exactly the lines its state and
    // value need.
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kBlock = 64 * 1024;
    // Rounds up to whole lines, so the next tween stays aligned too: 200 bytes take 256.
    size = (size + kLine - 1) / kLine * kLine;
    if (_blocks.empty() || _blockUsed + size > kBlock) {
        // The spare line leaves room to move the start up to an aligned address: a base 16 bytes
        // past a line skips 48. A size above kBlock gets a block to itself.
        _blocks.push_back(std::make_unique<std::byte[]>(std::max(kBlock, size) + kLine));
        auto base = reinterpret_cast<std::uintptr_t>(_blocks.back().get());
        _blockUsed = (kLine - base % kLine) % kLine;
    }
    void* memory = _blocks.back().get() + _blockUsed;
    _blockUsed += size;
    return memory;
}

SequenceCore& TweenModule::CreateSequence() {
    auto* sequence = static_cast<SequenceCore*>(TakeFromPool(std::type_index(typeid(SequenceCore)), [this] {
        return new (Slab(sizeof(SequenceCore))) SequenceCore();
    }));
    // Set on every creation, because recycling clears the module and puts the ease back to
    // OutQuad.
    sequence->module = this;
    sequence->ease = Ease::Linear;
    Register(*sequence);
    return *sequence;
}

void TweenModule::Register(TweenCore& tween) {
    tween.inUse = true;
    tween.active = true;
    tween.createdFrame = Time::FrameCount();
    if (tween.isSequence) {
        if (++_activeSequences > _sequenceCapacity) Grow(_sequenceCapacity, _activeSequences, "sequences");
    } else {
        if (++_activeTweens > _tweenCapacity) Grow(_tweenCapacity, _activeTweens, "tweens");
    }
    AddRoot(tween, TweenUpdateType::Normal);
}

void TweenModule::Grow(int& capacity, int needed, const char* what) {
    int old = capacity;
    // Adds a quarter, at least one: 200 becomes 250, 2 becomes 3. The capacity is a warning level,
    // not a limit.
    capacity = std::max(needed, old + std::max(1, old / 4));
    Debug::LogWarning("Tween capacity reached: " + std::string(what) + " raised from " + std::to_string(old) +
                      " to " + std::to_string(capacity) + ". Set the capacity higher to avoid this.");
}

void TweenModule::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max({tweens, _activeTweens, 1});
    _sequenceCapacity = std::max({sequences, _activeSequences, 1});
    _owned.reserve(std::size_t(_tweenCapacity + _sequenceCapacity));
    for (auto& roots : _roots)
        roots.reserve(std::size_t(_tweenCapacity + _sequenceCapacity));
    _dead.reserve(std::size_t(_tweenCapacity + _sequenceCapacity));
}

void TweenModule::Recycle(TweenCore& tween) {
    tween.Clear();
    tween.ResetShared();
    tween.inUse = false;
    // Handles to the old use no longer match the new generation; zero is skipped when the counter
    // wraps.
    if (++tween.generation == 0) tween.generation = 1;
    _free[std::type_index(typeid(tween))].push_back(&tween);
}

void TweenModule::Flush() {
    Busy busy(*this); // what the recycled tweens release may kill others: they wait for the next flush
    std::vector<TweenCore*> dead;
    dead.swap(_dead);
    // Must come before Recycle, which resets the updateType and rootIndex that RemoveRoot needs.
    for (TweenCore* tween : dead)
        RemoveRoot(*tween);
    CloseRootHoles();
    for (TweenCore* tween : dead)
        Recycle(*tween);
    dead.clear();
    if (_dead.empty()) _dead.swap(dead); // keep the reserved storage
}

// ---- Frame update ---------------------------------------------------------------------------

void TweenModule::RunUpdate(TweenUpdateType type) {
    Busy busy(*this);
    const int frame = Time::FrameCount();
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    auto& roots = _roots[int(type)];
    // Tweens started by a callback land past this count and wait for the next run. The list may
    // grow meanwhile, so it is read by index.
    const std::size_t count = roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count) {
            // The state and the value a tween updates fill two cache lines: fetch them early.
            const char* ahead = reinterpret_cast<const char*>(roots[i + 8] ? roots[i + 8] : roots[i]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        TweenCore* tween = roots[i];
        if (!tween) continue;
        const float deltaTime = tween->unscaled ? unscaled : scaled;
        // Most frames of most tweens: one loop under way, nothing to start, complete or check.
        if (tween->fast && tween->playing) {
            // Kill clears fast, so active needs no check here. Reaching the duration is left to
            // Advance, which completes the tween.
            const float next = tween->position + deltaTime;
            if (next < tween->duration) {
                tween->position = next;
                try {
                    tween->Apply(next, 0);
                } catch (...) {
                    Debug::LogException(std::current_exception());
                    Kill(*tween, false);
                }
                continue;
            }
        }
        if (!tween->active || !tween->playing || tween->createdFrame == frame) continue;
        Advance(*tween, deltaTime);
        // Worked out again after each full step: with one loop and the delay over, position alone
        // tells the time, and Apply is all that is left to do until the end.
        tween->fast = tween->active && tween->started && tween->delayComplete && !tween->complete &&
                      tween->loops == 1 && !tween->linked && !tween->watchesTarget && !tween->isSequence &&
                      !tween->hasOnUpdate;
    }
}

void TweenModule::Advance(TweenCore& tween, float deltaTime) {
    try {
        if ((tween.linked && !tween.Cold().link) || (tween.watchesTarget && tween.TargetMissing())) {
            Kill(tween, false);
            return;
        }
        if (!tween.delayComplete) {
            tween.elapsedDelay += deltaTime;
            if (tween.elapsedDelay < tween.delay) return;
            // Time beyond the delay is carried into the timeline: with delay 1, elapsed 0.98 and a
            // frame of 0.05, the tween starts 0.03 in.
            deltaTime = tween.elapsedDelay - tween.delay;
            tween.elapsedDelay = tween.delay;
            tween.delayComplete = true;
        }
        Goto(tween, tween.FullPosition() + deltaTime);
        if (tween.active && tween.complete && tween.autoKill) Kill(tween, false);
    } catch (...) {
        // Errors from Startup or Apply end the tween, or they could come back each frame; those
        // from callbacks stop in Invoke.
        Debug::LogException(std::current_exception());
        Kill(tween, false);
    }
}

void TweenModule::Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// ---- Timeline -------------------------------------------------------------------------------

void TweenModule::Goto(TweenCore& tween, float to) {
    if (!tween.active) return;
    Busy busy(*this);
    if (!tween.started) {
        // Marked before Startup and onStart run, so a callback that moves the tween does not start
        // it twice.
        tween.started = true;
        tween.locked = true;
        if (!tween.Startup()) {
            Kill(tween, false);
            return;
        }
        Invoke(tween.Cold().onStart);
        if (!tween.active) return;
    }
    const float full = tween.FullDuration();
    const float from = tween.FullPosition();
    to = std::max(to, 0.f);
    const bool reachEnd = to >= full;
    int loop;
    float local;
    if (reachEnd) {
        // The end belongs to the last loop, not to a new one: with duration 2 and loops 3, going
        // to 6 gives loop 2 and local 2, while 5 gives loop 2 and local 1.
        loop = std::max(tween.loops - 1, 0);
        local = tween.duration;
        to = full;
    } else if (tween.duration > 0) {
        loop = int(std::floor(to / tween.duration));
        local = to - float(loop) * tween.duration;
    } else {
        // Reached when an endless tween has no duration: there is nothing to divide by, so it
        // stays at its start.
        loop = 0;
        local = 0;
    }
    const int previousLoops = tween.completedLoops;
    // At the end this counts the last loop as done, for the step callbacks. The stored
    // completedLoops stays one lower so that FullPosition adds up: 2 loops of 2 seconds plus
    // position 2 is 6.
    const int completedLoops = reachEnd ? std::max(tween.loops, 1) : loop;
    tween.Apply(local, loop);
    tween.position = local;
    tween.completedLoops = reachEnd ? std::max(tween.loops - 1, 0) : loop;
    if (reachEnd) tween.position = tween.duration;
    if (!tween.active) return;
    if (tween.hasOnUpdate) Invoke(tween.Cold().onUpdate);
    // One onStepComplete for each loop boundary crossed going forward: from 1 to 5 with duration 2
    // raises two. Staying at the end raises none.
    if (to > from)
        for (int k = previousLoops; k < completedLoops && tween.active; ++k)
            Invoke(tween.Cold().onStepComplete);
    if (!tween.active) return;
    if (reachEnd && !tween.complete) {
        tween.complete = true;
        Invoke(tween.Cold().onComplete);
    } else if (!reachEnd) {
        tween.complete = false;
    }
}

void TweenModule::Kill(TweenCore& tween, bool complete) {
    if (!tween.active) return;
    Busy busy(*this);
    // An endless tween has no end to go to and is simply killed. Complete may itself kill through
    // autoKill, hence the second check.
    if (complete) Complete(tween);
    if (!tween.active) return;
    // Cleared before onKill runs, so a kill from within that callback returns at once and the
    // tween is queued once.
    tween.active = false;
    tween.fast = false;
    if (tween.isSequence) {
        --_activeSequences;
        for (auto& child : static_cast<SequenceCore&>(tween).children)
            if (child.tween) Kill(*child.tween, false);
    } else {
        --_activeTweens;
    }
    Invoke(tween.Cold().onKill);
    _dead.push_back(&tween);
}

void TweenModule::Complete(TweenCore& tween) {
    if (!tween.active || tween.complete || tween.loops < 0) return;
    Busy busy(*this);
    tween.delayComplete = true;
    tween.elapsedDelay = tween.delay;
    Goto(tween, tween.FullDuration());
    // A nested tween stays, because its sequence may rewind and play it again; it dies with the
    // sequence.
    if (tween.active && tween.complete && tween.autoKill && !tween.IsNested()) Kill(tween, false);
}

void TweenModule::RewindQuietly(TweenCore& tween) {
    if (!tween.started) return;
    if (tween.isSequence) {
        auto& sequence = static_cast<SequenceCore&>(tween);
        // Latest first, so when two children animate the same value, the start of the earlier one
        // is what remains.
        for (auto it = sequence.children.rbegin(); it != sequence.children.rend(); ++it) {
            it->fired = false;
            // -1 lies outside the clamped range from 0 to span, so the next Apply moves the child
            // even to 0.
            it->lastLocal = -1;
            if (it->tween) RewindQuietly(*it->tween);
        }
        sequence.lastTime = 0;
        sequence.lastLoop = 0;
    } else {
        tween.Apply(0, 0);
    }
    tween.position = 0;
    tween.completedLoops = 0;
    tween.complete = false;
}

void TweenModule::Rewind(TweenCore& tween, bool includeDelay) {
    if (!tween.active) return;
    Busy busy(*this);
    const bool moved = tween.FullPosition() > 0 || (includeDelay && tween.elapsedDelay > 0);
    RewindQuietly(tween);
    if (includeDelay) {
        tween.elapsedDelay = 0;
        tween.delayComplete = false;
        // The short path ignores the delay, so the tween must go through Advance again.
        tween.fast = false;
    }
    tween.playing = false;
    if (moved) Invoke(tween.Cold().onRewind);
}

void TweenModule::Restart(TweenCore& tween, bool includeDelay) {
    if (!tween.active) return;
    Busy busy(*this);
    Rewind(tween, includeDelay);
    tween.playing = true;
}

void TweenModule::GotoFromOutside(TweenCore& tween, float fullPosition, bool andPlay) {
    if (!tween.active) return;
    Busy busy(*this);
    tween.delayComplete = true;
    tween.elapsedDelay = tween.delay;
    if (fullPosition < tween.FullPosition() && tween.isSequence) {
        // Going back: the children are set back in order from the start.
        RewindQuietly(tween);
    }
    Goto(tween, fullPosition);
    if (!tween.active) return;
    tween.playing = andPlay;
    if (tween.complete && tween.autoKill && !tween.IsNested()) Kill(tween, false);
}

void TweenModule::AddRoot(TweenCore& tween, TweenUpdateType type) {
    auto& roots = _roots[int(type)];
    tween.Cold().rootIndex = std::uint32_t(roots.size());
    roots.push_back(&tween);
}

void TweenModule::RemoveRoot(TweenCore& tween) {
    // A hole, not an erase: a frame may be walking the list, and an erase would cost a pass.
    std::uint32_t& index = tween.Cold().rootIndex;
    if (index == TweenCore::kNoRoot) return;
    // updateType must still name the list the tween is in, so SetUpdate changes it only after
    // this.
    const int type = int(tween.updateType);
    _roots[type][index] = nullptr;
    ++_rootHoles[type];
    index = TweenCore::kNoRoot;
}

// Holes are closed once they are a quarter of their list, so ending a tween is O(1) amortised.
void TweenModule::CloseRootHoles() {
    for (int type = 0; type < int(_roots.size()); ++type) {
        auto& roots = _roots[std::size_t(type)];
        // With 8 entries, one hole stays and two are closed. Closing moves entries, so no walk may
        // be under way: callers outside Flush check _busy first.
        if (_rootHoles[std::size_t(type)] == 0 || _rootHoles[std::size_t(type)] * 4 < roots.size()) continue;
        std::size_t kept = 0;
        for (TweenCore* tween : roots)
            if (tween) {
                tween->Cold().rootIndex = std::uint32_t(kept);
                roots[kept++] = tween;
            }
        roots.resize(kept);
        _rootHoles[std::size_t(type)] = 0;
    }
}

void TweenModule::SetUpdate(TweenCore& tween, TweenUpdateType type, bool unscaled) {
    tween.unscaled = unscaled;
    if (tween.updateType == type) return;
    if (!tween.IsNested()) {
        RemoveRoot(tween);
        AddRoot(tween, type);
        if (_busy == 0) CloseRootHoles();
    }
    tween.updateType = type;
}

// ---- Sequences ------------------------------------------------------------------------------

void SequenceCore::Apply(float time, int loop) {
    SequenceCore& s = *this;
    // Odd loops run backwards: with duration 4, time 1 becomes 3.
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) time = s.duration - time;
    if (s.ease != Ease::Linear && s.duration > 0)
        time =
            EaseFunction::Evaluate(s.ease, time, s.duration, s.overshootOrAmplitude, s.period) * s.duration;
    if (loop != s.lastLoop) {
        // Yoyo needs no reset: its time turns round and the children follow it back. In the call
        // below, loop equals lastLoop, so it goes no deeper.
        if (loop > s.lastLoop && s.loopType != LoopType::Yoyo) {
            // A new loop: play the old one out, then set the children back, latest first.
            SequenceCore::Apply(s.duration, s.lastLoop);
            if (!s.active) return;
            for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) {
                it->fired = false;
                it->lastLocal = -1;
                if (it->tween) s.module->RewindQuietly(*it->tween);
            }
            s.lastTime = 0;
        }
        s.lastLoop = loop;
    }
    const float from = s.lastTime;
    // Equal times count as forward, so a callback at 0 fires on the first step.
    const bool forward = time >= from;
    s.lastTime = time;
    const std::size_t count = s.children.size();
    for (std::size_t k = 0; k < count; ++k) {
        Child& child = s.children[forward ? k : count - 1 - k];
        if (!child.tween) {
            // The fired flag gives one call per crossing: a callback at 2 runs when time reaches
            // 2, and again when time falls back below 2.
            if (forward && !child.fired && child.start <= time) {
                child.fired = true;
                s.module->Invoke(child.callback);
            } else if (!forward && child.fired && child.start > time) {
                child.fired = false;
                s.module->Invoke(child.callback);
            }
        } else {
            // Starting a child reads its start values, which must wait for its turn: earlier
            // children may still be changing them.
            if (!child.tween->started && time < child.start) continue;
            // A child at start 1 with span 2 gets local 2 from time 3 on. An unchanged local is
            // skipped, so a finished child stops writing its value.
            float local = std::clamp(time - child.start, 0.f, child.span);
            if (local == child.lastLocal) continue;
            child.lastLocal = local;
            s.module->Goto(*child.tween, local);
        }
        if (!s.active) return;
    }
}

void SequenceCore::Clear() {
    children.clear();
    lastTime = 0;
    lastLoop = 0;
    lastInsertStart = 0;
    module = nullptr;
    isSequence = true;
}

bool TweenModule::AddToSequence(SequenceCore& sequence, TweenCore& child, float at, bool prepend, bool join) {
    if (!sequence.active || !child.active) return false;
    if (sequence.locked) {
        Debug::LogWarning("A sequence that has started cannot take more tweens.");
        return false;
    }
    if (&child == &sequence || child.IsNested() || child.locked) {
        Debug::LogWarning(
            "A tween that has started or already belongs to a sequence cannot be added to one.");
        return false;
    }
    if (child.loops < 0) child.loops = 1; // a nested tween cannot loop forever
    // From here on the sequence moves the child; staying in its own list would advance it a second
    // time.
    RemoveRoot(child);
    if (_busy == 0) CloseRootHoles();
    child.parent = &sequence;
    child.locked = true;
    child.playing = true;
    child.delayComplete = true;
    // The delay is folded into the entry's start: at 2, with delay 0.5 and two loops of 1 second,
    // start is 2.5, span 2, and the sequence lasts at least 4.5.
    const float span = child.delay + child.FullDuration();
    if (prepend) {
        for (auto& existing : sequence.children)
            existing.start += span;
        sequence.duration += span;
        at = 0;
    } else if (join) {
        // lastInsertStart leaves the delay out, so a joined tween lines up with where the last one
        // was placed, not with where it begins to move.
        at = sequence.lastInsertStart;
    }
    SequenceCore::Child entry;
    entry.tween = &child;
    entry.start = at + child.delay;
    entry.span = child.FullDuration();
    sequence.lastInsertStart = at;
    if (prepend)
        sequence.children.insert(sequence.children.begin(), std::move(entry));
    else
        sequence.children.push_back(std::move(entry));
    sequence.duration = std::max(sequence.duration, at + span);
    return true;
}

void TweenModule::AddCallback(SequenceCore& sequence, std::function<void()> callback, float at,
                              bool prepend) {
    if (!sequence.active || sequence.locked) return;
    SequenceCore::Child entry;
    entry.callback = std::move(callback);
    // A prepended callback takes no time, so nothing shifts; standing first in the list, it runs
    // before others at 0.
    entry.start = prepend ? 0 : at;
    if (prepend)
        sequence.children.insert(sequence.children.begin(), std::move(entry));
    else
        sequence.children.push_back(std::move(entry));
    sequence.duration = std::max(sequence.duration, at);
}

void TweenModule::AddInterval(SequenceCore& sequence, float interval, bool prepend) {
    if (!sequence.active || sequence.locked) return;
    // A gap has no entry of its own: in front it shifts the children, at the end it just lengthens
    // the sequence.
    if (prepend)
        for (auto& existing : sequence.children)
            existing.start += interval;
    sequence.duration += interval;
}

// ---- By id or target ------------------------------------------------------------------------

bool TweenModule::Matches(const TweenCore& tween, const TweenId& targetOrId) const {
    if (!tween.active || tween.IsNested()) return false;
    const TweenCore::Extras& extras = tween.Cold();
    if (extras.id.IsSet() && extras.id == targetOrId) return true;
    const void* pointer = targetOrId.Pointer();
    if (!pointer || extras.target != pointer) return false;
    // A destroyed object's address may be used again by another, so a target that was an engine
    // object must still be alive; any other target matches by address alone.
    return !extras.targetObject.WasAssigned() || static_cast<bool>(extras.targetObject);
}

int TweenModule::KillMatching(const TweenId& targetOrId, bool complete) {
    // Callbacks may start or kill tweens during the walk: the size is read afresh each time, and
    // the guard keeps entries in place until the end.
    Busy busy(*this);
    int count = 0;
    for (auto& roots : _roots)
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] && Matches(*roots[i], targetOrId)) {
                Kill(*roots[i], complete);
                ++count;
            }
    return count;
}

int TweenModule::CompleteMatching(const TweenId& targetOrId) {
    Busy busy(*this);
    // Endless and completed tweens are passed over, so the count holds just those sent to their
    // end.
    int count = 0;
    for (auto& roots : _roots)
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] && Matches(*roots[i], targetOrId) && !roots[i]->complete && roots[i]->loops >= 0) {
                Complete(*roots[i]);
                ++count;
            }
    return count;
}

int TweenModule::CountPlaying(const TweenId& targetOrId) const {
    // Needs no guard, as nothing here runs a callback. A tween still in its delay counts as
    // playing.
    int count = 0;
    for (const auto& roots : _roots)
        for (const TweenCore* tween : roots)
            if (tween && Matches(*tween, targetOrId) && tween->playing && !tween->complete) ++count;
    return count;
}

int TweenModule::KillAll(bool complete) {
    Busy busy(*this);
    int count = 0;
    for (auto& roots : _roots)
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] && roots[i]->active) {
                Kill(*roots[i], complete);
                ++count;
            }
    return count;
}

int TweenModule::CompleteAll() {
    Busy busy(*this);
    // With autoKill off, a completed tween stays in its list; checking complete keeps a later call
    // from counting it again.
    int count = 0;
    for (auto& roots : _roots)
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] && roots[i]->active && !roots[i]->complete && roots[i]->loops >= 0) {
                Complete(*roots[i]);
                ++count;
            }
    return count;
}

} // namespace engine

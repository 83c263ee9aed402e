#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The engine module behind Tweens: it owns every tween (pooled by kind, so that starting and
// ending tweens allocates nothing once warm), advances them in their update phase, and carries
// out the timeline operations the handles ask for.
class TweenModule : public EngineModule {
public:
    explicit TweenModule(Engine& engine);
    ~TweenModule() override;

    static TweenModule& Instance();
    static TweenModule* Find() noexcept;
    std::uint32_t Epoch() const noexcept { return _epoch; }

    // A new tween of kind T, playing from the next frame, counted against the capacity.
    template <class T>
    T& Create() {
        static_assert(alignof(T) <= 64, "tween memory is aligned to cache lines only");
        T* tween = static_cast<T*>(
            TakeFromPool(std::type_index(typeid(T)), [this] { return new (Slab(sizeof(T))) T(); }));
        Register(*tween);
        return *tween;
    }
    SequenceCore& CreateSequence();

    // Timeline operations; each raises the callbacks it passes.
    void Goto(TweenCore& tween, float fullPosition);
    void Kill(TweenCore& tween, bool complete);
    void Complete(TweenCore& tween);
    void Rewind(TweenCore& tween, bool includeDelay);
    void Restart(TweenCore& tween, bool includeDelay);
    void GotoFromOutside(TweenCore& tween, float fullPosition, bool andPlay);
    void SetUpdate(TweenCore& tween, TweenUpdateType type, bool unscaled);
    // Sets a child's values back to its start without callbacks (sequence loops and rewinds).
    void RewindQuietly(TweenCore& tween);

    // Sequence building; false (with a logged reason) when the child cannot be added.
    bool AddToSequence(SequenceCore& sequence, TweenCore& child, float at, bool prepend, bool join);
    void AddCallback(SequenceCore& sequence, std::function<void()> callback, float at, bool prepend);
    void AddInterval(SequenceCore& sequence, float interval, bool prepend);

    // By id or target (a pointer id matches a tween whose target is that object, while it lives).
    int KillMatching(const TweenId& targetOrId, bool complete);
    int CompleteMatching(const TweenId& targetOrId);
    int CountPlaying(const TweenId& targetOrId) const;
    int KillAll(bool complete);
    int CompleteAll();

    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const noexcept { return _tweenCapacity; }
    int SequenceCapacity() const noexcept { return _sequenceCapacity; }
    int ActiveTweens() const noexcept { return _activeTweens; }
    int ActiveSequences() const noexcept { return _activeSequences; }

    // Runs a callback of a tween, logging what it throws.
    void Invoke(const std::function<void()>& callback);

private:
    struct Busy {
        explicit Busy(TweenModule& module) : module(module) { ++module._busy; }
        ~Busy();
        TweenModule& module;
    };
    friend struct Busy;

    template <class F>
    TweenCore* TakeFromPool(std::type_index kind, F make) {
        auto& pool = _free[kind];
        if (!pool.empty()) {
            TweenCore* tween = pool.back();
            pool.pop_back();
            return tween;
        }
        TweenCore* tween = make();
        _owned.push_back(tween);
        return tween;
    }
    // Tweens live in blocks of memory of their own, so that a frame walks them in order.
    void* Slab(std::size_t size);
    void Register(TweenCore& tween);
    void AddRoot(TweenCore& tween, TweenUpdateType type);
    void RemoveRoot(TweenCore& tween);
    void CloseRootHoles();
    void RunUpdate(TweenUpdateType type);
    void Advance(TweenCore& tween, float deltaTime);
    void Recycle(TweenCore& tween);
    void Flush();
    bool Matches(const TweenCore& tween, const TweenId& targetOrId) const;
    void Grow(int& capacity, int needed, const char* what);

    Engine& _engine;
    std::uint32_t _epoch;
    std::vector<TweenCore*> _owned;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::size_t _blockUsed = 0;
    std::unordered_map<std::type_index, std::vector<TweenCore*>> _free;
    std::array<std::vector<TweenCore*>, 3> _roots;
    std::array<std::size_t, 3> _rootHoles{};
    std::vector<TweenCore*> _dead;
    int _busy = 0;
    int _tweenCapacity = 200;
    int _sequenceCapacity = 50;
    int _activeTweens = 0;
    int _activeSequences = 0;
    std::vector<Engine::SystemId> _systems;
};

} // namespace engine

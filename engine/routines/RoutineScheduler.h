#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutinePhase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Object;
class SceneObject;

// The engine module behind Routines and Behaviour::StartRoutine. Routines live in slots that are
// reused, so starting and ending routines allocates nothing once the tables have grown; each
// phase keeps a dense list of (resume time, slot) that a frame scans with one comparison per
// waiting routine.
class RoutineScheduler : public EngineModule {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler() override;

    // The current engine's scheduler, made on first use.
    static RoutineScheduler& Instance();
    // The current engine's scheduler if it has one; none outside an engine.
    static RoutineScheduler* Find() noexcept;

    RoutineHandle Run(Routine routine, RoutinePhase phase, SceneObject* bound, Behaviour* owner);
    void Kill(RoutineHandle handle);
    // Ends the routines bound to the object (a scene object) or owned by it (a component).
    int KillLinked(const Object* object);
    // Ends the routines the component started, or one of them.
    int KillOwned(const Behaviour* owner);
    void KillOwned(const Behaviour* owner, RoutineHandle handle);
    int KillAll();

    bool IsRunning(RoutineHandle handle) const noexcept;
    int RunningCount() const noexcept { return _running; }
    RoutineHandle Current() const noexcept;
    RoutinePhase CurrentPhase() const noexcept;
    float Clock(RoutinePhase phase) const;

    float RegisterWaitForRoutine(RoutineHandle handle);
    float RegisterCondition(std::function<bool()> condition, bool resumeWhen);
    float RegisterEndOfFrame();

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    enum class WaitKind : std::uint8_t { None, Time, Routine, Condition, Custom, EndOfFrame };
    enum Link { kBoundLink = 0, kOwnerLink = 1 };

    struct Slot {
        Routine::Handle top; // the innermost running routine; its parents chain up to the root
        std::uint32_t generation = 1;
        std::uint32_t item = kNone; // position in the phase's list
        RoutinePhase phase = RoutinePhase::Update;
        bool live = false;      // running: started, not ended, not killed
        bool executing = false; // a step of it is on the stack
        bool hasBound = false;
        WaitKind wait = WaitKind::None;
        WaitKind pending = WaitKind::None; // registered by a Wait* call in the running step
        bool resumeWhen = true;
        bool pendingResumeWhen = true;
        double lastTick = -1;
        RoutineHandle target, pendingTarget;
        std::function<bool()> condition, pendingCondition;
        std::shared_ptr<CustomWaitInstruction> custom;
        Ref<SceneObject> bound;
        const Object* linkKey[2] = {nullptr, nullptr};
        std::uint32_t prev[2] = {kNone, kNone};
        std::uint32_t next[2] = {kNone, kNone};
        std::uint32_t nextFree = kNone;
        std::uint32_t endOfFrameTicket = 0;
    };
    struct EndOfFrameWaiter {
        std::uint32_t slot;
        std::uint32_t ticket;
    };
    struct Item {
        float resumeAt;
        std::uint32_t slot;
        std::uint32_t generation;
    };

    void RunPhase(RoutinePhase phase);
    void Visit(RoutinePhase phase, std::size_t index, double tick);
    void RunEndOfFrameWaiters();
    void Step(std::uint32_t index);
    void ApplyWait(std::uint32_t index, Routine::promise_type& promise);
    void KillSlot(std::uint32_t index);
    void FreeSlot(std::uint32_t index);
    bool BoundObjectGone(const Slot& slot) const;
    void LogFault(std::uint32_t index, std::exception_ptr error);
    double Tick(RoutinePhase phase) const;
    Item& ItemOf(const Slot& slot) { return _items[int(slot.phase)][slot.item]; }
    void Compact(RoutinePhase phase);

    std::uint32_t AllocateSlot();
    void LinkTo(std::uint32_t index, Link link, const Object* key);
    void Unlink(std::uint32_t index, Link link);
    int KillList(const Object* key, Link link);

    Engine& _engine;
    std::vector<Slot> _slots;
    std::uint32_t _freeHead = kNone;
    std::array<std::vector<Item>, kRoutinePhaseCount> _items;
    std::array<std::size_t, kRoutinePhaseCount> _deadItems{};
    std::array<bool, kRoutinePhaseCount> _iterating{};
    std::vector<EndOfFrameWaiter> _endOfFrameWaiters, _endOfFrameRunning;
    std::uint32_t _endOfFrameTickets = 0;
    std::array<std::unordered_map<const Object*, std::uint32_t>, 2> _heads;
    std::uint32_t _current = kNone;
    int _running = 0;
    std::vector<Engine::SystemId> _systems;
    EventToken _deactivatedToken = 0, _destroyingToken = 0;
};

} // namespace engine

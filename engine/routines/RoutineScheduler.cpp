/*
 * Steps coroutines through the frame: engine systems call RunPhase, which scans that phase's
 * items, and Visit polls each due routine's wait before Step resumes it. A step ends in ApplyWait,
 * which records the new wait and the time from which the scan should look at the slot again.
 * Ending is split in two: KillSlot marks a routine as ended and unlinks it, and FreeSlot destroys
 * its frames, delayed while its own code is on the stack. User code run from here may start or
 * kill routines and so grow the slot table, so slots are looked up again by index after such
 * calls.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Resume times that bypass the clock: the scan skips an item while resumeAt > now, so positive
// infinity is never due and negative infinity is due on each pass.
constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kAlways = -std::numeric_limits<float>::infinity();

RoutineScheduler* g_scheduler = nullptr;

} // namespace

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine) {
    g_scheduler = this;
    _systems.push_back(
        engine.AddSystem(FramePhase::FixedUpdate, 0, [this] { RunPhase(RoutinePhase::FixedUpdate); }));
    _systems.push_back(engine.AddSystem(FramePhase::Update, 0, [this] { RunPhase(RoutinePhase::Update); }));
    // Order 1 places the realtime routines after the Update routines, which share the same frame
    // phase at order 0.
    _systems.push_back(
        engine.AddSystem(FramePhase::Update, 1, [this] { RunPhase(RoutinePhase::RealtimeUpdate); }));
    _systems.push_back(
        engine.AddSystem(FramePhase::LateUpdate, 0, [this] { RunPhase(RoutinePhase::LateUpdate); }));
    // The waiters run after the phase's own routines, so a routine of this phase that yields an
    // end-of-frame wait is resumed a second time in the same frame.
    _systems.push_back(engine.AddSystem(FramePhase::EndOfFrame, 0, [this] {
        RunPhase(RoutinePhase::EndOfFrame);
        RunEndOfFrameWaiters();
    }));
    // Deactivation ends only the routines bound to the object; those linked to it as owner are
    // left until it is destroyed.
    _deactivatedToken =
        engine.ObjectDeactivated().Subscribe([this](SceneObject* object) { KillList(object, kBoundLink); });
    // Unlinking the last routine leaves an empty list head in the map, so the entries are erased
    // here; otherwise the maps would keep keys of destroyed objects.
    _destroyingToken = engine.ObjectDestroying().Subscribe([this](Object* object) {
        KillLinked(object);
        _heads[kBoundLink].erase(object);
        _heads[kOwnerLink].erase(object);
    });
}

RoutineScheduler::~RoutineScheduler() {
    // Ending a routine may start another from a destructor in its frame.
    while (KillAll() > 0) {
    }
    for (Engine::SystemId id : _systems)
        _engine.RemoveSystem(id);
    _engine.ObjectDeactivated().Unsubscribe(_deactivatedToken);
    _engine.ObjectDestroying().Unsubscribe(_destroyingToken);
    if (g_scheduler == this) g_scheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Instance() {
    if (g_scheduler) return *g_scheduler;
    return Engine::Current().Module<RoutineScheduler>();
}

RoutineScheduler* RoutineScheduler::Find() noexcept {
    return g_scheduler;
}

// ---- Starting and ending --------------------------------------------------------------------

RoutineHandle RoutineScheduler::Run(Routine routine, RoutinePhase phase, SceneObject* bound,
                                    Behaviour* owner) {
    // On either early return the routine parameter still owns the frame, and its destructor frees
    // it without a step having run.
    if (!routine) return {};
    if (bound && (!IsAlive(bound) || !bound->ActiveInHierarchy())) return {};
    // The slot reference is confined to the inner block because Step runs user code that may grow
    // _slots and move every slot.
    std::uint32_t index = AllocateSlot();
    {
        Slot& slot = _slots[index];
        slot.top = routine.Release();
        slot.phase = phase;
        slot.live = true;
        slot.wait = WaitKind::Time;
        slot.pending = WaitKind::None;
        slot.lastTick = Tick(phase);
        slot.hasBound = bound != nullptr;
        slot.bound = bound;
        auto& items = _items[int(phase)];
        slot.item = std::uint32_t(items.size());
        // The item starts as never due; ApplyWait gives it a real resume time once the first step
        // has yielded.
        items.push_back({kForever, index, slot.generation});
    }
    if (bound) LinkTo(index, kBoundLink, bound);
    if (owner) LinkTo(index, kOwnerLink, owner);
    ++_running;
    // The handle is built before the first step, which runs right here inside Run. If the routine
    // ends in that step the slot's generation moves on, and the caller gets a handle that reads as
    // not running.
    RoutineHandle handle(index, _slots[index].generation, phase);
    Step(index);
    return handle;
}

// Takes the most recently freed slot first and grows the table only when none is free. A reused
// slot keeps the generation FreeSlot gave it, which tells its new handles from old ones.
std::uint32_t RoutineScheduler::AllocateSlot() {
    if (_freeHead != kNone) {
        std::uint32_t index = _freeHead;
        _freeHead = _slots[index].nextFree;
        _slots[index].nextFree = kNone;
        return index;
    }
    _slots.emplace_back();
    return std::uint32_t(_slots.size() - 1);
}

void RoutineScheduler::Kill(RoutineHandle handle) {
    if (IsRunning(handle)) KillSlot(handle._index);
}

// Clearing live first makes a repeated kill a no-op and makes handles read as not running at once,
// even if the frames are freed later. The item stays in its list, set to never due and counted as
// dead, because removing it here would shift positions under a running scan.
void RoutineScheduler::KillSlot(std::uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.live) return;
    slot.live = false;
    --_running;
    Unlink(index, kBoundLink);
    Unlink(index, kOwnerLink);
    if (slot.item != kNone) {
        ItemOf(slot).resumeAt = kForever;
        ++_deadItems[int(slot.phase)];
    }
    // A routine killed during its own step is freed when the step has returned.
    if (!slot.executing) FreeSlot(index);
}

void RoutineScheduler::FreeSlot(std::uint32_t index) {
    Slot& slot = _slots[index];
    Routine::Handle top = slot.top;
    // What the frames and waits own goes last, once the slot is consistent: their destructors may
    // start or kill routines.
    std::function<bool()> condition = std::move(slot.condition);
    std::function<bool()> pendingCondition = std::move(slot.pendingCondition);
    std::shared_ptr<CustomWaitInstruction> custom = std::move(slot.custom);
    Ref<SceneObject> bound = std::move(slot.bound);
    slot.top = {};
    slot.condition = nullptr;
    slot.pendingCondition = nullptr;
    slot.custom.reset();
    slot.bound.Reset();
    slot.hasBound = false;
    slot.item = kNone;
    slot.wait = slot.pending = WaitKind::None;
    slot.target = slot.pendingTarget = {};
    // The new generation invalidates all earlier handles and items of this slot. Zero is skipped
    // on wrap-around (4294967295 goes to 1) because it marks an empty handle.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.nextFree = _freeHead;
    _freeHead = index;
    // Frames are destroyed from the innermost routine out to the root, and the parent is read
    // first because it lives in the frame being destroyed. The slot is already on the free list,
    // so a destructor that starts a routine may reuse it; the slot must not be touched from here
    // on.
    while (top) {
        Routine::Handle parent = top.promise().parent;
        top.destroy();
        top = parent;
    }
}

// The size is read again on each turn since destructors may add slots. A routine started in an
// index already passed is missed, which is why the scheduler's destructor repeats the call until
// it returns 0.
int RoutineScheduler::KillAll() {
    int killed = 0;
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].live) {
            KillSlot(i);
            ++killed;
        }
    return killed;
}

int RoutineScheduler::KillLinked(const Object* object) {
    return KillList(object, kBoundLink) + KillList(object, kOwnerLink);
}

int RoutineScheduler::KillOwned(const Behaviour* owner) {
    return KillList(owner, kOwnerLink);
}

void RoutineScheduler::KillOwned(const Behaviour* owner, RoutineHandle handle) {
    // A handle of another component's routine is ignored, so a component can end only what it
    // owns.
    if (IsRunning(handle) && _slots[handle._index].linkKey[kOwnerLink] == owner) KillSlot(handle._index);
}

// The generation test rejects a handle whose slot was freed or reused; the live test rejects a
// routine killed in its own step, whose slot still has the old generation.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const noexcept {
    return handle._generation != 0 && handle._index < _slots.size() &&
           _slots[handle._index].generation == handle._generation && _slots[handle._index].live;
}

RoutineHandle RoutineScheduler::Current() const noexcept {
    if (_current == kNone) return {};
    const Slot& slot = _slots[_current];
    return RoutineHandle(_current, slot.generation, slot.phase);
}

RoutinePhase RoutineScheduler::CurrentPhase() const noexcept {
    return _current == kNone ? RoutinePhase::Update : _slots[_current].phase;
}

// ---- Object lists ---------------------------------------------------------------------------

void RoutineScheduler::LinkTo(std::uint32_t index, Link link, const Object* key) {
    // Pushes the slot on the front of the key's doubly linked list, whose links are slot indices.
    // Linking A and then B gives head B, B.next = A and A.prev = B.
    auto [it, added] = _heads[link].try_emplace(key, kNone);
    Slot& slot = _slots[index];
    slot.linkKey[link] = key;
    slot.prev[link] = kNone;
    slot.next[link] = it->second;
    if (it->second != kNone) _slots[it->second].prev[link] = index;
    it->second = index;
}

void RoutineScheduler::Unlink(std::uint32_t index, Link link) {
    Slot& slot = _slots[index];
    if (!slot.linkKey[link]) return;
    // A slot with no predecessor is the head, so the map entry moves on to its successor, or to
    // kNone when the list becomes empty.
    if (slot.prev[link] != kNone)
        _slots[slot.prev[link]].next[link] = slot.next[link];
    else if (auto it = _heads[link].find(slot.linkKey[link]); it != _heads[link].end())
        it->second = slot.next[link];
    if (slot.next[link] != kNone) _slots[slot.next[link]].prev[link] = slot.prev[link];
    slot.linkKey[link] = nullptr;
    slot.prev[link] = slot.next[link] = kNone;
}

int RoutineScheduler::KillList(const Object* key, Link link) {
    int killed = 0;
    auto& heads = _heads[link];
    // The head is looked up again on each turn because a kill may run destructors that change this
    // list or the map. The loop advances because KillSlot unlinks the head.
    for (;;) {
        auto it = heads.find(key);
        if (it == heads.end() || it->second == kNone) return killed;
        KillSlot(it->second);
        ++killed;
    }
}

// ---- Clocks and waits -----------------------------------------------------------------------

float RoutineScheduler::Clock(RoutinePhase phase) const {
    switch (phase) {
    case RoutinePhase::FixedUpdate:
        return Time::FixedTime();
    case RoutinePhase::RealtimeUpdate:
        return float(Time::RealtimeSinceStartup());
    default:
        return Time::GameTime();
    }
}

double RoutineScheduler::Tick(RoutinePhase phase) const {
    // Fixed steps are told apart by their time; every other phase runs once per frame.
    return phase == RoutinePhase::FixedUpdate ? double(Time::FixedTime()) : double(Time::FrameCount());
}

// Returns NaN as a marker: the caller must yield it so that ApplyWait turns the pending
// registration into the routine's wait. Outside a step, or when the target has already ended, the
// result is a plain one-frame wait. A second registration in the same step replaces the first.
float RoutineScheduler::RegisterWaitForRoutine(RoutineHandle handle) {
    if (_current == kNone || !IsRunning(handle)) return kAlways;
    Slot& slot = _slots[_current];
    slot.pending = WaitKind::Routine;
    slot.pendingTarget = handle;
    return std::numeric_limits<float>::quiet_NaN();
}

float RoutineScheduler::RegisterCondition(std::function<bool()> condition, bool resumeWhen) {
    if (_current == kNone) return kAlways;
    Slot& slot = _slots[_current];
    slot.pending = WaitKind::Condition;
    slot.pendingCondition = std::move(condition);
    slot.pendingResumeWhen = resumeWhen;
    return std::numeric_limits<float>::quiet_NaN();
}

float RoutineScheduler::RegisterEndOfFrame() {
    if (_current == kNone) return kAlways;
    _slots[_current].pending = WaitKind::EndOfFrame;
    return std::numeric_limits<float>::quiet_NaN();
}

// ---- Stepping -------------------------------------------------------------------------------

void RoutineScheduler::RunPhase(RoutinePhase phase) {
    const int p = int(phase);
    const double tick = Tick(phase);
    // The clock and the item count are taken once, so the whole pass uses one time, and routines
    // started during it are not visited until a later pass.
    const float now = Clock(phase);
    auto& items = _items[p];
    _iterating[p] = true;
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i].resumeAt > now) continue;
        Visit(phase, i, tick);
    }
    _iterating[p] = false;
    // Ended routines leave holes that the scan skips with its one comparison; closing them costs
    // a pass over the list, so it waits until they are a quarter of it: ending is O(1) amortised.
    if (_deadItems[p] > 0 && _deadItems[p] * 4 >= items.size()) Compact(phase);
}

void RoutineScheduler::Visit(RoutinePhase phase, std::size_t i, double tick) {
    // Copied, because stepping may start routines that make the item list reallocate.
    const Item item = _items[int(phase)][i];
    Slot& slot = _slots[item.slot];
    // Stale items of a reused slot fail the generation test. The tick test limits the scan to one
    // step per frame or fixed step: a routine started in frame 10 before its phase ran has
    // lastTick 10 and is first visited in frame 11.
    if (slot.generation != item.generation || !slot.live || slot.executing || slot.lastTick == tick) return;
    if (BoundObjectGone(slot)) {
        KillSlot(item.slot);
        return;
    }
    switch (slot.wait) {
    case WaitKind::Routine:
        // A target that ends earlier in this pass lets the waiter resume in the same pass; one
        // that ends later in it is noticed on the next pass.
        if (IsRunning(slot.target)) return;
        break;
    case WaitKind::Condition: {
        // The condition runs out of the slot table, which it may grow by starting routines; and
        // the routine stays in place until it has returned, even if the condition kills it.
        std::function<bool()> condition = std::move(slot.condition);
        slot.executing = true;
        bool result = false;
        std::exception_ptr error;
        try {
            result = condition();
        } catch (...) {
            error = std::current_exception();
        }
        // The table may have grown during the call, so the old slot reference can no longer be
        // used. The condition is put back because it may be polled again next time.
        Slot& after = _slots[item.slot];
        after.executing = false;
        after.condition = std::move(condition);
        if (error) {
            LogFault(item.slot, error);
            KillSlot(item.slot);
            return;
        }
        // KillSlot left the freeing to this function because executing was set while the condition
        // ran.
        if (!after.live) {
            FreeSlot(item.slot);
            return;
        }
        // With resumeWhen true the routine waits until the condition holds; with false it waits
        // while it holds, so a result of true returns here.
        if (result != after.resumeWhen) return;
        break;
    }
    case WaitKind::Custom: {
        // The local copy keeps the wait object alive through its own MoveNext, whatever happens to
        // the slot table meanwhile.
        std::shared_ptr<CustomWaitInstruction> custom = slot.custom;
        slot.executing = true;
        bool keepWaiting = true;
        std::exception_ptr error;
        try {
            keepWaiting = custom->MoveNext();
        } catch (...) {
            error = std::current_exception();
        }
        Slot& after = _slots[item.slot];
        after.executing = false;
        if (error) {
            LogFault(item.slot, error);
            KillSlot(item.slot);
            return;
        }
        if (!after.live) {
            FreeSlot(item.slot);
            return;
        }
        if (keepWaiting) return;
        break;
    }
    // End-of-frame waits are resumed from their own list by RunEndOfFrameWaiters, not by this
    // scan.
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return;
    case WaitKind::Time:
        break;
    }
    Step(item.slot);
}

void RoutineScheduler::RunEndOfFrameWaiters() {
    // After the swap, waits registered by the resumed routines go to the other list and are held
    // for the next frame, so the loop's list does not change under it.
    _endOfFrameRunning.swap(_endOfFrameWaiters);
    for (const EndOfFrameWaiter& waiter : _endOfFrameRunning) {
        const std::uint32_t index = waiter.slot;
        Slot& slot = _slots[index];
        // The ticket ties an entry to one particular wait. If the routine was killed and its slot
        // now holds another end-of-frame wait, the tickets differ and the old entry is skipped.
        if (!slot.live || slot.wait != WaitKind::EndOfFrame || slot.endOfFrameTicket != waiter.ticket ||
            slot.executing)
            continue;
        if (BoundObjectGone(slot)) {
            KillSlot(index);
            continue;
        }
        Step(index);
    }
    _endOfFrameRunning.clear();
}

bool RoutineScheduler::BoundObjectGone(const Slot& slot) const {
    // hasBound tells a routine that was never bound from one whose object is gone; a null
    // reference alone would not.
    if (!slot.hasBound) return false;
    SceneObject* object = slot.bound.Get();
    return !object || !object->ActiveInHierarchy();
}

void RoutineScheduler::Step(std::uint32_t index) {
    // Steps nest when a routine starts another one, so the outer routine is remembered and made
    // current again afterwards.
    const std::uint32_t previous = _current;
    _current = index;
    _slots[index].executing = true;
    _slots[index].lastTick = Tick(_slots[index].phase);
    _slots[index].custom.reset();
    _slots[index].condition = nullptr;
    bool finished = false;
    Routine::Handle top = _slots[index].top;
    // One step may resume several frames. If A yields B, B becomes the top with A as its parent
    // and runs at once; when B ends, it is destroyed and A resumes. The loop stops at the first
    // real wait, at the end of the root, on an exception or on a kill.
    for (;;) {
        top.resume();
        auto& promise = top.promise();
        if (!_slots[index].live) break;
        if (promise.error) {
            // An exception in a nested routine ends the whole chain and is not passed to its
            // parent. Clearing executing lets KillSlot free the frames right away, and the fault
            // is logged first because KillSlot clears the links that LogFault reads.
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            _slots[index].executing = false;
            _current = previous;
            LogFault(index, error);
            KillSlot(index);
            return;
        }
        if (top.done()) {
            Routine::Handle parent = promise.parent;
            if (!parent) {
                finished = true;
                break;
            }
            // A nested routine has ended: its parent goes on in this same step.
            top.destroy();
            top = parent;
            _slots[index].top = top;
            continue;
        }
        if (promise.nested) {
            Routine::Handle child = std::exchange(promise.nested, {});
            child.promise().parent = top;
            top = child;
            _slots[index].top = top;
            continue;
        }
        ApplyWait(index, promise);
        break;
    }
    _current = previous;
    // With executing cleared, KillSlot also frees a finished routine; one killed during the step
    // is already marked as ended and only needs freeing.
    Slot& slot = _slots[index];
    slot.executing = false;
    if (finished) {
        KillSlot(index);
    } else if (!slot.live) {
        FreeSlot(index);
    }
}

void RoutineScheduler::ApplyWait(std::uint32_t index, Routine::promise_type& promise) {
    Slot& slot = _slots[index];
    float resumeAt;
    // A wait object comes first, then a registered wait if NaN was yielded, then a time. Moving
    // custom out leaves the promise's pointer null, so a later time yield is not mistaken for a
    // custom wait.
    if (promise.custom) {
        slot.wait = WaitKind::Custom;
        slot.custom = std::move(promise.custom);
        resumeAt = kAlways;
    } else if (std::isnan(promise.wait) && slot.pending != WaitKind::None) {
        slot.wait = slot.pending;
        slot.target = slot.pendingTarget;
        slot.condition = std::move(slot.pendingCondition);
        slot.resumeWhen = slot.pendingResumeWhen;
        // Routine and condition waits are due on each pass so that Visit can poll them; an
        // end-of-frame wait is kept out of the scan.
        resumeAt = slot.wait == WaitKind::EndOfFrame ? kForever : kAlways;
        if (slot.wait == WaitKind::EndOfFrame) {
            slot.endOfFrameTicket = ++_endOfFrameTickets;
            _endOfFrameWaiters.push_back({index, slot.endOfFrameTicket});
        }
    } else {
        slot.wait = WaitKind::Time;
        // NaN with nothing registered becomes a one-frame wait.
        resumeAt = std::isnan(promise.wait) ? kAlways : promise.wait;
    }
    // Cleared on every path, so a registration whose value was not yielded cannot leak into a
    // later step.
    slot.pending = WaitKind::None;
    slot.pendingCondition = nullptr;
    slot.pendingTarget = {};
    ItemOf(slot).resumeAt = resumeAt;
}

void RoutineScheduler::LogFault(std::uint32_t index, std::exception_ptr error) {
    const Slot& slot = _slots[index];
    // The bound object is preferred as the log context, then the owning component; a destroyed one
    // is not passed on.
    const Object* context = slot.bound.Get();
    if (!context) context = slot.linkKey[kOwnerLink];
    if (context && context->IsDestroyed()) context = nullptr;
    Debug::LogException(error, context);
}

// Moves the live items together in place, keeping their order, and stores each new position in its
// slot, which ItemOf depends on. If the second of four items is dead, those at 0, 2 and 3 end up
// at 0, 1 and 2.
void RoutineScheduler::Compact(RoutinePhase phase) {
    const int p = int(phase);
    if (_iterating[p]) return;
    auto& items = _items[p];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item item = items[i];
        Slot& slot = _slots[item.slot];
        if (slot.generation != item.generation || !slot.live) continue;
        slot.item = std::uint32_t(kept);
        items[kept++] = item;
    }
    items.resize(kept);
    _deadItems[p] = 0;
}

} // namespace engine

/*
 * Builds wait objects that a routine polls until a condition settles or game time runs out.
 * TimedWait checks the clock first and leaves the condition to its subclass, which asks a
 * predicate or reads a flag. For a wait on another routine, that flag is set by a small watcher
 * routine, which holds only a weak reference to the wait it reports to.
 */
#include "orvane/Extenders/ComponentWaitExtender.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"

namespace orvane {

namespace {

class TimedWait : public ComponentWaitExtender::Wait {
public:
    explicit TimedWait(float timeOut) : _startTime(engine::Time::GameTime()), _timeOut(timeOut) {}
    bool HasTimedOut() const override { return _hasTimedOut; }
    bool KeepWaiting() override {
        // With a start at 10 and a time-out of 2, the wait ends once game time reaches 12. A
        // time-out of 0 or less ends it at the first request, and so does a NaN, because the
        // comparison is negated.
        if (!(_timeOut > engine::Time::GameTime() - _startTime)) {
            _hasTimedOut = true;
            return false;
        }
        return KeepWaitingWithin();
    }

protected:
    virtual bool KeepWaitingWithin() = 0;

private:
    float _startTime;
    float _timeOut;
    // Stays false when the condition ended the wait, so callers can tell the two outcomes apart.
    bool _hasTimedOut = false;
};

class WaitUntilInternal final : public TimedWait {
public:
    WaitUntilInternal(std::function<bool()> predicate, float timeOut)
        : TimedWait(timeOut), _predicate(std::move(predicate)) {}

private:
    bool KeepWaitingWithin() override { return !_predicate(); }
    std::function<bool()> _predicate;
};

class WaitWhileInternal final : public TimedWait {
public:
    WaitWhileInternal(std::function<bool()> predicate, float timeOut)
        : TimedWait(timeOut), _predicate(std::move(predicate)) {}

private:
    bool KeepWaitingWithin() override { return _predicate(); }
    std::function<bool()> _predicate;
};

class WaitEndInternal final : public TimedWait {
public:
    explicit WaitEndInternal(float timeOut) : TimedWait(timeOut) {}
    void MarkEnded() { _routineEnded = true; }

private:
    bool KeepWaitingWithin() override { return !_routineEnded; }
    bool _routineEnded = false;
};

// Both parameters are taken by value because the coroutine needs them after WaitEnd has returned.
// The weak pointer lets the wait be freed while the routine still runs; lock() then gives null and
// nothing is marked.
engine::Routine Watch(engine::RoutineHandle routine, std::weak_ptr<WaitEndInternal> wait) {
    co_yield engine::Routines::WaitUntilDone(routine);
    if (auto alive = wait.lock()) alive->MarkEnded();
}

} // namespace

std::shared_ptr<ComponentWaitExtender::Wait>
ComponentWaitExtender::WaitUntil(const engine::Component* component, std::function<bool()> predicate,
                                 float timeout) {
    (void)component;
    return std::make_shared<WaitUntilInternal>(std::move(predicate), timeout);
}

std::shared_ptr<ComponentWaitExtender::Wait>
ComponentWaitExtender::WaitWhile(const engine::Component* component, std::function<bool()> predicate,
                                 float timeout) {
    (void)component;
    return std::make_shared<WaitWhileInternal>(std::move(predicate), timeout);
}

std::shared_ptr<ComponentWaitExtender::Wait>
ComponentWaitExtender::WaitEnd(engine::Behaviour* component, engine::RoutineHandle routine, float timeout) {
    auto wait = std::make_shared<WaitEndInternal>(timeout);
    component->StartRoutine(Watch(routine, wait));
    return wait;
}

} // namespace orvane

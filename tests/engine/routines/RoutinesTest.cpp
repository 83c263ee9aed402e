/*
 * Checks the timing contract of routines: when a step runs, in which phase, how long a yielded
 * wait lasts and what ends a routine early. Small coroutines are started through Routines::Run,
 * which carries out their first step, and Step then advances the frame loop. The tests compare
 * step counts, frame numbers or the order of names with what the phases should give. Names are
 * collected through g_trace, which the fixture points at its own vector before the test body and
 * resets after the base teardown.
 */
#include "engine/routines/Routines.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace routines_test {

using namespace engine;

// Coroutines and component hooks have no access to the fixture, so they reach its trace through
// this pointer. They use it unchecked, so they may run only while a test has it set.
std::vector<std::string>* g_trace = nullptr;

class Tracer : public Behaviour {
    ENGINE_OBJECT(Tracer, Behaviour)
public:
    void Update() override { g_trace->push_back("Update hook"); }
    void LateUpdate() override { g_trace->push_back("LateUpdate hook"); }
};
ENGINE_REGISTER_TYPE(Tracer)

class RoutinesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_trace = &trace;
    }
    void TearDown() override {
        // The base teardown goes first, so that a hook or routine it might still run finds a valid
        // trace.
        EngineTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};

// Never ends by itself. The count is one for the step inside Run plus one for each resumption, and
// the reference must stay valid as long as the routine can be resumed.
Routine Counter(int& steps, float wait) {
    for (;;) {
        ++steps;
        co_yield wait;
    }
}

// The name is taken by value because the coroutine outlives the call's temporary string. The first
// of the entries is pushed inside Run, and a yield follows the last one too, so the routine ends
// one resumption after its last entry.
Routine Trace(std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        g_trace->push_back(name);
        co_yield Routines::NextFrame();
    }
}

TEST_F(RoutinesTest, FirstStepRunsInsideRunAndLaterStepsOncePerFrame) {
    int steps = 0;
    RoutineHandle handle = Routines::Run(Counter(steps, Routines::NextFrame()));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle.IsRunning());
    Step(3);
    // One step inside Run and one in each of the three frames.
    EXPECT_EQ(steps, 4);
    handle.Kill();
    EXPECT_FALSE(handle.IsRunning());
    // Frames after the kill must leave the count at 4.
    Step(2);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutinesTest, AnyWaitNotInTheFutureResumesOnTheNextFrame) {
    // Zero and negative waits must neither resume inside the yielding step nor take longer than a
    // frame.
    for (float wait : {Routines::NextFrame(), 0.f, -5.f}) {
        int steps = 0;
        Routines::Run(Counter(steps, wait));
        Step();
        EXPECT_EQ(steps, 2) << wait;
        // The counter is endless and refers to this pass's local, so it must end before the local
        // goes out of scope and the next pass steps the engine.
        Routines::KillAll();
    }
}

Routine WaitThenMark(float seconds, bool& done) {
    co_yield Routines::WaitForSeconds(seconds);
    done = true;
}

TEST_F(RoutinesTest, SecondsWaitOnThePhaseClock) {
    bool done = false;
    Routines::Run(WaitThenMark(0.5f, done));
    // Four frames of 0.1 s reach 0.4 of the 0.5 s, and the fifth completes the wait.
    Step(4, 0.1f);
    EXPECT_FALSE(done);
    Step(1, 0.1f);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, TimeScaleZeroStopsGameTimeRoutinesButNotRealTimeOnes) {
    bool game = false, real = false;
    Time::SetTimeScale(0);
    Routines::Run(WaitThenMark(1.f, game));
    // Without a phase argument a routine waits on scaled time; this one waits on real time.
    Routines::Run(WaitThenMark(1.f, real), RoutinePhase::RealtimeUpdate);
    // This gives 1.1 s of real time, past the 1 s wait, while the scaled clock stands still.
    Step(11, 0.1f);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(2);
    // At double speed five frames of 0.1 s add 1 s of game time, just what the first routine still
    // needs.
    Step(5, 0.1f);
    EXPECT_TRUE(game);
}

TEST_F(RoutinesTest, PhasesRunInFrameOrder) {
    SceneObject::Create("Tracer")->AddComponent<Tracer>();
    Step(); // the tracer starts
    // The start order is deliberately unlike the phase order, so the expected list can come only
    // from the frame's own sequence. Of the two entries each routine has, Run uses up one and the
    // measured frame the other.
    Routines::Run(Trace("EndOfFrame", 2), RoutinePhase::EndOfFrame);
    Routines::Run(Trace("Late", 2), RoutinePhase::LateUpdate);
    Routines::Run(Trace("Realtime", 2), RoutinePhase::RealtimeUpdate);
    Routines::Run(Trace("Update", 2), RoutinePhase::Update);
    Routines::Run(Trace("Fixed", 2), RoutinePhase::FixedUpdate);
    // Drops the names pushed inside Run and the hook entries of the earlier frame.
    trace.clear();
    Step(1, 0.02f);
    // Routines of Update and LateUpdate come after the component hooks of the same name, and the
    // real-time ones run between the two.
    EXPECT_EQ(trace, (std::vector<std::string>{"Fixed", "Update hook", "Update", "Realtime",
                                               "LateUpdate hook", "Late", "EndOfFrame"}));
}

TEST_F(RoutinesTest, RoutinesOfAPhaseRunInStartOrder) {
    Routines::Run(Trace("a", 2));
    Routines::Run(Trace("b", 2));
    Routines::Run(Trace("c", 2));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

// Reads the phase once in the step that Run makes and once after a resumption by the frame loop.
Routine ReportPhase(std::vector<RoutinePhase>& seen) {
    seen.push_back(Routines::CurrentPhase());
    co_yield Routines::NextFrame();
    seen.push_back(Routines::CurrentPhase());
}

TEST_F(RoutinesTest, TheRunningRoutinesPhaseIsReadable) {
    std::vector<RoutinePhase> seen;
    Routines::Run(ReportPhase(seen), RoutinePhase::LateUpdate);
    Step();
    // The first entry was recorded inside Run, before any frame, and still names the routine's own
    // phase.
    EXPECT_EQ(seen, (std::vector<RoutinePhase>{RoutinePhase::LateUpdate, RoutinePhase::LateUpdate}));
    // Outside a routine the phase reads as Update and there is no current handle.
    EXPECT_EQ(Routines::CurrentPhase(), RoutinePhase::Update);
    EXPECT_FALSE(Routines::Current().IsValid());
}

// ---- Binding ------------------------------------------------------------------------------

TEST_F(RoutinesTest, BoundRoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    enum class End { DeactivateSelf, DeactivateParent, Destroy, DestroyImmediate };
    // Two cases act on the child itself and two on its parent or at the frame's end, so the
    // binding must also follow the hierarchy.
    for (End end : {End::DeactivateSelf, End::DeactivateParent, End::Destroy, End::DestroyImmediate}) {
        Ref<SceneObject> parent = SceneObject::Create("Parent");
        auto* child = SceneObject::Create("Child", parent->transform());
        int steps = 0;
        RoutineHandle handle = Routines::Run(Counter(steps, Routines::NextFrame()), child);
        switch (end) {
        case End::DeactivateSelf:
            child->SetActive(false);
            break;
        case End::DeactivateParent:
            parent->SetActive(false);
            break;
        case End::Destroy:
            Object::Destroy(child);
            break;
        case End::DestroyImmediate:
            // The parent is destroyed, not the bound child, which has to go with it.
            Object::DestroyImmediate(parent.Get());
            break;
        }
        // The counter stands at 1 from Run. Only the deferred destruction lets the first of these
        // frames add a step.
        Step(3);
        EXPECT_FALSE(handle.IsRunning()) << int(end);
        // A deferred destruction leaves the object alive, and the routine running, to the frame's end.
        EXPECT_EQ(steps, end == End::Destroy ? 2 : 1) << int(end);
        // In the DestroyImmediate case the parent is already gone and the reference tests false,
        // so nothing is destroyed twice.
        if (parent) Object::DestroyImmediate(parent.Get());
    }
}

TEST_F(RoutinesTest, ARoutineBoundToAMissingOrInactiveObjectDoesNotStart) {
    auto* object = SceneObject::Create("Inactive");
    object->SetActive(false);
    int steps = 0;
    EXPECT_FALSE(Routines::Run(Counter(steps, 0), object).IsRunning());
    Object::DestroyImmediate(object); // its memory lasts until the end of the frame
    EXPECT_FALSE(Routines::Run(Counter(steps, 0), object).IsRunning());
    // Both coroutines were created as arguments, yet neither body ran: a routine does nothing
    // until Run accepts it.
    EXPECT_EQ(steps, 0);
}

Routine DeactivateOwnObject(SceneObject* object, int& after) {
    object->SetActive(false);
    ++after; // the step runs on to its wait; the frame is freed right after
    co_yield Routines::NextFrame();
    ++after;
}

TEST_F(RoutinesTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto* object = SceneObject::Create("Self");
    int after = 0;
    RoutineHandle handle = Routines::Run(DeactivateOwnObject(object, after), object);
    EXPECT_FALSE(handle.IsRunning());
    // Activating the object again must not revive the routine, so the second increment is never
    // reached.
    object->SetActive(true);
    Step(2);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutinesTest, KillAllOfAnObjectEndsOnlyItsRoutines) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    int steps = 0;
    RoutineHandle onA1 = Routines::Run(Counter(steps, 0), a);
    // This one lies in another phase, so the count of 2 below shows that KillAll searches across
    // phases.
    RoutineHandle onA2 = Routines::Run(Counter(steps, 0), RoutinePhase::LateUpdate, a);
    RoutineHandle onB = Routines::Run(Counter(steps, 0), b);
    EXPECT_EQ(Routines::KillAll(a), 2);
    EXPECT_FALSE(onA1.IsRunning());
    EXPECT_FALSE(onA2.IsRunning());
    EXPECT_TRUE(onB.IsRunning());
}

// ---- Kill safety --------------------------------------------------------------------------

struct Probe {
    // Placed as a local in a coroutine, it counts how often the coroutine's frame is destroyed.
    // The counter must outlive that frame.
    explicit Probe(int& destroyed) : destroyed(destroyed) {}
    ~Probe() { ++destroyed; }
    int& destroyed;
};

// The kill takes effect at the next wait, not at the call, so the first increment still happens
// and the second does not.
Routine KillSelf(int& destroyed, int& after) {
    Probe probe(destroyed);
    Routines::Kill(Routines::Current());
    ++after;
    co_yield Routines::NextFrame();
    ++after;
}

TEST_F(RoutinesTest, KillingItselfEndsTheRoutineAtItsWait) {
    int destroyed = 0, after = 0;
    RoutineHandle handle = Routines::Run(KillSelf(destroyed, after));
    EXPECT_FALSE(handle.IsRunning());
    // The frame is already freed when Run returns, and exactly once.
    EXPECT_EQ(destroyed, 1);
    Step(2);
    EXPECT_EQ(after, 1);
}

// The handle is read through the pointer in the first step, so it must be filled in before this
// routine is run if there is something to wait for.
Routine WaitFor(RoutineHandle* other, int& destroyed, bool& resumed) {
    Probe probe(destroyed);
    co_yield Routines::WaitUntilDone(*other);
    resumed = true;
}

// The victim is started after this routine, so its handle can be read only after the first wait.
// The second wait keeps this routine running past the kill, so that its own end comes when the
// waiter is already gone.
Routine KillAfterAFrame(RoutineHandle* victim) {
    co_yield Routines::NextFrame();
    victim->Kill();
    co_yield Routines::NextFrame();
}

TEST_F(RoutinesTest, ARoutineWaitedForCanKillItsWaiter) {
    int destroyed = 0;
    bool resumed = false;
    RoutineHandle waiter;
    RoutineHandle killer = Routines::Run(KillAfterAFrame(&waiter));
    waiter = Routines::Run(WaitFor(&killer, destroyed, resumed));
    // The first frame kills the waiter, the second ends the killer, and the third would show a
    // late resumption.
    Step(3);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1);
}

// Kills the handle from inside the destruction of the object the routine is bound to, so two ways
// of ending the same routine meet.
class KillsOnDestroy : public Behaviour {
    ENGINE_OBJECT(KillsOnDestroy, Behaviour)
public:
    RoutineHandle handle;

protected:
    void OnDestroy() override { handle.Kill(); }
};
ENGINE_REGISTER_TYPE(KillsOnDestroy)

TEST_F(RoutinesTest, KillingDuringTheObjectsDestructionIsSafe) {
    auto* object = SceneObject::Create("Doomed");
    auto* component = object->AddComponent<KillsOnDestroy>();
    int steps = 0;
    component->handle = Routines::Run(Counter(steps, 0), object);
    Object::DestroyImmediate(object);
    Step();
    // Only the step inside Run counts; the frame after the destruction adds none.
    EXPECT_EQ(steps, 1);
}

// ---- Waiting for routines, conditions and custom objects ----------------------------------

Routine Frames(int frames, int& ended) {
    // With a count of n the routine ends in the n-th frame after its start; with 0 it never
    // suspends and ends inside Run.
    for (int i = 0; i < frames; ++i)
        co_yield Routines::NextFrame();
    ++ended;
}

Routine AwaitOther(RoutineHandle other, int& resumedAtFrame) {
    co_yield Routines::WaitUntilDone(other);
    resumedAtFrame = Time::FrameCount();
}

// Takes a pointer because the other routine is started later. The extra frame gives the caller
// time to store its handle.
Routine AwaitAfterAFrame(const RoutineHandle* other, int& resumedAtFrame) {
    co_yield Routines::NextFrame();
    co_yield Routines::WaitUntilDone(*other);
    resumedAtFrame = Time::FrameCount();
}

TEST_F(RoutinesTest, WaitUntilDoneResumesInTheFirstPassThatFindsTheOtherRoutineEnded) {
    int ended = 0, resumedAt = -1;
    RoutineHandle other = Routines::Run(Frames(3, ended));
    // Started second, it comes after the other routine in each pass and sees its end in the same
    // frame.
    Routines::Run(AwaitOther(other, resumedAt));
    Step(2);
    EXPECT_EQ(resumedAt, -1);
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(resumedAt, 3); // later in the pass than the routine it waits for

    RoutineHandle later;
    ended = 0;
    resumedAt = -1;
    // Now the waiter is started first. It begins to wait in frame 4, is checked in frame 5 before
    // the other routine ends there, and so resumes in frame 6.
    Routines::Run(AwaitAfterAFrame(&later, resumedAt));
    later = Routines::Run(Frames(2, ended));
    Step(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(resumedAt, 6); // earlier in the pass: it finds the end one frame later
}

TEST_F(RoutinesTest, WaitUntilDoneOfAnEndedOrEmptyHandleIsTheNextFrameValue) {
    int ended = 0;
    RoutineHandle done = Routines::Run(Frames(0, ended));
    EXPECT_EQ(ended, 1);
    // A finished routine and a default handle both give the plain next-frame value, so callers
    // need not test a handle before waiting on it.
    EXPECT_EQ(Routines::WaitUntilDone(done), Routines::NextFrame());
    EXPECT_EQ(Routines::WaitUntilDone(RoutineHandle()), Routines::NextFrame());
}

Routine UntilFlag(const bool& flag, int& resumedAt) {
    // The lambda refers to the caller's variable, so a change made between frames is seen at the
    // next check.
    co_yield Routines::WaitUntilTrue([&flag] { return flag; });
    resumedAt = Time::FrameCount();
}

TEST_F(RoutinesTest, ConditionWaitsAreAskedEachFrameAndResumeInThatPass) {
    bool flag = true; // true already: still the next frame, never inside the yielding step
    int resumedAt = -1;
    Routines::Run(UntilFlag(flag, resumedAt));
    EXPECT_EQ(resumedAt, -1);
    Step();
    EXPECT_EQ(resumedAt, 1);
    flag = false;
    resumedAt = -1;
    Routines::Run(UntilFlag(flag, resumedAt));
    // Frames 2 to 4 ask and find the flag false; after the change, frame 5 resumes.
    Step(3);
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    Step();
    EXPECT_EQ(resumedAt, 5);
}

// Built with n, it answers true n - 1 times and false on the n-th poll: 3 goes to 2 and 1, which
// keep waiting, then to 0, which ends the wait.
class CountdownWait : public CustomWaitInstruction {
public:
    explicit CountdownWait(int polls) : left(polls) {}
    bool KeepWaiting() override {
        ++asked;
        return --left > 0;
    }
    int left;
    int asked = 0;
};

// The test keeps a share of the wait object so that it can read the number of polls afterwards.
Routine YieldCustom(std::shared_ptr<CountdownWait> wait, bool& done) {
    co_yield wait;
    done = true;
}

TEST_F(RoutinesTest, CustomWaitObjectsArePolledOncePerFrame) {
    auto wait = std::make_shared<CountdownWait>(3);
    bool done = false;
    Routines::Run(YieldCustom(wait, done));
    // Yielding the object does not poll it; the first question comes with the next frame.
    EXPECT_EQ(wait->asked, 0);
    Step(2);
    EXPECT_EQ(wait->asked, 2);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(wait->asked, 3);
}

Routine EndOfFrameThenUpdate() {
    g_trace->push_back("step 1");
    co_yield Routines::WaitForEndOfFrame();
    g_trace->push_back("end of frame");
    co_yield Routines::NextFrame();
    g_trace->push_back("next update");
}

TEST_F(RoutinesTest, EndOfFrameWaitResumesAfterTheEndOfFramePhaseThenGoesOnInItsOwnPhase) {
    // Its single entry is pushed inside Run and cleared below, so it adds nothing to the lists.
    Routines::Run(Trace("EndOfFrame phase", 1), RoutinePhase::EndOfFrame);
    Routines::Run(EndOfFrameThenUpdate());
    Routines::Run(Trace("Late", 3), RoutinePhase::LateUpdate);
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"Late", "end of frame"}));
    trace.clear();
    Step();
    // After the end-of-frame wait the routine is back in Update and therefore runs before the
    // LateUpdate entry again.
    EXPECT_EQ(trace, (std::vector<std::string>{"next update", "Late"}));
}

// ---- Nesting and faults -------------------------------------------------------------------

Routine Inner(std::vector<int>& log) {
    log.push_back(1);
    co_yield Routines::WaitForSeconds(0.2f);
    log.push_back(2);
}

// The inner routine starts within the outer step, and its wait becomes the wait of the whole
// routine, which is run under a single handle.
Routine Outer(std::vector<int>& log) {
    log.push_back(0);
    co_yield Inner(log);
    log.push_back(3); // in the same step as the inner routine's end
    co_yield Routines::NextFrame();
    log.push_back(4);
}

TEST_F(RoutinesTest, NestedRoutinesRunInPlaceAndPassTheirWaitsOn) {
    std::vector<int> log;
    RoutineHandle handle = Routines::Run(Outer(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    // The second frame of 0.1 s completes the inner 0.2 s, and the outer routine goes on without
    // losing a frame.
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(handle.IsRunning());
}

Routine YieldsNothing(int& steps) {
    co_yield Routines::WaitForSeconds(100); // a stale wait value must not be reused below
    ++steps;
    co_yield Routine();
    ++steps;
    co_yield std::shared_ptr<CustomWaitInstruction>();
    ++steps;
}

TEST_F(RoutinesTest, YieldingAnEmptyRoutineOrWaitObjectWaitsOneFrame) {
    int steps = 0;
    // Raises the limit on a frame's length so that a single step of 200 s can pass the 100 s wait.
    Time::SetMaximumDeltaTime(200.f); // one frame past the wait
    RoutineHandle handle = Routines::Run(YieldsNothing(steps));
    Step(1, 200.f);
    EXPECT_EQ(steps, 1);
    // Frames of 0.1 s can resume the routine only if an empty yield counts as one frame and not as
    // another 100 s.
    Step(1, 0.1f);
    EXPECT_EQ(steps, 2);
    Step(1, 0.1f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// The wait comes first, so the exception is raised in the frame loop and not inside Run.
Routine Throws(int& destroyed) {
    Probe probe(destroyed);
    co_yield Routines::NextFrame();
    throw InvalidOperationException("routine failed");
}

TEST_F(RoutinesTest, AnExceptionIsLoggedAndEndsTheRoutine) {
    int destroyed = 0;
    RoutineHandle handle = Routines::Run(Throws(destroyed));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    // Unwinding destroys the local once, and freeing the frame must not do so again.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(Logged(LogType::Exception, "InvalidOperationException: routine failed"));
}

TEST_F(RoutinesTest, RoutinesLeftAtShutdownAreFreed) {
    int destroyed = 0;
    bool resumed = false;
    RoutineHandle forever;
    Routines::Run(WaitFor(&forever, destroyed, resumed));
    forever = Routines::Run(Counter(destroyed, Mathf::Infinity));
    // Shuts down inside the test body because the probe's destructor writes to a local of this
    // test.
    engine.reset();
    EXPECT_GE(destroyed, 1);
}

// ---- The engine's per-component routines --------------------------------------------------

class Worker : public Behaviour {
    // Adds no hooks; it is there for the routine functions it inherits.
    ENGINE_OBJECT(Worker, Behaviour)
};
ENGINE_REGISTER_TYPE(Worker)

TEST_F(RoutinesTest, ComponentRoutinesStopWithTheComponentOrItsObjectButNotWhenDisabled) {
    auto* object = SceneObject::Create("Worker");
    auto* worker = object->AddComponent<Worker>();
    int steps = 0;
    RoutineHandle handle = worker->StartRoutine(Counter(steps, 0));
    worker->SetEnabled(false);
    Step();
    // One step at the start and one in a frame with the component disabled.
    EXPECT_EQ(steps, 2);
    Object::DestroyImmediate(worker);
    Step();
    EXPECT_FALSE(handle.IsRunning());

    worker = object->AddComponent<Worker>();
    RoutineHandle a = worker->StartRoutine(Counter(steps, 0));
    RoutineHandle b = worker->StartRoutine(Counter(steps, 0));
    // Bound to the object and not to the component, so the component's stop calls must leave it
    // alone.
    RoutineHandle other = Routines::Run(Counter(steps, 0), object);
    worker->StopRoutine(other); // not one of its own
    EXPECT_TRUE(other.IsRunning());
    worker->StopAllRoutines();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(RoutinesTest, StartingAComponentRoutineOnAnInactiveObjectLogsAndStartsNothing) {
    auto* object = SceneObject::Create("Sleeping");
    auto* worker = object->AddComponent<Worker>();
    object->SetActive(false);
    int steps = 0;
    EXPECT_FALSE(worker->StartRoutine(Counter(steps, 0)).IsRunning());
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(Logged(LogType::Error,
                       "Routine couldn't be started because the scene object 'Sleeping' is inactive!"));
}

} // namespace routines_test

/*
 * Checks how coroutine tasks run on the engine's frame loop, and how results, cancellation and
 * faults pass between them. A task runs at once up to its first suspension, and awaiting something
 * already completed does not suspend it. Code waiting for a later completion goes on only in a
 * frame advanced by Step, even if the completion itself happened inside a direct call. Tests
 * therefore check the state both before and after a step.
 */
#include "engine/routines/Task.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/TaskCompletionSource.h"
#include "engine/routines/Tasks.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace task_test {

using namespace engine;

class TaskTest : public testing_support::EngineTest {};

// Suspends only if the awaited task is unfinished. Both parameters are values, so the coroutine
// keeps its own copies across the suspension.
Task<int> AddLater(Task<int> a, int b) {
    int value = co_await a;
    co_return value + b;
}

Task<void> Record(std::vector<std::string>& log) {
    log.push_back("start");
    co_await Tasks::Yield();
    log.push_back("after yield");
    co_await Tasks::Delay(100);
    log.push_back("after delay");
}

TEST_F(TaskTest, ATaskRunsToItsFirstSuspensionAtOnceAndContinuesOnTheFrameLoop) {
    std::vector<std::string> log;
    Task<void> task = Record(log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Step(1, 0.05f);
    EXPECT_EQ(log.back(), "after yield");
    // The delay of 100 ms began in the previous step, so this frame brings it to 50 ms and the
    // next one to 100.
    Step(1, 0.05f);
    EXPECT_FALSE(task.IsCompleted());
    Step(1, 0.05f);
    EXPECT_EQ(log.back(), "after delay");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The two entries are the frame of the start and the frame of the continuation.
Task<void> RecordFrames(std::vector<int>& frames) {
    frames.push_back(Time::FrameCount());
    co_await Tasks::Yield();
    frames.push_back(Time::FrameCount());
}

// Starts a yielding task from its first update, before the frame's task pass.
class YieldFromUpdate : public Behaviour {
    ENGINE_OBJECT(YieldFromUpdate, Behaviour)
public:
    std::vector<int> frames;
    std::optional<Task<void>> task;

protected:
    void Update() override {
        // Starts one task only; later updates find it stored, so the list stays at two entries.
        if (!task) task = RecordFrames(frames);
    }
};
ENGINE_REGISTER_TYPE(YieldFromUpdate)

TEST_F(TaskTest, AYieldFromAComponentUpdateGoesOnInTheNextFrame) {
    auto* component = SceneObject::Create("Yielder")->AddComponent<YieldFromUpdate>();
    // The first step starts the task in Update, and although the task pass of that frame is still
    // to come, the continuation must wait for the second.
    Step(2);
    ASSERT_EQ(component->frames.size(), 2u);
    EXPECT_EQ(component->frames[1], component->frames[0] + 1);
}

TEST_F(TaskTest, AwaitingACompletedTaskGoesOnAtOnceAndResultsFlowThrough) {
    Task<int> sum = AddLater(Tasks::FromResult(2), 3);
    // No frame has run: 2 was ready, so 2 + 3 was computed during the call.
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 5);

    TaskCompletionSource<int> source;
    Task<int> later = AddLater(source.GetTask(), 1);
    EXPECT_FALSE(later.IsCompleted());
    source.SetResult(41);
    EXPECT_FALSE(later.IsCompleted()); // the continuation waits for the frame loop
    Step();
    EXPECT_EQ(later.Result(), 42);
    // A source completes once. Setting it again throws, while the Try form reports false.
    EXPECT_THROW(source.SetResult(1), InvalidOperationException);
    EXPECT_FALSE(source.TrySetResult(1));
}

TEST_F(TaskTest, DelaysCountRealTimeAndIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    Task<void> delay = Tasks::Delay(1000);
    // Nine frames of 0.1 s make 900 of the 1000 ms; the tenth completes the delay although game
    // time stands still.
    Step(9, 0.1f);
    EXPECT_FALSE(delay.IsCompleted());
    Step(1, 0.1f);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    // A delay of 0 is complete on return. Of the negative values, -1 means no time limit and -2 is
    // refused.
    EXPECT_TRUE(Tasks::Delay(0).IsCompletedSuccessfully());
    EXPECT_THROW(Tasks::Delay(-2), ArgumentOutOfRangeException);
}

Task<void> AwaitDelay(CancellationToken token, bool& cancelled) {
    try {
        // Without a time limit, cancellation is the only thing that can end this wait.
        co_await Tasks::Delay(-1, token);
    } catch (const TaskCanceledException&) {
        cancelled = true;
    }
}

TEST_F(TaskTest, CancellingATokenCancelsItsDelays) {
    CancellationTokenSource source;
    bool cancelled = false;
    Task<void> delay = Tasks::Delay(5000, source.Token());
    Task<void> waiter = AwaitDelay(source.Token(), cancelled);
    Step(3);
    source.Cancel();
    // The delay itself is cancelled inside Cancel, but the coroutine awaiting it catches the
    // exception only in the next frame.
    EXPECT_TRUE(delay.IsCanceled());
    Step();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::Delay(10, source.Token()).IsCanceled());
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(TaskTest, RegistrationsRunOnCancelUnlessDisposedAndAtOnceWhenAlreadyCancelled) {
    CancellationTokenSource source;
    std::vector<int> calls;
    source.Token().Register([&] { calls.push_back(1); });
    auto removed = source.Token().Register([&] { calls.push_back(2); });
    source.Token().Register([&] { calls.push_back(3); });
    removed.Dispose();
    source.Cancel();
    // A second Cancel must not run the callbacks again.
    source.Cancel();
    // The token is already cancelled, so the callback runs inside Register.
    source.Token().Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

// Takes the message by value because it is used after the suspension, when the caller's temporary
// is gone.
Task<void> Fails(std::string message) {
    co_await Tasks::Yield();
    throw InvalidOperationException(message);
}

Task<void> Cancels() {
    co_await Tasks::Yield();
    throw OperationCanceledException();
}

TEST_F(TaskTest, FaultsAreAggregatedAndCancellationIsNotAFault) {
    Task<void> failed = Fails("boom");
    Task<void> cancelled = Cancels();
    Step();
    ASSERT_TRUE(failed.IsFaulted());
    auto fault = failed.Exception();
    ASSERT_NE(fault, nullptr);
    ASSERT_EQ(fault->InnerExceptions().size(), 1u);
    EXPECT_STREQ(fault->what(), "One or more errors occurred. (boom)");
    // Wait throws the aggregate, whereas co_await rethrows the inner exception itself.
    EXPECT_THROW(failed.Wait(), AggregateException);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(cancelled.Exception(), nullptr);
}

Task<void> AwaitFailing(bool& caught) {
    try {
        co_await Fails("inner");
    } catch (const InvalidOperationException& e) {
        caught = std::string(e.what()) == "inner";
    }
}

TEST_F(TaskTest, AwaitingAFaultedTaskRethrowsItsException) {
    bool caught = false;
    Task<void> task = AwaitFailing(caught);
    // One frame lets the inner task fail, and the second leaves time for the awaiting one to catch
    // it.
    Step(2);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Awaiting counts as observing the fault, so nothing is logged.
    EXPECT_EQ(CountLogs(LogType::Exception), 0u);
}

TEST_F(TaskTest, AFaultNobodyObservesIsLoggedOnceTheTaskIsDropped) {
    Fails("lost fault"); // started and dropped
    Task<void> kept = Fails("kept fault");
    Step();
    EXPECT_TRUE(Logged(LogType::Exception, "AggregateException: One or more errors occurred. (lost fault)"));
    EXPECT_FALSE(Logged(LogType::Exception, "kept fault"));
    // Gives up the last handle, and only then is the fault known to be unobserved.
    kept = Task<void>();
    EXPECT_TRUE(Logged(LogType::Exception, "kept fault"));

    Task<void> observed = Fails("read fault");
    Step();
    (void)observed.Exception();
    // Exception() was read before the handle is dropped, which is enough to keep the log quiet.
    observed = Task<void>();
    EXPECT_FALSE(Logged(LogType::Exception, "read fault"));
}

TEST_F(TaskTest, ContinuationsRunOnTheFrameLoopForTheOutcomesTheyAskFor) {
    std::vector<std::string> log;
    TaskCompletionSource<void> ok, bad;
    // Registered before the other continuations but run last, since its source completes last.
    Task<void> onFault = bad.GetTask().ContinueWith(
        [&](const Task<void>& t) { log.push_back(std::string("fault: ") + t.Exception()->what()); },
        TaskContinuationOptions::OnlyOnFaulted);
    Task<void> skipped = ok.GetTask().ContinueWith([&](const Task<void>&) { log.push_back("never"); },
                                                   TaskContinuationOptions::OnlyOnFaulted);
    Task<void> always = ok.GetTask().ContinueWith([&](const Task<void>& t) {
        log.push_back(t.IsCompletedSuccessfully() ? "ok" : "?");
        throw InvalidOperationException("continuation failed");
    });
    ok.SetResult();
    bad.SetException(std::make_exception_ptr(InvalidOperationException("bad")));
    // Completing a source only queues its continuations; none runs inside the setter.
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "fault: One or more errors occurred. (bad)"}));
    EXPECT_TRUE(onFault.IsCompletedSuccessfully());
    // A continuation whose condition is not met ends as cancelled, without its function being
    // called.
    EXPECT_TRUE(skipped.IsCanceled());
    // The exception thrown by the continuation becomes the fault of the task that ContinueWith
    // returned.
    EXPECT_TRUE(always.IsFaulted());
    (void)always.Exception();
}

TEST_F(TaskTest, TasksLeftWaitingAtShutdownAreFreed) {
    // Leaves three kinds of pending work: a suspended coroutine, a continuation and an endless
    // delay.
    TaskCompletionSource<int> never;
    Task<int> waiting = AddLater(never.GetTask(), 1);
    Task<void> ignored = never.GetTask().ContinueWith([](const Task<int>&) {});
    Task<void> delay = Tasks::Delay(-1);
    engine.reset(); // leak checking of the sanitizer build proves the frames went
    // Shutdown does not complete the task, and its handle can still be asked afterwards.
    EXPECT_FALSE(waiting.IsCompleted());
}

} // namespace task_test

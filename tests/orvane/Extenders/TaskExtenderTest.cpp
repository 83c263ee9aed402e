/*
 * Checks that a guarded task reports a fault to the log exactly once, while cancellation and
 * success stay silent. Guards are attached to pending tasks, the tasks are then settled, and the
 * engine is stepped before the log is counted.
 */
#include "orvane/Extenders/TaskExtender.h"

#include "engine/routines/TaskCompletionSource.h"
#include "engine/routines/Tasks.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace task_extender_test {

using namespace engine;
using orvane::TaskExtender;

class TaskExtenderTest : public testing_support::EngineTest {};

TEST_F(TaskExtenderTest, OnlyAFaultIsLoggedOnce) {
    TaskCompletionSource<void> faulted, cancelled, completed;
    TaskExtender::ManageExceptions(faulted.GetTask());
    TaskExtender::ManageExceptions(cancelled.GetTask());
    TaskExtender::ManageExceptions(completed.GetTask());
    faulted.SetException(std::make_exception_ptr(InvalidOperationException("sign-in broke")));
    cancelled.SetCanceled();
    completed.SetResult();
    Step();
    EXPECT_EQ(CountLogs(LogType::Exception), 1u);
    // The logged text names the wrapping exception and carries the original message in
    // parentheses.
    EXPECT_TRUE(
        Logged(LogType::Exception, "AggregateException: One or more errors occurred. (sign-in broke)"));
    faulted = TaskCompletionSource<void>(); // observed by the guard: dropping it logs nothing more
    EXPECT_EQ(CountLogs(LogType::Exception), 1u);
}

// Suspends once before throwing, so the guard is attached to a task that has not failed yet.
Task<int> FailsLater() {
    co_await Tasks::Yield();
    throw InvalidOperationException("store broke");
}

TEST_F(TaskExtenderTest, GuardsTasksWithAResultToo) {
    TaskExtender::ManageExceptions(FailsLater());
    Step(2);
    EXPECT_EQ(CountLogs(LogType::Exception), 1u);
    EXPECT_TRUE(Logged(LogType::Exception, "store broke"));
}

} // namespace task_extender_test

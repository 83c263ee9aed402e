/*
 * Moves a task state from Running to one final status and passes its continuations to the
 * scheduler. The TrySet methods ask BeginCompletion first, so the first completion wins and later
 * ones return false. FinishCompletion posts the waiting continuations instead of calling them, so
 * they run from the scheduler's pump and not inside the code that completed the task.
 */
#include "engine/routines/TaskState.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routines/TaskScheduler.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
    if (_status == TaskStatus::Faulted && !_observed && Engine::TryCurrent())
        Debug::LogException(AggregateException(_faults));
}

bool TaskStateBase::TrySetFault(std::exception_ptr fault) {
    if (!BeginCompletion()) return false;
    _faults.push_back(std::move(fault));
    FinishCompletion(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    if (!BeginCompletion()) return false;
    FinishCompletion(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::SetCurrentException() {
    try {
        // Rethrows the exception being handled, to sort it by type; outside a catch block this
        // would end the program through std::terminate.
        throw;
    } catch (const OperationCanceledException&) {
        TrySetCanceled();
    } catch (...) {
        TrySetFault(std::current_exception());
    }
}

// The state must be owned by a shared_ptr, since shared_from_this keeps it alive in each posted
// closure. When there is no scheduler, the continuations are dropped without running.
void TaskStateBase::FinishCompletion(TaskStatus status) {
    _status = status;
    auto continuations = std::move(_continuations);
    _continuations.clear();
    if (TaskScheduler* scheduler = TaskScheduler::Find())
        for (auto& continuation : continuations)
            scheduler->Post(
                [self = shared_from_this(), continuation = std::move(continuation)] { continuation(); });
}

void TaskStateBase::OnCompleted(std::function<void()> continuation) {
    if (!IsCompleted()) {
        TaskScheduler::Instance(); // made now, so that the completion finds a loop to post to
        _continuations.push_back(std::move(continuation));
        return;
    }
    TaskScheduler::Instance().Post(
        [self = shared_from_this(), continuation = std::move(continuation)] { continuation(); });
}

void TaskStateBase::RethrowIfNotSuccessful() const {
    // Marked before throwing, so that the destructor does not log a fault the caller is about to
    // receive.
    MarkObserved();
    if (_status == TaskStatus::Faulted) std::rethrow_exception(_faults.front());
    if (_status == TaskStatus::Canceled) throw TaskCanceledException("A task was canceled.");
}

void TaskStateBase::RethrowAggregated() const {
    MarkObserved();
    if (_status == TaskStatus::Faulted) throw AggregateException(_faults);
    // Wrapped in an aggregate like a fault, so a caller reading the result catches one type for
    // both outcomes.
    if (_status == TaskStatus::Canceled)
        throw AggregateException({std::make_exception_ptr(TaskCanceledException("A task was canceled."))});
    if (_status == TaskStatus::Running) throw InvalidOperationException("The task has not completed yet.");
}

} // namespace engine::detail

#pragma once

#include "engine/routines/AggregateException.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Running, RanToCompletion, Canceled, Faulted };

namespace detail {

// What a task and its completion source share. Completing it hands its continuations to the
// frame loop; a fault that nobody reads (by awaiting, Result or Exception) is logged when the
// last holder lets go of the state.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const noexcept { return _status; }
    bool IsCompleted() const noexcept { return _status != TaskStatus::Running; }

    bool TrySetFault(std::exception_ptr fault);
    bool TrySetCanceled();
    // From inside a catch: a cancellation exception cancels, anything else faults.
    void SetCurrentException();

    // Runs on the frame loop once the state is complete (posted at once when it already is); the
    // state is kept alive until it has run.
    void OnCompleted(std::function<void()> continuation);

    const std::vector<std::exception_ptr>& Faults() const noexcept { return _faults; }
    void MarkObserved() const noexcept { _observed = true; }
    // Throws what awaiting a completed state throws: the first fault, or a cancellation.
    void RethrowIfNotSuccessful() const;
    // Throws what reading the result throws: the faults aggregated, or a cancellation.
    void RethrowAggregated() const;

protected:
    bool BeginCompletion() noexcept { return _status == TaskStatus::Running; }
    void FinishCompletion(TaskStatus status);

private:
    TaskStatus _status = TaskStatus::Running;
    std::vector<std::exception_ptr> _faults;
    std::vector<std::function<void()>> _continuations;
    mutable bool _observed = false;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        if (!BeginCompletion()) return false;
        _value.emplace(std::move(value));
        FinishCompletion(TaskStatus::RanToCompletion);
        return true;
    }
    const T& Value() const { return *_value; }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        if (!BeginCompletion()) return false;
        FinishCompletion(TaskStatus::RanToCompletion);
        return true;
    }
};

} // namespace detail
} // namespace engine

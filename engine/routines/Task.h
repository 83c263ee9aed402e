#pragma once

#include "engine/routines/AggregateException.h"
#include "engine/routines/TaskScheduler.h"
#include "engine/routines/TaskState.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Task;

// Which outcomes of the antecedent run a ContinueWith callback; the others cancel the
// continuation's task.
enum class TaskContinuationOptions : unsigned {
    None = 0,
    NotOnRanToCompletion = 1,
    NotOnFaulted = 2,
    NotOnCanceled = 4,
    OnlyOnRanToCompletion = NotOnFaulted | NotOnCanceled,
    OnlyOnFaulted = NotOnRanToCompletion | NotOnCanceled,
    OnlyOnCanceled = NotOnRanToCompletion | NotOnFaulted,
};

namespace detail {

bool ContinuationRuns(TaskStatus antecedent, TaskContinuationOptions options) noexcept;

// Shared by the promises of Task<T> and Task<void>: tasks start at once (the body runs inside
// the call up to its first suspension) and free their frame when they end.
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (_scheduler) _scheduler->Unregister(_node);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

protected:
    void Track(std::coroutine_handle<> frame) {
        _scheduler = &TaskScheduler::Instance();
        _node.frame = frame;
        _scheduler->Register(_node);
    }

private:
    TaskScheduler* _scheduler = nullptr;
    TaskScheduler::FrameNode _node;
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() { Track(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<T> get_return_object() noexcept;
    void return_value(T value) { _state->TrySetResult(std::move(value)); }
    void unhandled_exception() { _state->SetCurrentException(); }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    TaskPromise() { Track(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<void> get_return_object() noexcept;
    void return_void() { _state->TrySetResult(); }
    void unhandled_exception() { _state->SetCurrentException(); }

private:
    std::shared_ptr<TaskState<void>> _state = std::make_shared<TaskState<void>>();
};

} // namespace detail

// An asynchronous operation with a result (Task<void>: without). A function returning Task<T>
// that uses co_await or co_return is a task coroutine: it runs at once up to its first
// suspension, and continues on the frame loop (see TaskScheduler). Awaiting a task that has
// already completed goes on at once; awaiting a faulted task rethrows its first exception, a
// cancelled one raises TaskCanceledException. Task handles are shared: copies name one operation.
// A fault that nobody observes (by awaiting, Result or Exception) is logged once the operation
// is no longer referenced.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : _state(std::move(state)) {}

    // Whether this names an operation (a default Task names none).
    bool IsValid() const noexcept { return static_cast<bool>(_state); }
    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The fault, aggregated; none unless the task is faulted. Reading it observes the fault.
    std::shared_ptr<const AggregateException> Exception() const {
        if (!IsFaulted()) return nullptr;
        State().MarkObserved();
        return std::make_shared<AggregateException>(State().Faults());
    }

    // The result of a task that ran to completion. A faulted or cancelled task raises
    // AggregateException; one still running raises InvalidOperationException (nothing can wait
    // for it on the one thread).
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        State().RethrowAggregated();
        return _state->Value();
    }
    // For Task<void>: raises what Result would.
    void Wait() const { State().RethrowAggregated(); }

    // Runs `continuation` with this task on the frame loop once it has completed, when
    // `options` allow that outcome. The returned task completes when the continuation has run
    // (faulted if it threw), and is cancelled when the options skip it.
    Task<void> ContinueWith(std::function<void(const Task<T>&)> continuation,
                            TaskContinuationOptions options = TaskContinuationOptions::None) const;

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return state->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> continuation) const {
            state->OnCompleted([continuation] { continuation.resume(); });
        }
        T await_resume() const {
            state->RethrowIfNotSuccessful();
            if constexpr (!std::is_void_v<T>) return state->Value();
        }
    };
    Awaiter operator co_await() const { return Awaiter{StatePtr()}; }

private:
    const detail::TaskStateBase& State() const { return *StatePtr(); }
    const std::shared_ptr<detail::TaskState<T>>& StatePtr() const {
        if (!_state) throw InvalidOperationException("The task is not set.");
        return _state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(_state);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(_state);
}

template <class T>
Task<void> Task<T>::ContinueWith(std::function<void(const Task<T>&)> continuation,
                                 TaskContinuationOptions options) const {
    auto next = std::make_shared<detail::TaskState<void>>();
    auto state = StatePtr();
    // The antecedent is held weakly: a task that never completes must not keep itself alive. Once
    // it has completed, the frame loop holds it until this has run.
    std::weak_ptr<detail::TaskState<T>> weak = state;
    state->OnCompleted([weak, next, continuation = std::move(continuation), options] {
        Task<T> antecedent(weak.lock());
        if (!detail::ContinuationRuns(antecedent.Status(), options)) {
            next->TrySetCanceled();
            return;
        }
        try {
            continuation(antecedent);
            next->TrySetResult();
        } catch (...) {
            next->SetCurrentException();
        }
    });
    return Task<void>(next);
}

} // namespace engine

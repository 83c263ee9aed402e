/*
 * Lets code that is not a coroutine finish a Task itself. The source and the tasks from GetTask
 * share one state, so whichever TrySet call comes first decides the outcome that awaiters see.
 * Later calls return false, and the Set forms turn that false into an exception.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/routines/Task.h"

#include <exception>
#include <memory>
#include <utility>

namespace engine {

// A task completed by hand. The Set* forms raise InvalidOperationException on a task that has
// already completed; the TrySet* forms answer whether they completed it.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) { return _state->TrySetResult(std::move(value)); }
    template <class U = T>
    requires(std::is_void_v<U>) bool TrySetResult() { return _state->TrySetResult(); }
    // One template serves both kinds of task: SetResult() expands to the TrySetResult without
    // arguments when T is void, SetResult(value) to the one that takes a value.
    template <class... A>
    void SetResult(A&&... value) {
        if (!TrySetResult(std::forward<A>(value)...)) ThrowCompleted();
    }

    bool TrySetException(std::exception_ptr exception) { return _state->TrySetFault(std::move(exception)); }
    void SetException(std::exception_ptr exception) {
        if (!TrySetException(std::move(exception))) ThrowCompleted();
    }
    bool TrySetCanceled() { return _state->TrySetCanceled(); }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowCompleted();
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had "
            "already completed.");
    }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

} // namespace engine

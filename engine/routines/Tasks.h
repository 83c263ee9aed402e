#pragma once

#include "engine/routines/CancellationToken.h"
#include "engine/routines/Task.h"

#include <coroutine>
#include <exception>

namespace engine {

// Ready-made tasks and the waits of task coroutines.
class Tasks {
public:
    static Task<void> CompletedTask();
    template <class T>
    static Task<T> FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task<T>(std::move(state));
    }
    static Task<void> FromException(std::exception_ptr exception);
    static Task<void> FromCanceled();

    // Completes after `milliseconds` of the engine's real time (0: at once; -1: never), or is
    // cancelled as soon as `token` is. Other negative values raise ArgumentOutOfRangeException.
    static Task<void> Delay(int milliseconds, CancellationToken token = {});

    // co_await Tasks::Yield(): goes on in the next frame's pass of the frame loop.
    struct YieldAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> continuation) const;
        void await_resume() const noexcept {}
    };
    static YieldAwaiter Yield() noexcept { return {}; }
};

} // namespace engine

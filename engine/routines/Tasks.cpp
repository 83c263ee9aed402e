/*
 * Builds finished tasks by completing a fresh state before wrapping it, and leaves the waits that
 * take time to TaskScheduler, whose pump completes due delays and resumes yielded coroutines.
 */
#include "engine/routines/Tasks.h"

#include "engine/core/Exceptions.h"
#include "engine/routines/TaskScheduler.h"

#include <limits>

namespace engine {

Task<void> Tasks::CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult();
    return Task<void>(std::move(state));
}

Task<void> Tasks::FromException(std::exception_ptr exception) {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetFault(std::move(exception));
    return Task<void>(std::move(state));
}

Task<void> Tasks::FromCanceled() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetCanceled();
    return Task<void>(std::move(state));
}

Task<void> Tasks::Delay(int milliseconds, CancellationToken token) {
    if (milliseconds < -1) throw ArgumentOutOfRangeException("millisecondsDelay");
    // Tested before the zero case, so a cancelled token gives a cancelled task even for 0
    // milliseconds.
    if (token.IsCancellationRequested()) return FromCanceled();
    if (milliseconds == 0) return CompletedTask();
    auto state = std::make_shared<detail::TaskState<void>>();
    // 250 becomes 0.25 seconds. -1 becomes infinity, a due time that no pump reaches, so only the
    // token can complete that delay.
    double seconds = milliseconds < 0 ? std::numeric_limits<double>::infinity() : milliseconds / 1000.0;
    TaskScheduler::Instance().AddDelay(seconds, state, token);
    return Task<void>(std::move(state));
}

void Tasks::YieldAwaiter::await_suspend(std::coroutine_handle<> continuation) const {
    TaskScheduler::Instance().PostNextFrame([continuation] { continuation.resume(); });
}

} // namespace engine

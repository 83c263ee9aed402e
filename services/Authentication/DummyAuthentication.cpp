#include "services/Authentication/DummyAuthentication.h"

#include "engine/math/Mathf.h"
#include "engine/routines/Tasks.h"

#include <exception>

namespace services {

ENGINE_REGISTER_TYPE(DummyAuthentication)

void DummyAuthentication::Initialize() {
    Authentication::Initialize();
    // Nobody waits for the start-up sign-in: LogFaults reports its fault, if any.
    (void)Login();
}

engine::Task<bool> DummyAuthentication::Login() {
    return LogFaults(SetLogin(true));
}

engine::Task<bool> DummyAuthentication::Logout() {
    return LogFaults(SetLogin(false));
}

engine::Task<bool> DummyAuthentication::SetLogin(bool logged) {
    // A request made during a change waits for it, whichever way it goes: only the first of two
    // opposite requests takes effect.
    if (_loggingTask) co_return co_await _loggingTask->GetTask();
    if (_isLogged == logged) co_return true;

    engine::Ref<DummyAuthentication> self(this);
    auto change = std::make_shared<engine::TaskCompletionSource<bool>>();
    _loggingTask = change;
    const char* direction = logged ? "In" : "Out";
    Log(std::string("Logging ") + direction + "...");
    try {
        co_await engine::Tasks::Delay(engine::Mathf::RoundToInt(_connexionDelay * 1000.f));
        ThrowIfDestroyed(self);
    } catch (...) {
        // Requests that joined this one fail with it, and the next request starts afresh.
        change->TrySetException(std::current_exception());
        (void)change->GetTask().Exception(); // reported once, through this task
        if (self && _loggingTask == change) _loggingTask.reset();
        throw;
    }
    Log(std::string("Logged ") + direction);
    _isLogged = logged;
    SetUserId("123456789");
    _loggingTask.reset();
    change->TrySetResult(true);
    co_return true;
}

} // namespace services

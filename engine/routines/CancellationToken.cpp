/*
 * Links a source, its tokens and their registrations through one shared state. Register adds a
 * callback to it, Dispose removes it by id, and Cancel runs what is left, on the caller's thread.
 * Registrations hold the state weakly, so they do not keep it alive.
 */
#include "engine/routines/CancellationToken.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <algorithm>

namespace engine {

void CancellationTokenRegistration::Dispose() {
    if (auto state = _state.lock())
        std::erase_if(state->callbacks, [id = _id](const auto& entry) { return entry.first == id; });
    _state.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException("The operation was canceled.");
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    std::uint64_t id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a callback registered
    // meanwhile runs immediately.
    _state->cancelled = true;
    // Taken out of the state first, so callbacks that register or dispose cannot disturb this
    // loop.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

} // namespace engine

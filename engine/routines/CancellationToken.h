#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
} // namespace detail

// A callback registered on a token; Dispose removes it. Dropping a registration keeps the
// callback registered.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// Tells an operation that its caller wants it stopped. A default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const noexcept { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const noexcept { return _state && _state->cancelled; }
    // Raises OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs when cancellation is requested, or at once when it already was.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept { return _state->cancelled; }
    // Marks the token cancelled and runs its callbacks, in registration order, before returning;
    // again is a no-op. A callback that throws is logged and the others still run.
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace engine

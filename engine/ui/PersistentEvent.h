#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// An event list: calls set in the editor (content), then listeners added by code, run in that
// order on Invoke. `Args` is empty or one bool, int, float, text, 2D vector or engine object.
//
// Only the editor-set calls are declared data: instantiating copies them (re-pointed into the
// copy), not the code listeners. RemoveAllListeners removes the code listeners only.
template <class... Args>
class PersistentEvent {
    static_assert(sizeof...(Args) <= 1, "an event list passes at most one argument");

public:
    using Listener = std::function<void(Args...)>;

    PersistentEvent() = default;
    PersistentEvent(const PersistentEvent&) = delete;
    PersistentEvent& operator=(const PersistentEvent&) = delete;

    EventToken AddListener(Listener listener) { return _listeners.Subscribe(std::move(listener)); }
    template <class C>
    EventToken AddListener(C* owner, void (C::*method)(Args...)) {
        return _listeners.Subscribe(owner, method);
    }
    void RemoveListener(EventToken token) { _listeners.Unsubscribe(token); }
    template <class C>
    void RemoveListener(C* owner, void (C::*method)(Args...)) {
        _listeners.Unsubscribe(owner, method);
    }
    void RemoveAllListeners() { _listeners.Clear(); }
    std::size_t ListenerCount() const { return _listeners.SubscriberCount(); }

    std::vector<PersistentCall>& PersistentCalls() { return _calls; }
    const std::vector<PersistentCall>& PersistentCalls() const { return _calls; }
    void AddPersistentCall(PersistentCall call) { _calls.push_back(std::move(call)); }

    void Invoke(Args... args) {
        MethodArgument argument = ToArgument(args...);
        // A call may add or remove calls; the list as it was when the event began runs.
        std::vector<PersistentCall> calls = _calls;
        for (const PersistentCall& call : calls)
            call.Invoke(argument);
        _listeners.Invoke(args...);
    }

private:
    static MethodArgument ToArgument() { return MethodArgument(); }
    template <class A>
    static MethodArgument ToArgument(const A& value) {
        return MethodArgument(std::in_place_type<std::remove_cvref_t<A>>, value);
    }

    std::vector<PersistentCall> _calls;
    Event<Args...> _listeners;
};

// In content, an event list is a list of calls: [{"target": "#id", "method": "Name"}, ...].
template <class... Args>
struct Codec<PersistentEvent<Args...>> {
    static void Read(const Json& j, PersistentEvent<Args...>& v, ReadContext& c) {
        Codec<std::vector<PersistentCall>>::Read(j, v.PersistentCalls(), c);
    }
    static Json Write(const PersistentEvent<Args...>& v, WriteContext& c) {
        return Codec<std::vector<PersistentCall>>::Write(v.PersistentCalls(), c);
    }
    static void Copy(const PersistentEvent<Args...>& source, PersistentEvent<Args...>& destination,
                     CloneContext& c) {
        Codec<std::vector<PersistentCall>>::Copy(source.PersistentCalls(), destination.PersistentCalls(), c);
    }
};

} // namespace engine

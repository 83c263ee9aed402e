#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A multicast event. Handlers run in subscription order. Handlers added while the event is
// being raised are not called in that raise; handlers removed during it are skipped.
// A handler can be removed by the token Subscribe returned, or by the (owner, method) pair
// it was subscribed with, which mirrors removing a delegate by equality.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }

    template <class C>
    EventToken Subscribe(C* owner, void (C::*method)(Args...)) {
        return Add([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, owner,
                   MethodKey(method));
    }

    void Unsubscribe(EventToken token) {
        for (auto& entry : _entries)
            if (entry->token == token && entry->live) {
                Remove(*entry);
                break;
            }
        CompactIfIdle();
    }

    // Removes the most recent subscription of this owner and method, as removing a delegate does.
    template <class C>
    void Unsubscribe(C* owner, void (C::*method)(Args...)) {
        auto key = MethodKey(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if ((*it)->live && (*it)->owner == owner && (*it)->method == key) {
                Remove(**it);
                break;
            }
        CompactIfIdle();
    }

    void UnsubscribeAll(const void* owner) {
        for (auto& entry : _entries)
            if (entry->live && entry->owner == owner) Remove(*entry);
        CompactIfIdle();
    }

    void Clear() {
        for (auto& entry : _entries)
            entry->live = false;
        _liveCount = 0;
        _dead = _entries.size();
        CompactIfIdle();
    }

    bool HasSubscribers() const { return _liveCount > 0; }
    std::size_t SubscriberCount() const { return _liveCount; }

    void Invoke(Args... args) {
        if (_liveCount == 0) return;
        ++_raising;
        // Only the handlers present when the raise began are visited. Entries are heap nodes and
        // removal during a raise only marks them dead, so a node stays valid while it runs.
        std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.live) entry.handler(args...);
        }
        --_raising;
        CompactIfIdle();
    }

    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        const void* owner;
        std::vector<unsigned char> method;
        bool live;
    };

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    EventToken Add(Handler handler, const void* owner, std::vector<unsigned char> method) {
        EventToken token = ++_nextToken;
        _entries.push_back(
            std::make_unique<Entry>(Entry{token, std::move(handler), owner, std::move(method), true}));
        ++_liveCount;
        return token;
    }

    // Marks the entry dead; the list is compacted once no raise and no loop is walking it.
    void Remove(Entry& entry) {
        entry.live = false;
        --_liveCount;
        ++_dead;
    }
    void CompactIfIdle() {
        if (_raising == 0 && _dead > 0) Compact();
    }

    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->live; });
        _dead = 0;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    EventToken _nextToken = 0;
    std::size_t _liveCount = 0;
    std::size_t _dead = 0;
    int _raising = 0;
};

} // namespace engine

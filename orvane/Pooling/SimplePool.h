#pragma once

#include <memory>
#include <vector>

namespace orvane {

// A stack of reusable plain objects: Get hands out the last one released, or a new one.
// Objects are handed out and released as owners, so one object can never be out twice;
// nothing resets an object on its way in or out.
template <class T>
class SimplePool {
public:
    SimplePool() = default;
    explicit SimplePool(int preloadCount) { Preload(preloadCount); }

    void Preload(int count) {
        for (int i = 0; i < count; ++i)
            _stack.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Get() {
        if (_stack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    // A missing item is kept as missing, as it came.
    void Release(std::unique_ptr<T> item) { _stack.push_back(std::move(item)); }

    std::size_t Count() const { return _stack.size(); }

private:
    std::vector<std::unique_ptr<T>> _stack;
};

} // namespace orvane

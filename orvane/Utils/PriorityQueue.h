#pragma once

#include "engine/core/Exceptions.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace orvane {

namespace priority_queue_detail {
inline int Compare(int a, int b) {
    return a < b ? -1 : a > b ? 1 : 0;
}
inline std::uint64_t NextHashCode() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace priority_queue_detail

// An item class that orders itself by priority; queues hold pointers to it. Equal priorities
// fall back on the items' hash codes, which by default follow the order of construction.
template <class T>
class IPriorityQueueItemClass {
public:
    virtual ~IPriorityQueueItemClass() = default;
    virtual int Priority() const = 0;
    virtual std::uint64_t GetHashCode() const { return _hashCode; }

    virtual int CompareTo(const T* other) const {
        if (other == this) return 0;
        if (!other) return 1;
        int byPriority = priority_queue_detail::Compare(Priority(), other->Priority());
        if (byPriority != 0) return byPriority;
        std::uint64_t a = GetHashCode(), b = other->GetHashCode();
        return a < b ? -1 : a > b ? 1 : 0;
    }

protected:
    IPriorityQueueItemClass() = default;
    IPriorityQueueItemClass(const IPriorityQueueItemClass&)
        : _hashCode(priority_queue_detail::NextHashCode()) {}
    IPriorityQueueItemClass& operator=(const IPriorityQueueItemClass&) { return *this; }

private:
    std::uint64_t _hashCode = priority_queue_detail::NextHashCode();
};

// A value item that orders itself by priority alone: `struct S : IPriorityQueueItemStruct<S>
// { int Priority() const; }`. A type may declare its own CompareTo instead.
template <class T>
struct IPriorityQueueItemStruct {
    int CompareTo(const T& other) const {
        return priority_queue_detail::Compare(static_cast<const T&>(*this).Priority(), other.Priority());
    }
    // No state of its own, so a derived type can default its equality.
    bool operator==(const IPriorityQueueItemStruct&) const = default;
};

template <class T>
concept PriorityComparable = requires(const T& a) {
    { a.CompareTo(a) } -> std::convertible_to<int>;
}
|| (std::is_pointer_v<T> && requires(T a) {
    { a->CompareTo(a) } -> std::convertible_to<int>;
});

// Items kept in ascending order of their own comparison: a sorted list, not a heap. An item
// equal to others goes after them. Remove finds an item by equality (== on values, identity on
// pointers), Contains by comparison.
template <PriorityComparable T>
class PriorityQueue {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const T& operator*() const {
            Check();
            return (*_queue)._data[_index];
        }
        Iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        friend class PriorityQueue;
        Iterator(const PriorityQueue* queue, std::size_t index)
            : _queue(queue), _index(index), _version(queue->_version) {}
        // A change to the queue ends a walk with an error, as for any list.
        void Check() const {
            if (_queue->_version != _version)
                throw engine::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
        }
        const PriorityQueue* _queue = nullptr;
        std::size_t _index = 0;
        std::uint64_t _version = 0;
    };

    int Count() const { return int(_data.size()); }
    bool IsReadOnly() const { return false; }

    void Add(const T& item) {
        _data.push_back(item);
        ++_version;
        for (int i = Count() - 2; i >= 0; --i) {
            if (Compare(_data[std::size_t(i)], _data[std::size_t(i) + 1]) <= 0) break;
            std::swap(_data[std::size_t(i)], _data[std::size_t(i) + 1]);
        }
    }

    bool Remove(const T& item) {
        for (std::size_t i = 0; i < _data.size(); ++i)
            if (_data[i] == item) {
                _data.erase(_data.begin() + std::ptrdiff_t(i));
                ++_version;
                return true;
            }
        return false;
    }

    void RemoveAt(int index) {
        CheckIndex(index);
        _data.erase(_data.begin() + index);
        ++_version;
    }

    void Clear() {
        _data.clear();
        ++_version;
    }

    bool Contains(const T& item) const {
        if (_data.empty()) return false;
        int lo = 0, hi = Count() - 1;
        for (;;) {
            const int mid = (lo + hi) / 2;
            const int c = Compare(item, _data[std::size_t(mid)]);
            if (c == 0) return true;
            if (c < 0) {
                if (lo >= mid) return false;
                hi = mid - 1;
            } else {
                if (mid >= hi) return false;
                lo = mid + 1;
            }
        }
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0) throw engine::ArgumentOutOfRangeException("arrayIndex");
        if (array.size() < std::size_t(arrayIndex) + _data.size())
            throw engine::ArgumentException("Destination array was not long enough.");
        for (std::size_t i = 0; i < _data.size(); ++i)
            array[std::size_t(arrayIndex) + i] = _data[i];
    }

    const T& operator[](int index) const {
        CheckIndex(index);
        return _data[std::size_t(index)];
    }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _data.size()); }

private:
    static int Compare(const T& a, const T& b) {
        if constexpr (std::is_pointer_v<T>)
            return a->CompareTo(b);
        else
            return a.CompareTo(b);
    }
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw engine::ArgumentOutOfRangeException("index");
    }

    std::vector<T> _data;
    std::uint64_t _version = 0;
};

} // namespace orvane

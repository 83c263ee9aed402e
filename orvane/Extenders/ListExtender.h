#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace orvane {

// Helpers for lists and random choices. Every random choice comes from the engine's generator
// and the number and order of draws each operation makes is fixed, since every later choice
// depends on them. The helpers work on the caller's list itself: every multi-item pick first
// shuffles it in place, and the weighted sampling removes what it yields, so callers pass
// copies or scratch lists.
class ListExtender {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }

    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return int(i);
        return -1;
    }

    // Whether the very object is in the list (identity, not equality).
    template <class T>
    static bool ContainsRef(const std::vector<T*>& list, const T* item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) return true;
        return false;
    }

    template <class T>
    static T ElementAtOrDefault(const std::vector<T>& list, int index) {
        return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : T{};
    }

    // `list` itself as `other` leaves it empty.
    template <class T>
    static void ReplaceContentWith(std::vector<T>& list, const std::vector<T>& other) {
        list.clear();
        const std::size_t count = other.size();
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(other[i]);
    }

    // Appends `item` when it is a live object of the element type.
    template <class T, class U>
    static bool TryAdd(std::vector<T*>& list, U* item) {
        T* typed = dynamic_cast<T*>(item);
        if (!typed) return false;
        list.push_back(typed);
        return true;
    }

    template <class T>
    static void AddRange(std::vector<T>& list, const T& item, int count) {
        for (int i = 0; i < count; ++i)
            list.push_back(item);
    }

    template <class T>
    static void Resize(std::vector<T>& list, std::size_t size, const T& defaultValue) {
        while (list.size() < size)
            list.push_back(defaultValue);
        while (list.size() > size)
            list.pop_back();
    }
    template <class T>
    static void ResizeWithDefault(std::vector<T>& list, std::size_t size) {
        Resize(list, size, T{});
    }

    // The count is read again at every step, so the action may shorten the list.
    template <class T, class F>
    static void ForEach(const std::vector<T>& list, F&& action) {
        for (std::size_t i = 0; i < list.size(); ++i)
            action(list[i]);
    }

    // count - 1 integer draws over [0, k), k falling from count to 2.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int k = int(list.size());
        while (k > 1) {
            const int j = engine::Random::Range(0, k);
            --k;
            T a = list[std::size_t(k)];
            T b = list[std::size_t(j)];
            list[std::size_t(j)] = std::move(a);
            list[std::size_t(k)] = std::move(b);
        }
    }

    // One integer draw over [0, count). An empty list still draws, then raises.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        const int index = engine::Random::Range(0, int(list.size()));
        if (std::size_t(index) >= list.size()) throw engine::ArgumentOutOfRangeException("index");
        return list[std::size_t(index)];
    }

    // Up to n items from distinct positions, lazily: each enumeration shuffles the list at its
    // first request and yields the first min(n, count) elements.
    template <class T>
    class RandomItems;
    // Up to n items that pass `predicate`, lazily, from a list shuffled at the first request.
    template <class T>
    class RandomMatches;
    // Up to n items drawn by weight without replacement, lazily; each yielded item is removed
    // from the list at the request that follows it. Items must be distinct.
    template <class T>
    class WeightedItems;

    template <class T>
    static RandomItems<T> GetRandom(std::vector<T>& list, int n) {
        return RandomItems<T>(list, n);
    }
    // With a predicate (item to bool): RandomMatches; with a weight (item to float): WeightedItems.
    template <class T, class F>
    requires std::is_invocable_v<F&, const T&>
    static auto GetRandom(std::vector<T>& list, int n, F&& predicateOrWeight) {
        if constexpr (IsPredicate<F, T>)
            return RandomMatches<T>(list, n, std::forward<F>(predicateOrWeight));
        else
            return WeightedItems<T>(list, n, std::forward<F>(predicateOrWeight));
    }

    // Shuffles the list, then appends its first n elements to `listBuffer` (not cleared first).
    template <class T>
    static void GetRandom(std::vector<T>& list, std::vector<T>& listBuffer, int n) {
        Shuffle(list);
        for (int i = 0; i < n && std::size_t(i) < list.size(); ++i)
            listBuffer.push_back(list[std::size_t(i)]);
    }

    // By weight (item to float): one item, the list unchanged; no draw when the weights add up
    // to 0 exactly, and an item of weight 0 is never chosen. By predicate (item to bool): the
    // list is shuffled, then its first element that passes is taken.
    template <class T, class F>
    requires std::is_invocable_v<F&, const T&>
    static bool TryGetRandom(std::vector<T>& list, F&& predicateOrWeight, T& result) {
        if constexpr (IsPredicate<F, T>)
            return TryGetMatch(list, predicateOrWeight, result);
        else
            return TryGetWeighted(list, predicateOrWeight, result);
    }

private:
    template <class F, class T>
    static constexpr bool IsPredicate =
        std::is_same_v<std::decay_t<std::invoke_result_t<F&, const T&>>, bool>;

    template <class T, class F>
    static bool TryGetWeighted(const std::vector<T>& list, F& getWeight, T& result) {
        float total = 0;
        for (const T& item : list)
            total += float(getWeight(item));
        if (total == 0) {
            result = T{};
            return false;
        }
        const float r = engine::Random::Range(0.f, total);
        float sum = 0;
        std::optional<std::size_t> lastPositive;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float weight = float(getWeight(list[i]));
            sum += weight;
            if (!(weight > 0)) continue;
            if (sum > r) {
                result = list[i];
                return true;
            }
            lastPositive = i;
        }
        // A draw of the total itself belongs to the last item that has any weight.
        if (lastPositive && r >= total) {
            result = list[*lastPositive];
            return true;
        }
        result = T{};
        return false;
    }

    template <class T, class F>
    static bool TryGetMatch(std::vector<T>& list, F& predicate, T& result) {
        Shuffle(list);
        for (const T& item : list)
            if (predicate(item)) {
                result = item;
                return true;
            }
        result = T{};
        return false;
    }
};

// ---- Lazy sequences ------------------------------------------------------------------------
// Each begin() starts an enumeration (the first request); ++ is the next request.

template <class T>
class ListExtender::RandomItems {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const T& operator*() const { return (*_list)[std::size_t(_i)]; }
        Iterator& operator++() {
            ++_i;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            return !_list || _i >= _n || std::size_t(_i) >= _list->size();
        }

    private:
        friend class RandomItems;
        Iterator(std::vector<T>* list, int n) : _list(list), _n(n) {}
        std::vector<T>* _list = nullptr;
        int _n = 0;
        int _i = 0;
    };

    Iterator begin() const {
        Shuffle(*_list);
        return Iterator(_list, _n);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class ListExtender;
    RandomItems(std::vector<T>& list, int n) : _list(&list), _n(n) {}
    std::vector<T>* _list;
    int _n;
};

template <class T>
class ListExtender::RandomMatches {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const T& operator*() const { return (*_list)[std::size_t(_i)]; }
        Iterator& operator++() {
            ++_i;
            Seek();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _done; }

    private:
        friend class RandomMatches;
        Iterator(std::vector<T>* list, int n, const std::function<bool(const T&)>* predicate)
            : _list(list), _predicate(predicate), _n(n) {
            Seek();
        }
        // To the next element that passes; a rejected one does not count toward n.
        void Seek() {
            while (_i < _n && std::size_t(_i) < _list->size()) {
                if ((*_predicate)((*_list)[std::size_t(_i)])) {
                    _done = false;
                    return;
                }
                ++_n;
                ++_i;
            }
            _done = true;
        }
        std::vector<T>* _list = nullptr;
        const std::function<bool(const T&)>* _predicate = nullptr;
        int _n = 0;
        int _i = 0;
        bool _done = true;
    };

    Iterator begin() const {
        Shuffle(*_list);
        return Iterator(_list, _n, &_predicate);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class ListExtender;
    RandomMatches(std::vector<T>& list, int n, std::function<bool(const T&)> predicate)
        : _list(&list), _n(n), _predicate(std::move(predicate)) {}
    std::vector<T>* _list;
    int _n;
    std::function<bool(const T&)> _predicate;
};

template <class T>
class ListExtender::WeightedItems {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const T& operator*() const { return (*_state->list)[std::size_t(_state->selected)]; }
        Iterator& operator++() {
            State& s = *_state;
            if (s.selected >= 0) s.list->erase(s.list->begin() + s.selected);
            s.selected = -1;
            ++s.i;
            Step();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_state || _state->done; }

    private:
        friend class WeightedItems;
        struct State {
            std::vector<T>* list;
            int n;
            std::unordered_map<T, float> weights;
            int i = 0;
            int selected = -1;
            bool done = false;
        };

        Iterator(std::vector<T>* list, int n, const std::function<float(const T&)>& getWeight)
            : _state(std::make_shared<State>(State{list, n, {}})) {
            State& s = *_state;
            if (n <= 0 || list->empty()) {
                s.done = true;
                return;
            }
            for (const T& item : *list) {
                if constexpr (std::is_pointer_v<T>)
                    if (!item) throw engine::ArgumentNullException("An item of a weighted draw is null.");
                if (!s.weights.emplace(item, getWeight(item)).second)
                    throw engine::ArgumentException("An item with the same key has already been added.");
            }
            Step();
        }

        // One draw, until an item is selected or the sequence ends. An item of weight 0 is
        // never selected: a draw of 0 passes leading zero weights, and a draw of the total
        // lands on the last item that has weight.
        void Step() {
            State& s = *_state;
            const std::vector<T>& list = *s.list;
            while (s.i < s.n) {
                float total = 0;
                for (const T& item : list)
                    total += s.weights.at(item);
                if (total == 0) break;
                const float r = engine::Random::Range(0.f, total);
                float sum = 0;
                for (std::size_t k = 0; k < list.size(); ++k) {
                    const float weight = s.weights.at(list[k]);
                    sum += weight;
                    if (weight > 0 && sum >= r) {
                        s.selected = int(k);
                        return;
                    }
                }
                ++s.i;
            }
            s.done = true;
        }

        std::shared_ptr<State> _state;
    };

    Iterator begin() const { return Iterator(_list, _n, _getWeight); }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class ListExtender;
    WeightedItems(std::vector<T>& list, int n, std::function<float(const T&)> getWeight)
        : _list(&list), _n(n), _getWeight(std::move(getWeight)) {}
    std::vector<T>* _list;
    int _n;
    std::function<float(const T&)> _getWeight;
};

} // namespace orvane

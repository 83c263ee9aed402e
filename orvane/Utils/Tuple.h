/*
 * Builds each larger tuple by inheriting from the one a size smaller and adding one item, so a
 * tuple of three can be passed by reference or pointer where a tuple of its first two types is
 * expected. The general template is only declared, which makes other non-empty sizes fail to
 * compile. The empty form holds no items and only creates the others, under shared ownership.
 */
#pragma once

#include <memory>
#include <utility>

namespace orvane {

// Mutable groups of two to five values, shared by reference: two tuples made from the same
// items are still two objects. `Tuple<>` is the factory: Tuple<>::Create(a, b).
template <class... T>
class Tuple;

template <class T1, class T2>
class Tuple<T1, T2> {
public:
    Tuple(T1 item1, T2 item2) : _item1(std::move(item1)), _item2(std::move(item2)) {}
    // Virtual, so a larger tuple deleted through a pointer to a smaller one destroys its extra
    // items too.
    virtual ~Tuple() = default;

    // The reference points into the tuple: it shows later SetItem1 calls and is valid only while
    // the tuple lives.
    const T1& Item1() const { return _item1; }
    void SetItem1(T1 value) { _item1 = std::move(value); }
    const T2& Item2() const { return _item2; }
    void SetItem2(T2 value) { _item2 = std::move(value); }

private:
    T1 _item1;
    T2 _item2;
};

template <class T1, class T2, class T3>
class Tuple<T1, T2, T3> : public Tuple<T1, T2> {
public:
    Tuple(T1 item1, T2 item2, T3 item3)
        : Tuple<T1, T2>(std::move(item1), std::move(item2)), _item3(std::move(item3)) {}

    const T3& Item3() const { return _item3; }
    void SetItem3(T3 value) { _item3 = std::move(value); }

private:
    T3 _item3;
};

template <class T1, class T2, class T3, class T4>
class Tuple<T1, T2, T3, T4> : public Tuple<T1, T2, T3> {
public:
    Tuple(T1 item1, T2 item2, T3 item3, T4 item4)
        : Tuple<T1, T2, T3>(std::move(item1), std::move(item2), std::move(item3)), _item4(std::move(item4)) {}

    const T4& Item4() const { return _item4; }
    void SetItem4(T4 value) { _item4 = std::move(value); }

private:
    T4 _item4;
};

template <class T1, class T2, class T3, class T4, class T5>
class Tuple<T1, T2, T3, T4, T5> : public Tuple<T1, T2, T3, T4> {
public:
    Tuple(T1 item1, T2 item2, T3 item3, T4 item4, T5 item5)
        : Tuple<T1, T2, T3, T4>(std::move(item1), std::move(item2), std::move(item3), std::move(item4)),
          _item5(std::move(item5)) {}

    const T5& Item5() const { return _item5; }
    void SetItem5(T5 value) { _item5 = std::move(value); }

private:
    T5 _item5;
};

template <>
class Tuple<> {
public:
    Tuple() = delete;

    // Item types are deduced by value: Create("a", 1) stores a const char* and an int, not a copy
    // of the text.
    template <class... T>
    requires(sizeof...(T) >= 2 && sizeof...(T) <= 5) static std::shared_ptr<Tuple<T...>> Create(T... items) {
        return std::make_shared<Tuple<T...>>(std::move(items)...);
    }
};

} // namespace orvane

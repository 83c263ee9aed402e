#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace engine {

// How a tween reads and writes the value it animates. An accessor offers Value, Alive (false once
// its object is gone), Get, Set and Clear (drop what it holds when its tween is recycled).

// Through any getter and setter (Tweens::To).
template <class T>
struct FunctionAccessor {
    using Value = T;
    std::function<void(T)> setter; // first: every update calls it
    std::function<T()> getter;

    bool Alive() const { return true; }
    T Get() const { return getter(); }
    void Set(const T& value) const { setter(value); }
    void Clear() {
        getter = nullptr;
        setter = nullptr;
    }
};

// A property of an engine object, through two plain functions: the shortcut tweens (moves,
// fades...) are built on it. The tween dies quietly once the object is destroyed.
template <class Owner, class T>
struct PropertyAccessor {
    using Value = T;
    using Getter = T (*)(const Owner&);
    using Setter = void (*)(Owner&, const T&);

    Ref<Owner> owner;
    Getter get = nullptr;
    Setter set = nullptr;

    bool Alive() const { return static_cast<bool>(owner); }
    T Get() const { return get(*owner.Get()); }
    void Set(const T& value) const { set(*owner.Get(), value); }
    void Clear() { owner.Reset(); }
};

} // namespace engine

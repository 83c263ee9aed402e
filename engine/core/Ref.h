/*
 * Provides a counted weak handle that notices when its object is destroyed. Handles to one object
 * share its ObjectSlot: each set handle holds one count on the slot, and the slot's object pointer
 * tells whether the object is still there. The count keeps track of handles, not owners, so a Ref
 * does not keep the object alive. Access goes through Get, which tests the slot before giving out
 * the stored pointer.
 */
#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace engine {

// A weak handle to an engine object (or to an interface an object implements). It reads as
// none once the object is destroyed, in O(1), and never dangles.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* pointer) { Assign(pointer); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        // Goes through Get, so a destroyed source gives an unset handle. The same-type copy below
        // instead keeps the slot and still knows it was assigned.
        Assign(other.Get());
    }

    Ref(const Ref& other) noexcept : _slot(other._slot), _pointer(other._pointer) {
        if (_slot) ++_slot->refs;
    }
    // Takes over the source's count, so refs stays unchanged and the source must be cleared to
    // avoid releasing it twice.
    Ref(Ref&& other) noexcept : _slot(other._slot), _pointer(other._pointer) {
        other._slot = nullptr;
        other._pointer = nullptr;
    }
    Ref& operator=(const Ref& other) noexcept {
        if (this != &other) {
            if (other._slot) ++other._slot->refs;
            Release();
            _slot = other._slot;
            _pointer = other._pointer;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        // Without this test, moving a handle onto itself would release its slot and leave it
        // unset.
        if (this != &other) {
            Release();
            _slot = other._slot;
            _pointer = other._pointer;
            other._slot = nullptr;
            other._pointer = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* pointer) {
        // Assign does not release the old slot and returns early for null, so the old target has
        // to go first.
        Release();
        Assign(pointer);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Release();
        return *this;
    }
    ~Ref() { Release(); }

    // The object, or none when unset or destroyed.
    T* Get() const noexcept { return (_slot && _slot->object) ? _pointer : nullptr; }
    explicit operator bool() const noexcept { return _slot && _slot->object; }

    // Member access on a destroyed or unset handle raises instead of touching freed memory.
    T* operator->() const {
        if (T* p = Get()) return p;
        ThrowMissing();
    }
    T& operator*() const { return *operator->(); }

    // Whether the handle was ever pointed at an object (destroyed or not).
    bool WasAssigned() const noexcept { return _slot != nullptr; }
    const ObjectSlot* Slot() const noexcept { return _slot; }

    void Reset() noexcept { Release(); }

    template <class U>
    Ref<U> As() const {
        // Casting none gives none, and so does an object that is not a U; the result is an unset
        // handle in both cases.
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Compares live objects, so a destroyed handle equals an unset one.
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    // Expects a handle that holds no slot. For null, a destroyed object or an interface whose
    // implementer is not an Object, the handle stays unset.
    void Assign(T* pointer) {
        if (!pointer) return;
        const Object* object;
        // An interface type has no static path to Object, so the implementing object is found at
        // run time.
        if constexpr (std::is_base_of_v<Object, T>)
            object = pointer;
        else
            object = dynamic_cast<const Object*>(pointer);
        if (!object || object->IsDestroyed()) return;
        _slot = object->Slot();
        ++_slot->refs;
        _pointer = pointer;
    }
    void Release() noexcept {
        if (_slot) detail::ReleaseSlot(_slot);
        // Clearing the fields makes a second Release harmless, such as the destructor running
        // after Reset.
        _slot = nullptr;
        _pointer = nullptr;
    }
    [[noreturn]] void ThrowMissing() const {
        // The slot outlives the object while handles count on it, which tells a destroyed target
        // from one never set.
        if (_slot) throw MissingReferenceException("The object of this reference has been destroyed.");
        throw NullReferenceException("The reference is not set to an object.");
    }

    ObjectSlot* _slot = nullptr;
    // Kept apart from the slot's object because an interface can sit at a different address from
    // its Object; read only after the slot shows the object alive.
    T* _pointer = nullptr;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.Slot());
    }
};

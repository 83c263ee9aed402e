#pragma once

#include "engine/core/Codec.h"
#include "orvane/Extenders/StringExtender.h"
#include "orvane/Utils/TypeNames.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

namespace orvane {

// An optional value of editor-set data with an explicit has-value switch: the switch and the
// value are set apart (turning the switch off keeps the last value), so read HasValue first.
// For a pointer-like T, "none" is a null value; any other value counts as present.
template <class T>
class NullableObject {
public:
    NullableObject() = default;
    NullableObject(T value) : _hasValue(!IsNone(value)), _value(std::move(value)) {}

    static void DeclareFields(engine::FieldSet<NullableObject>& f) {
        f.Add("_hasValue", &NullableObject::_hasValue).Add("_value", &NullableObject::_value);
    }

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _hasValue = !IsNone(value);
        _value = std::move(value);
    }
    bool HasValue() const { return _hasValue; }
    // The switch alone; the value stays.
    void SetHasValue(bool hasValue) { _hasValue = hasValue; }

    operator const T&() const { return _value; }

    // The label of the switch in an inspector: the class name (of the pointee for a pointer or
    // a handle) as title words.
    static std::string ToggleLabel() { return StringExtender::ToTitle(ShortTypeName<Named>()); }

private:
    template <class U>
    struct Pointee {
        using type = U;
    };
    template <class U>
    requires requires(const U& u) { u.operator->(); }
    struct Pointee<U> {
        using type = std::remove_pointer_t<decltype(std::declval<const U&>().operator->())>;
    };
    using Named = typename Pointee<std::remove_pointer_t<T>>::type;

    static bool IsNone(const T& value) {
        if constexpr (requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }

    bool _hasValue = false;
    T _value{};
};

} // namespace orvane

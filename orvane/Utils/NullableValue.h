#pragma once

#include "engine/core/Codec.h"

#include <optional>

namespace orvane {

// An optional value of editor-set data, convertible to and from std::optional.
template <class T>
struct NullableValue {
    bool HasValue = false;
    T Value{};

    NullableValue() = default;
    NullableValue(const std::optional<T>& value) : HasValue(value.has_value()), Value(value.value_or(T{})) {}

    static void DeclareFields(engine::FieldSet<NullableValue>& f) {
        f.Add("HasValue", &NullableValue::HasValue).Add("Value", &NullableValue::Value);
    }

    operator std::optional<T>() const { return HasValue ? std::optional<T>(Value) : std::nullopt; }
};

} // namespace orvane

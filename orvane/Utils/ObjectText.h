#pragma once

#include "engine/core/Ref.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/globalization/Format.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane {

// The text of "any value" where the framework writes one: none for a missing value (a null
// pointer or handle, an empty optional, nullptr); numbers, texts and bools as the culture's
// composite formatting writes them without a format; anything else through its ToString.
class ObjectText {
public:
    ObjectText() = delete;

    template <class T>
    static std::optional<std::string>
    Of(const T& value, const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture()) {
        if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            if (!value) return std::nullopt;
            return std::string(value);
        } else if constexpr (std::is_pointer_v<T>) {
            if (!value) return std::nullopt;
            return Of(*value, culture);
        } else if constexpr (IsOptional<T>::value) {
            if (!value) return std::nullopt;
            return Of(*value, culture);
        } else if constexpr (IsRef<T>::value) {
            if (!value) return std::nullopt;
            return Of(*value.Get(), culture);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view> ||
                             requires(const T& v) { v.ToString(std::string_view(), culture); }) {
            return engine::FormatArg(value).ToString({}, culture);
        } else {
            return value.ToString();
        }
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class U>
    struct IsOptional<std::optional<U>> : std::true_type {};
    template <class T>
    struct IsRef : std::false_type {};
    template <class U>
    struct IsRef<engine::Ref<U>> : std::true_type {};
};

} // namespace orvane

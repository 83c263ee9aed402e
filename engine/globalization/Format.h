#pragma once

#include "engine/globalization/CultureInfo.h"
#include "engine/globalization/NumberFormat.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of a composite format: a number, a text, a bool, or any value with
// `std::string ToString(std::string_view format, const CultureInfo&) const` (dates, spans).
// It refers to the caller's value, so it lives only within the call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : _value(&value), _write(&Write<T>) {}

    std::string ToString(std::string_view format, const CultureInfo& culture) const {
        return _write(_value, format, culture);
    }

private:
    using Writer = std::string (*)(const void*, std::string_view, const CultureInfo&);

    template <class T>
    static std::string Write(const void* p, std::string_view format, const CultureInfo& culture) {
        const T& value = *static_cast<const T*>(p);
        if constexpr (std::is_same_v<T, bool>)
            return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, char>)
            return std::string(1, value);
        else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>)
            return NumberFormat::Format(value, format, culture);
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return value.ToString(format, culture);
    }

    const void* _value;
    Writer _write;
};

// Composite formatting: "{index[,alignment][:format]}" items in a text, "{{" and "}}" for braces.
// A positive alignment pads on the left, a negative one on the right. Raises FormatException for
// a malformed text or an index without argument.
std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(const CultureInfo& culture, std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatWith(culture, format, list);
}

// Under the current culture.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return Format(CultureInfo::CurrentCulture(), format, args...);
}

} // namespace engine

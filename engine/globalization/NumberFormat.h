#pragma once

#include "engine/globalization/CultureInfo.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Numbers as text, with the format strings the game writes, on a culture's signs.
//
// Standard formats (a letter and an optional precision):
//   "" / "G" / "R"  integers in full; reals in their shortest round-trip digits, in
//                   exponent form ("1E+15") from 10^15 (10^9 for floats) and below 10^-4
//   "D<n>"          integers only, zero-padded to n digits
//   "N<n>" / "n"    grouped, n decimals (the culture's default, 2, when n is not given)
//   "C<n>" / "c"    currency: grouped, n decimals (the culture's currency default), laid out
//                   with the culture's currency symbol and patterns
//   "F<n>"          n decimals, no groups
//   "E<n>" / "e"    one digit, n decimals (6 by default), "E", sign, at least 3 exponent digits
//   "X<n>" / "x"    integers only, hexadecimal (two's complement of the type's width), padded
// Custom formats: "0" (digit or zero), "#" (digit if any), "." (decimal point), "," (groups
// when between digit placeholders; divides by 1000 right before the point or the end),
// "%" (times 100), "\c" and '...' / "..." literals, ";" sections (positive;negative;zero);
// anything else stands as it is. Reals are first taken to 15 significant digits (7 for
// floats), as the platform the game was written for does, then rounded to the pattern.
// Every rounding is half away from zero. A negative value that prints as zero has no sign.
class NumberFormat {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        Format(T value, std::string_view format = {},
               const CultureInfo& culture = CultureInfo::CurrentCulture()) {
        return Format(value, format, culture.NumberFormat());
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        Format(T value, std::string_view format, const NumberFormatInfo& info) {
        const bool negative = value < 0;
        std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
        std::uint64_t bits = std::uint64_t(value);
        if constexpr (sizeof(T) < 8) bits &= (std::uint64_t(1) << (8 * sizeof(T))) - 1;
        return FormatInteger(negative, magnitude, bits, format, info);
    }
    static std::string Format(double value, std::string_view format = {},
                              const CultureInfo& culture = CultureInfo::CurrentCulture()) {
        return Format(value, format, culture.NumberFormat());
    }
    static std::string Format(float value, std::string_view format = {},
                              const CultureInfo& culture = CultureInfo::CurrentCulture()) {
        return Format(value, format, culture.NumberFormat());
    }
    // With signs of one's own (a culture's with another group separator, say).
    static std::string Format(double value, std::string_view format, const NumberFormatInfo& info);
    static std::string Format(float value, std::string_view format, const NumberFormatInfo& info);

private:
    static std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                                     std::string_view format, const NumberFormatInfo& info);
};

} // namespace engine

#pragma once

#include <string>

namespace orvane {

// Clamps, steps and display texts of 32-bit integers.
class Int32Extender {
public:
    // The lower bound is tested first, so it wins when the bounds are crossed.
    static int Range(int i, int minValue, int maxValue) {
        return i < minValue ? minValue : i > maxValue ? maxValue : i;
    }
    static int RangeMin(int i, int minValue) { return i < minValue ? minValue : i; }
    static int RangeMax(int i, int maxValue) { return i > maxValue ? maxValue : i; }
    static bool InRange(int i, int minInclusive, int maxExclusive) {
        return minInclusive <= i && i < maxExclusive;
    }

    // The nearest multiple of `nearest`, halves away from zero; `nearest` must not be 0. Near the
    // ends of the range, the nearest multiple that fits in an int.
    static int RoundToNearest(int value, int nearest);
    // In [0, length) for a positive length, negative values too; `length` must not be 0.
    static int Repeat(int value, int length) {
        const long long wide = length; // INT_MIN % -1 and the sum overflow in an int
        return int(((value % wide) + wide) % wide);
    }

    // The cached text of the value clamped to [0, 9999].
    static const std::string& ToStringNoAlloc(int value);
    // 999, 1.2k, 2147.4m: truncated, never rounded up. Below 1000 the current culture's text.
    static std::string ToShortString(int value, bool twoDigits = false, bool forceDecimals = false);
    // 1 to 3999; the empty text otherwise.
    static std::string ToRomanString(int value);
    // Grouped with spaces ("1 234 567") / with commas ("1,234,567"), whatever the culture.
    static std::string ToSpaceCurrency(int value);
    static std::string ToCommaCurrency(int value);
};

} // namespace orvane

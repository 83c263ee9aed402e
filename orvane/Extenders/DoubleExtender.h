#pragma once

#include <string>

namespace orvane {

// Clamps and display texts of doubles.
class DoubleExtender {
public:
    static double Range(double i, double minValue, double maxValue) {
        return i < minValue ? minValue : i > maxValue ? maxValue : i;
    }
    static double RangeMin(double i, double minValue) { return i < minValue ? minValue : i; }
    static double RangeMax(double i, double maxValue) { return i > maxValue ? maxValue : i; }
    // Both ends included.
    static bool InRange(double i, double minValue, double maxValue) { return minValue <= i && i <= maxValue; }

    // The cached text of the value clamped to [0, 9999] and truncated.
    static const std::string& ToStringNoAlloc(double value);
    // "999", "1.2k", "1aa"; from 1e93 the exponent form "1.5E+093". Truncated to `decimals`
    // (0 or more), culture-independent; below 1000 grouped and rounded ("1,000" for 999.5).
    static std::string ToShortString(double value, int decimals = 1, bool forceDecimals = false);
    // Of the whole part, for values above 0 and below 4000; the empty text otherwise.
    static std::string ToRomanString(double value);
    // Rounded to a whole number, groups separated by a space.
    static std::string ToSpacedString(double value);
};

} // namespace orvane

#pragma once

// The decimal digits of a number, as the formatters round and lay them out. Not for use
// outside engine/globalization and engine/time.

#include "engine/globalization/CultureInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::globalization_detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // significant digits, without leading or trailing zeros; empty for zero
    int scale = 0;      // the value is 0.digits times 10 to the power of scale

    bool IsZero() const { return digits.empty(); }

    static DecimalDigits FromInteger(bool negative, std::uint64_t magnitude);
    // significantDigits: 0 for every digit of the exact binary value, -1 for the shortest
    // digits that read back as the same value, else that many digits (correctly rounded).
    static DecimalDigits FromDouble(double value, int significantDigits);
    static DecimalDigits FromFloat(float value, int significantDigits);

    // Keeps the first `count` digits, rounding half away from zero.
    void RoundToDigits(int count);
    void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }

    // The digits before the point ("" for a value below 1), and `count` digits after it.
    std::string IntegerPart() const;
    std::string FractionPart(int count) const;
};

// Writes integer digits with the culture's group separator and sizes.
void AppendGrouped(std::string& out, std::string_view digits, const NumberFormatInfo& info);

} // namespace engine::globalization_detail

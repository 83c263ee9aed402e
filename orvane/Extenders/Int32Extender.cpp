/*
 * Rounds and formats 32-bit integers, handing the rounding to the 64-bit helper and the cached and
 * Roman texts to NumberTexts. The short form does its own arithmetic, in floating point.
 */
#include "orvane/Extenders/Int32Extender.h"

#include "engine/globalization/NumberFormat.h"
#include "orvane/Extenders/Int64Extender.h"
#include "orvane/Extenders/NumberTexts.h"

#include <cmath>
#include <limits>

namespace orvane {

using engine::CultureInfo;
using engine::NumberFormat;

int Int32Extender::RoundToNearest(int value, int nearest) {
    // With the int limits as bounds the cast back loses nothing: 2147483647 to the nearest 10
    // would be 2147483650, which does not fit, so the result is 2147483640.
    return int(Int64Extender::RoundToNearestWithin(value, nearest, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

const std::string& Int32Extender::ToStringNoAlloc(int value) {
    return NumberTexts::Small(value);
}

std::string Int32Extender::ToShortString(int value, bool twoDigits, bool forceDecimals) {
    if (value < 1000) return NumberFormat::Format(value, "", CultureInfo::CurrentCulture());
    // Through a 32-bit float, as the figures always were: large values lose their low digits.
    const float f = float(value);
    const bool thousands = value < 1000000;
    // The divisor leaves the wanted decimals as whole digits, so truncation drops only the rest:
    // 1290 / 100 gives 12.9, cut to 12, and 12 / 10 shows 1.2.
    const float divisor = thousands ? (twoDigits ? 10.f : 100.f) : (twoDigits ? 10000.f : 100000.f);
    const float quotient = f / divisor;
    const double shown = std::trunc(double(quotient)) / (twoDigits ? 100.0 : 10.0);
    // `#` omits a trailing zero and `0` keeps it: 2000 reads 2k, or 2.0k with forced decimals.
    const char* pattern = twoDigits ? (forceDecimals ? "0.00" : "0.##") : (forceDecimals ? "0.0" : "0.#");
    return NumberFormat::Format(shown, std::string(pattern) + (thousands ? "k" : "m"),
                                CultureInfo::InvariantCulture());
}

std::string Int32Extender::ToRomanString(int value) {
    return NumberTexts::Roman(value);
}

std::string Int32Extender::ToSpaceCurrency(int value) {
    return NumberFormat::Format(value, "N0", NumberTexts::SpaceGrouped());
}

std::string Int32Extender::ToCommaCurrency(int value) {
    return NumberFormat::Format(value, "N0", CultureInfo::InvariantCulture());
}

} // namespace orvane

/*
 * Rounds 64-bit integers to multiples and formats them as short, grouped, Roman or size texts.
 * Rounding takes the quotient in double, then multiplies and bounds the product in 128-bit
 * arithmetic. The short form picks a unit from a table and truncates, while the size form divides
 * by 1024 step by step and leaves the rounding to the formatter.
 */
#include "orvane/Extenders/Int64Extender.h"

#include "engine/globalization/Format.h"
#include "engine/globalization/NumberFormat.h"
#include "orvane/Extenders/NumberTexts.h"

#include <array>
#include <cmath>
#include <limits>

namespace orvane {

using engine::CultureInfo;
using engine::NumberFormat;

namespace {

// Rows must stay in ascending order of `below`, which the search in ToShortString relies on.
// `divisor` is a tenth of the unit and `twoDigitsDivisor` a hundredth, so the decimals to show
// survive as whole digits.
struct ShortUnit {
    std::int64_t below; // the range ends here
    float divisor;
    float twoDigitsDivisor;
    const char* unit;
};

// The divisors are 32-bit floats: 1e11 is 99,999,997,952 and the figures are what it gives.
constexpr std::array<ShortUnit, 4> kShortUnits{{
    {1'000'000, 100.f, 10.f, "k"},
    {1'000'000'000, 100000.f, 10000.f, "m"},
    {1'000'000'000'000, 100000000.f, 10000000.f, "b"},
    {INT64_MAX, 1e11f, 1e10f, "t"},
}};

const std::array<const char*, 5> kSizeSuffixes{"B", "KB", "MB", "GB", "TB"};

} // namespace

std::int64_t Int64Extender::RoundToNearest(std::int64_t value, std::int64_t nearest) {
    return RoundToNearestWithin(value, nearest, std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max());
}

std::int64_t Int64Extender::RoundToNearestWithin(std::int64_t value, std::int64_t nearest, std::int64_t low,
                                                 std::int64_t high) {
    // The quotient can reach 2^63 and the product 2^126: both are computed wide.
    const __int128 step = nearest < 0 ? -__int128(nearest) : __int128(nearest);
    // std::round takes halves away from zero: 25 with nearest 10 gives 2.5, then 3, then 30.
    const __int128 rounded = __int128(std::round(double(value) / double(nearest))) * nearest;
    // Integer division cuts toward zero, so either end moves to a multiple inside the range: with
    // high 127 and step 10, a rounded 130 becomes 120. This is why the range must hold 0;
    // otherwise the cut could leave it.
    if (rounded > high) return std::int64_t(high / step * step);
    if (rounded < low) return std::int64_t(low / step * step);
    return std::int64_t(rounded);
}

const std::string& Int64Extender::ToStringNoAlloc(std::int64_t value) {
    return NumberTexts::Small(value);
}

std::string Int64Extender::ToShortString(std::int64_t value, bool twoDigits, bool forceDecimals) {
    if (value < 1000) return NumberFormat::Format(value, "", CultureInfo::InvariantCulture());
    const float f = float(value);
    std::size_t u = 0;
    // The bound on u keeps the last row for everything from 1e12 up, so the `below` of that row is
    // never read. The exact integer is compared here, not its float copy.
    while (u + 1 < kShortUnits.size() && value >= kShortUnits[u].below)
        ++u;
    const ShortUnit& unit = kShortUnits[u];
    const float quotient = f / (twoDigits ? unit.twoDigitsDivisor : unit.divisor);
    // 1,290,000,000 over 1e8 gives 12.9, cut to 12 and shown as 1.2b; with two digits it is 129,
    // shown as 1.29b.
    const double shown = std::trunc(double(quotient)) / (twoDigits ? 100.0 : 10.0);
    const char* pattern = twoDigits ? (forceDecimals ? "0.00" : "0.##") : (forceDecimals ? "0.0" : "0.#");
    return NumberFormat::Format(shown, std::string(pattern) + unit.unit, CultureInfo::InvariantCulture());
}

std::string Int64Extender::ToRomanString(std::int64_t value) {
    return NumberTexts::Roman(value);
}

std::string Int64Extender::ToSpaceCurrency(std::int64_t value) {
    return NumberFormat::Format(value, "N0", NumberTexts::SpaceGrouped());
}

std::string Int64Extender::ToCommaCurrency(std::int64_t value) {
    return NumberFormat::Format(value, "N0", CultureInfo::InvariantCulture());
}

std::string Int64Extender::ToSizeString(std::int64_t value, int decimals, bool forceDecimals) {
    double x = double(value);
    std::size_t index = 0;
    // Smaller values, negative ones included, stay unscaled in B.
    if (value >= 1024) {
        do {
            x *= 1.0 / 1024.0;
            // Scaling stops at TB, so 1024 to the fifth power reads 1024 TB.
            ++index;
        } while (x >= 1024 && index < kSizeSuffixes.size() - 1);
    }
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    if (decimals <= 0) return engine::Format(culture, "{0:0} {1}", x, kSizeSuffixes[index]);
    // More than two decimals count as two: 1536 reads 1.5 KB, or 1.50 KB when forced.
    const char* pattern = decimals == 1 ? (forceDecimals ? "0.0" : "0.#") : (forceDecimals ? "0.00" : "0.##");
    return NumberFormat::Format(x, pattern, culture) + " " + kSizeSuffixes[index];
}

} // namespace orvane

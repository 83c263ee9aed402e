/*
 * Turns doubles into display texts: cached small numbers, short forms with a unit, Roman numerals
 * and space-grouped figures. The cached and Roman texts check the range before casting to an
 * integer, since casting a NaN or an out-of-range double is undefined.
 */
#include "orvane/Extenders/DoubleExtender.h"

#include "engine/globalization/NumberFormat.h"
#include "orvane/Extenders/NumberTexts.h"

#include <array>
#include <cmath>

namespace orvane {

using engine::CultureInfo;
using engine::NumberFormat;

namespace {

struct Unit {
    // The lowest value that takes this unit, and also its divisor.
    double from;
    const char* name;
};

// Powers of a thousand: k, m, b, t, then the two-letter units aa to az.
constexpr std::array<Unit, 30> kUnits{{
    {1e3, "k"},   {1e6, "m"},   {1e9, "b"},   {1e12, "t"},  {1e15, "aa"}, {1e18, "ab"},
    {1e21, "ac"}, {1e24, "ad"}, {1e27, "ae"}, {1e30, "af"}, {1e33, "ag"}, {1e36, "ah"},
    {1e39, "ai"}, {1e42, "aj"}, {1e45, "ak"}, {1e48, "al"}, {1e51, "am"}, {1e54, "an"},
    {1e57, "ao"}, {1e60, "ap"}, {1e63, "aq"}, {1e66, "ar"}, {1e69, "as"}, {1e72, "at"},
    {1e75, "au"}, {1e78, "av"}, {1e81, "aw"}, {1e84, "ax"}, {1e87, "ay"}, {1e90, "az"},
}};
// A thousand times the last unit.
constexpr double kUnitsEnd = 1e93;

} // namespace

const std::string& DoubleExtender::ToStringNoAlloc(double value) {
    // Negated so that a NaN, like zero and negative values, gives the text of 0.
    if (!(value > 0)) return NumberTexts::Small(0);
    return NumberTexts::Small(value >= 9999 ? 9999 : std::int64_t(value));
}

std::string DoubleExtender::ToShortString(double value, int decimals, bool forceDecimals) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    // Negative values of any size end here too, so -5000 gets no unit.
    if (value < 1000) return NumberFormat::Format(value, "N0", invariant);
    const double p = std::pow(10.0, double(decimals));
    // Also true for a NaN, which fails the test against 1000 as well.
    if (!(value < kUnitsEnd))
        return NumberFormat::Format(std::trunc(p * value) / p, "E" + std::to_string(decimals), invariant);
    std::size_t u = 0;
    while (u + 1 < kUnits.size() && value >= kUnits[u + 1].from)
        ++u;
    // Scaling by p before truncating keeps just the wanted decimals: 1,290,000 with one decimal
    // gives 1.29, then 12.9, cut to 12, then 1.2. In the pattern below, `#` drops trailing zeros,
    // so 2000 reads 2k unless decimals are forced.
    const double quotient = std::trunc(p * (value / kUnits[u].from)) / p;
    std::string pattern;
    if (forceDecimals)
        pattern = "N" + std::to_string(decimals);
    else if (decimals == 0)
        pattern = "0";
    else
        pattern = "0." + std::string(std::size_t(decimals), '#');
    return NumberFormat::Format(quotient, pattern, invariant) + kUnits[u].name;
}

std::string DoubleExtender::ToRomanString(double value) {
    if (!(value > 0 && value < 4000)) return {};
    return NumberTexts::Roman(std::int64_t(value));
}

std::string DoubleExtender::ToSpacedString(double value) {
    return NumberFormat::Format(value, "n", NumberTexts::SpaceGroupedWholeNumbers());
}

} // namespace orvane

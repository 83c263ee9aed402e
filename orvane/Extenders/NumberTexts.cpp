/*
 * Supplies number texts and number formats, with the cached ones built on first use and then
 * shared by reference. Roman numerals are assembled anew for each call from a digit table.
 */
#include "orvane/Extenders/NumberTexts.h"

#include <array>

namespace orvane {

namespace {

// Rows: units, tens, hundreds, thousands; columns: the digit.
const std::array<std::array<const char*, 10>, 4> kNumerals{{
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "", "", "", "", "", ""},
}};

} // namespace

std::string NumberTexts::Roman(std::int64_t value) {
    // The upper limit keeps the place within the four rows and the thousands digit at 3 or less,
    // beyond which that row is blank.
    if (value < 1 || value > 3999) return {};
    std::string text;
    // Digits come lowest first, so each numeral goes in front: 1994 grows as IV, XCIV, CMXCIV,
    // MCMXCIV.
    for (std::size_t place = 0; value > 0; ++place, value /= 10)
        text.insert(0, kNumerals[place][std::size_t(value % 10)]);
    return text;
}

const std::string& NumberTexts::Small(std::int64_t value) {
    static const std::array<std::string, 10000> texts = [] {
        std::array<std::string, 10000> all;
        for (int i = 0; i < 10000; ++i)
            all[std::size_t(i)] = std::to_string(i);
        return all;
    }();
    if (value < 0) value = 0;
    if (value > 9999) value = 9999;
    return texts[std::size_t(value)];
}

const engine::NumberFormatInfo& NumberTexts::SpaceGrouped() {
    static const engine::NumberFormatInfo info = [] {
        engine::NumberFormatInfo i = engine::CultureInfo::InvariantCulture().NumberFormat();
        i.groupSeparator = " ";
        return i;
    }();
    return info;
}

const engine::NumberFormatInfo& NumberTexts::SpaceGroupedWholeNumbers() {
    static const engine::NumberFormatInfo info = [] {
        // Works on a copy, so the shared SpaceGrouped format keeps its own decimal count.
        engine::NumberFormatInfo i = SpaceGrouped();
        i.numberDecimalDigits = 0;
        return i;
    }();
    return info;
}

} // namespace orvane

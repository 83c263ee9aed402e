/*
 * Orders two dotted version strings by cutting both at the dots and comparing the numbers pair by
 * pair from the left, so the first unequal pair decides. The parts are views into the caller's
 * text and are parsed only when their turn comes, so a malformed part behind a difference raises
 * nothing.
 */
#include "orvane/Utils/VersionUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/globalization/CultureInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

namespace {

std::vector<std::string_view> SplitParts(std::string_view version) {
    if (version.empty()) version = "0";
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    // The index runs one step past the last character so that the end of the text closes the final
    // part just as a dot would: "1.2" gives "1" and "2".
    for (std::size_t i = 0; i <= version.size(); ++i)
        if (i == version.size() || version[i] == '.') {
            parts.push_back(version.substr(begin, i - begin));
            begin = i + 1;
        }
    return parts;
}

bool IsNumberWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int ParseInt32(std::string_view text) {
    const auto& signs = engine::CultureInfo::CurrentCulture().NumberFormat();
    while (!text.empty() && IsNumberWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberWhite(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // The sign is whatever text the culture defines, possibly longer than one character. One sign
    // at most is removed, so "--1" and "- 1" fail at the digit check.
    if (!signs.negativeSign.empty() && text.starts_with(signs.negativeSign)) {
        negative = true;
        text.remove_prefix(signs.negativeSign.size());
    } else if (!signs.positiveSign.empty() && text.starts_with(signs.positiveSign)) {
        text.remove_prefix(signs.positiveSign.size());
    }
    if (text.empty()) throw engine::FormatException("Input string was not in a correct format.");
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') throw engine::FormatException("Input string was not in a correct format.");
        // After an overflow the sum stops growing, which keeps it within 64 bits, but the scan
        // goes on: a later non-digit still raises FormatException instead of OverflowException.
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The bound is the magnitude of the lowest Int32, one more than the highest.
            // 2147483648 therefore passes here and is accepted below only with a minus sign.
            overflow = value > 2147483648LL;
        }
    }
    if (overflow || (!negative && value > 2147483647LL))
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(negative ? -value : value);
}

} // namespace

int VersionUtils::Compare(std::string_view version1, std::string_view version2) {
    const std::vector<std::string_view> parts1 = SplitParts(version1);
    const std::vector<std::string_view> parts2 = SplitParts(version2);
    const std::size_t count = std::max(parts1.size(), parts2.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The shorter version is padded with zeros, so "1.2" equals "1.2.0", while "1.10" is above
        // "1.9" because 10 > 9.
        const int value1 = i < parts1.size() ? ParseInt32(parts1[i]) : 0;
        const int value2 = i < parts2.size() ? ParseInt32(parts2[i]) : 0;
        if (value1 < value2) return -1;
        if (value1 > value2) return 1;
    }
    return 0;
}

} // namespace orvane

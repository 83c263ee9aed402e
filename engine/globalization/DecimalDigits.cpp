/*
 * Turns integers, floats and doubles into a digit string with a decimal scale, then rounds and
 * cuts that string for the formatters. Binary values pass through the text std::to_chars writes,
 * so no floating-point arithmetic disturbs their digits. The factories leave the digits trimmed,
 * and rounding trims again because it can expose new zeros.
 */
#include "engine/globalization/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine::globalization_detail {

namespace {

// "00120" with scale 5 becomes "12" with scale 3. A dropped leading zero shifts the point, so the
// scale falls with it; a trailing zero changes nothing. Zero ends with no digits and scale 0, its
// sign flag untouched.
void Trim(DecimalDigits& d) {
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= int(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Reads the "d.ddde+x" text that to_chars writes in scientific form.
DecimalDigits FromScientific(const char* begin, const char* end, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    int exponent = 0;
    if (p != end) {
        ++p;
        // from_chars accepts a minus but not a plus.
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    // The text has one digit before the point, our form none: "1.25e+02" gives digits 125 and
    // scale 3, that is 0.125 times 1000.
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

template <class F>
DecimalDigits FromReal(F value, int significantDigits) {
    const bool negative = std::signbit(value);
    value = std::fabs(value);
    char buffer[800];
    std::to_chars_result result;
    // The shortest form must be sought in the value's own type: 0.1f gives the single digit 1,
    // while its double needs many more. The other branches may widen, since that is exact.
    if (significantDigits < 0)
        result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    else if (significantDigits == 0)
        // Every double is exact within 767 significant digits.
        result =
            std::to_chars(buffer, buffer + sizeof(buffer), double(value), std::chars_format::scientific, 767);
    else
        result = std::to_chars(buffer, buffer + sizeof(buffer), double(value), std::chars_format::scientific,
                               significantDigits - 1);
    return FromScientific(buffer, result.ptr, negative);
}

} // namespace

DecimalDigits DecimalDigits::FromInteger(bool negative, std::uint64_t magnitude) {
    DecimalDigits d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = int(d.digits.size());
    Trim(d);
    return d;
}

DecimalDigits DecimalDigits::FromDouble(double value, int significantDigits) {
    return FromReal(value, significantDigits);
}

DecimalDigits DecimalDigits::FromFloat(float value, int significantDigits) {
    return FromReal(value, significantDigits);
}

void DecimalDigits::RoundToDigits(int count) {
    // The value is then below a tenth of the last place kept: 0.004 at one decimal has scale -2
    // and count -1, and becomes zero.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    if (std::size_t(count) >= digits.size()) return;
    const bool up = digits[std::size_t(count)] >= '5';
    digits.resize(std::size_t(count));
    if (up) {
        // The carry runs through nines: "1296" cut to three digits turns 129 into 13, while "996"
        // cut to two runs out of digits and becomes "1" with a scale one higher.
        while (!digits.empty() && digits.back() == '9')
            digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++scale;
        } else {
            ++digits.back();
        }
    }
    Trim(*this);
}

std::string DecimalDigits::IntegerPart() const {
    if (scale <= 0) return {};
    std::string out = digits.substr(0, std::size_t(scale));
    // Puts back trimmed zeros: "12" with scale 4 is 1200.
    if (out.size() < std::size_t(scale)) out.append(std::size_t(scale) - out.size(), '0');
    return out;
}

std::string DecimalDigits::FractionPart(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Negative for zeros between the point and the first digit: 0.005 has scale -2, so three
        // places read indexes -2, -1 and 0 and give "005".
        int index = scale + i;
        out += (index >= 0 && std::size_t(index) < digits.size()) ? digits[std::size_t(index)] : '0';
    }
    return out;
}

void AppendGrouped(std::string& out, std::string_view digits, const NumberFormatInfo& info) {
    const auto& sizes = info.numberGroupSizes;
    if (sizes.empty() || sizes.front() <= 0) {
        out += digits;
        return;
    }
    // Where a separator goes, counted from the right.
    std::vector<bool> separatorBefore(digits.size() + 1, false);
    std::size_t position = 0;
    for (std::size_t g = 0;; ++g) {
        // With sizes {3, 2} and seven digits the marks fall before indexes 4 and 2, as in
        // 12,34,567.
        int size = sizes[std::min(g, sizes.size() - 1)];
        if (size <= 0) break;
        position += std::size_t(size);
        // Keeps a separator from standing in front of the first digit.
        if (position >= digits.size()) break;
        separatorBefore[digits.size() - position] = true;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && separatorBefore[i]) out += info.groupSeparator;
        out += digits[i];
    }
}

} // namespace engine::globalization_detail

/*
 * Writes numbers as text with a culture's signs, from a standard format or a custom pattern. The
 * public methods turn the value into DecimalDigits, let ParseStandard tell the two kinds of format
 * apart, and pass the digits to one writer per style. Writers that round do so before they ask for
 * the sign, so a value that rounds to zero shows none. A custom pattern is read twice: Shape
 * counts its placeholders, then Custom places the digits among the literals.
 */
#include "engine/globalization/NumberFormat.h"

#include "engine/globalization/DecimalDigits.h"

#include <cmath>
#include <vector>

namespace engine {

using globalization_detail::AppendGrouped;
using globalization_detail::DecimalDigits;

namespace {

constexpr int kMaxPrecision = 999;

struct StandardFormat {
    char letter = 'G'; // as written: the case of E and X is kept in the output
    // -1 means that none was written, which differs from 0: "F" takes the culture's decimals, "F0"
    // has none.
    int precision = -1;
};

// A letter with up to three digits is a standard format; anything else is a custom pattern.
bool ParseStandard(std::string_view format, StandardFormat& out) {
    // Leaves `out` at its defaults, which select the general form.
    if (format.empty()) return true;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    // A longer text such as "N1000" is thus read as a custom pattern, not refused.
    if (format.size() > 4) return false;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        // The first digit replaces the -1: "F12" goes from -1 to 1 to 12.
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    out.letter = c;
    out.precision = precision;
    return true;
}

[[noreturn]] void BadFormat() {
    throw FormatException("Format specifier was invalid.");
}

// The zero test covers negative zero and values rounded away: -0.001 at two decimals prints
// "0.00".
std::string Sign(const DecimalDigits& d, const NumberFormatInfo& info) {
    return d.negative && !d.IsZero() ? info.negativeSign : std::string();
}

std::string Fixed(DecimalDigits d, int decimals, bool grouped, const NumberFormatInfo& info) {
    d.RoundToDecimals(decimals);
    std::string out = Sign(d, info);
    std::string integer = d.IntegerPart();
    // A value below 1 has no integer digits, and 0.5 would otherwise start with the point.
    if (integer.empty()) integer = "0";
    if (grouped)
        AppendGrouped(out, integer, info);
    else
        out += integer;
    if (decimals > 0) out += info.decimalSeparator + d.FractionPart(decimals);
    return out;
}

std::string Currency(DecimalDigits d, int decimals, const NumberFormatInfo& info) {
    // Rounded ahead of Fixed because the choice of pattern depends on it: -0.001 takes the
    // positive one. The rounding inside Fixed then finds nothing left to cut.
    d.RoundToDecimals(decimals);
    const bool negative = d.negative && !d.IsZero();
    // The pattern places the minus or the brackets, so Fixed must not write a sign as well:
    // -1234.5 gives "1,234.50", set into "($n)" in the invariant culture.
    d.negative = false;
    const std::string number = Fixed(std::move(d), decimals, true, info);
    std::string out;
    for (char c : negative ? info.currencyNegativePattern : info.currencyPositivePattern) {
        if (c == '$')
            out += info.currencySymbol;
        else if (c == 'n')
            out += number;
        else if (c == '-')
            out += info.negativeSign;
        else
            out += c;
    }
    return out;
}

// The plus is written too: 5 with two digits gives "+05".
std::string Exponent(int exponent, int minDigits, const NumberFormatInfo& info) {
    std::string digits = std::to_string(std::abs(exponent));
    if (int(digits.size()) < minDigits) digits.insert(0, std::size_t(minDigits) - digits.size(), '0');
    return (exponent < 0 ? info.negativeSign : info.positiveSign) + digits;
}

std::string Scientific(DecimalDigits d, int decimals, char e, const NumberFormatInfo& info) {
    // One digit stands before the point, hence the extra one. 1234.5 at two decimals keeps 123
    // with scale 4 and prints 1.23E+003.
    d.RoundToDigits(decimals + 1);
    std::string out = Sign(d, info);
    std::string mantissa = d.IsZero() ? std::string(std::size_t(decimals + 1), '0') : d.digits;
    // Rounding trims trailing zeros, which the requested number of decimals needs back.
    if (int(mantissa.size()) < decimals + 1)
        mantissa.append(std::size_t(decimals + 1) - mantissa.size(), '0');
    out += mantissa[0];
    if (decimals > 0) out += info.decimalSeparator + mantissa.substr(1);
    // Zero has scale 0, which would otherwise print as an exponent of -1.
    return out + e + Exponent(d.IsZero() ? 0 : d.scale - 1, 3, info);
}

// The general form: plain digits, or exponent form for very large or small magnitudes.
std::string General(DecimalDigits d, int exponentFrom, const NumberFormatInfo& info) {
    // Zero has no digits, and the exponent branch reads the first one.
    if (d.IsZero()) return "0";
    std::string out = Sign(d, info);
    // The scale belongs to 0.ddd and the exponent to d.dd, so they differ by one. 0.0001 has
    // exponent -4 and stays plain; 0.00001 prints as 1E-05.
    const int exponent = d.scale - 1;
    if (exponent >= exponentFrom || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += info.decimalSeparator + d.digits.substr(1);
        return out + "E" + Exponent(exponent, 2, info);
    }
    std::string integer = d.IntegerPart();
    out += integer.empty() ? "0" : integer;
    // Negative for a number such as 1200 (two digits, scale 4), which then gets no point.
    const int decimals = int(d.digits.size()) - d.scale;
    if (decimals > 0) out += info.decimalSeparator + d.FractionPart(decimals);
    return out;
}

// ---- Custom patterns ---------------------------------------------------------------------

// Splits at the ";" that are not quoted or escaped.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Within quotes a backslash is ordinary text, and just the mark that opened the quote ends
        // it.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest is added even when empty, so there is at least one section and Custom may read the
    // first unchecked.
    sections.push_back(format.substr(start));
    return sections;
}

// Positions count placeholders from the left on their own side of the point, with -1 for no zero.
// "#,##0.0#" has four integer placeholders with the first zero at 3, and two fraction placeholders
// with the last zero at 0.
struct PatternShape {
    int integerPlaceholders = 0;
    int firstIntegerZero = -1;
    int fractionPlaceholders = 0;
    int lastFractionZero = -1;
    bool grouped = false;
    int scaleCommas = 0;
    int percents = 0;
};

PatternShape Shape(std::string_view pattern) {
    PatternShape shape;
    bool afterPoint = false;
    int pendingCommas = 0; // commas right after a digit placeholder
    bool lastWasPlaceholderOrComma = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (c == '0') shape.lastFractionZero = shape.fractionPlaceholders;
                ++shape.fractionPlaceholders;
            } else {
                // A comma followed by another placeholder asks for grouping. Commas still pending
                // at the point or at the end each divide by 1000: "0,," counts two and shows
                // 5000000 as 5.
                if (pendingCommas > 0 && shape.integerPlaceholders > 0) shape.grouped = true;
                if (c == '0' && shape.firstIntegerZero < 0)
                    shape.firstIntegerZero = shape.integerPlaceholders;
                ++shape.integerPlaceholders;
            }
            pendingCommas = 0;
            lastWasPlaceholderOrComma = true;
            continue;
        }
        if (c == ',' && !afterPoint) {
            if (lastWasPlaceholderOrComma && shape.integerPlaceholders > 0) ++pendingCommas;
            continue;
        }
        if (c == '.' && !afterPoint) {
            shape.scaleCommas += pendingCommas;
            pendingCommas = 0;
            afterPoint = true;
        } else if (c == '%') {
            ++shape.percents;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            // Quoted text is skipped so that a 0, # or % in it is not counted. An unclosed quote
            // runs to the end, as it does in Custom.
            std::size_t end = pattern.find(c, i + 1);
            i = end == std::string_view::npos ? pattern.size() : end;
        }
        lastWasPlaceholderOrComma = false;
    }
    if (!afterPoint) shape.scaleCommas += pendingCommas;
    return shape;
}

std::string Custom(DecimalDigits d, std::string_view format, const NumberFormatInfo& info) {
    auto sections = Sections(format);
    std::string_view pattern = sections[0];
    bool signInPattern = false;
    // Chosen from the value before scaling and rounding. An empty section falls back to the first,
    // where a negative number still gets its minus; a negative section of its own gets none added.
    if (sections.size() >= 2 && d.negative && !d.IsZero() && !sections[1].empty()) {
        pattern = sections[1];
        signInPattern = true;
    } else if (sections.size() >= 3 && d.IsZero() && !sections[2].empty()) {
        pattern = sections[2];
    }

    PatternShape shape = Shape(pattern);
    // Moves the point without touching the digits: 0.25 has scale 0, a percent sign makes it 2,
    // and "0%" prints 25%. Zero is left out, as a raised scale would give it integer digits.
    if (!d.IsZero()) d.scale += 2 * shape.percents - 3 * shape.scaleCommas;
    d.RoundToDecimals(shape.fractionPlaceholders);

    // Places from the first "0" rightwards must be filled: "#0#" has three placeholders with the
    // first zero at 1, so at least two digits.
    const int minInteger =
        shape.firstIntegerZero < 0 ? 0 : shape.integerPlaceholders - shape.firstIntegerZero;
    std::string integer = d.IntegerPart();
    if (int(integer.size()) < minInteger) integer.insert(0, std::size_t(minInteger) - integer.size(), '0');
    std::string fraction = d.FractionPart(shape.fractionPlaceholders);
    // Zeros beyond the last "0" placeholder are optional: 1.5 in "0.0##" starts with 500 and keeps
    // 5.
    while (int(fraction.size()) > shape.lastFractionZero + 1 && fraction.back() == '0')
        fraction.pop_back();

    // Group separators of the whole integer part, written as its digits are placed.
    std::string groupedInteger;
    std::vector<std::size_t> digitEnds; // in groupedInteger, after each digit
    if (shape.grouped) {
        NumberFormatInfo marks = info;
        // A one-byte marker stands in while the digits are grouped, because the culture's
        // separator may take several bytes and the loop below goes byte by byte.
        marks.groupSeparator = "\x01";
        std::string raw;
        AppendGrouped(raw, integer, marks);
        for (char c : raw) {
            if (c == '\x01')
                groupedInteger += info.groupSeparator;
            else {
                groupedInteger += c;
                digitEnds.push_back(groupedInteger.size());
            }
        }
    }
    auto appendIntegerDigits = [&](std::string& out, int from, int to) {
        if (to <= from) return;
        if (!shape.grouped) {
            out.append(integer, std::size_t(from), std::size_t(to - from));
            return;
        }
        // Starting where the previous digit ended takes along a separator between the two. In
        // "1,234" the digits end at 1, 3, 4 and 5, so the second is copied as ",2".
        std::size_t begin = from == 0 ? 0 : digitEnds[std::size_t(from - 1)];
        out.append(groupedInteger, begin, digitEnds[std::size_t(to - 1)] - begin);
    };

    std::string out;
    // Written ahead of any literal: "$0" shows -5 as -$5.
    if (!signInPattern && d.negative && !d.IsZero()) out += info.negativeSign;
    const int length = int(integer.size());
    const int placeholders = shape.integerPlaceholders;
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (fractionIndex < int(fraction.size())) out += fraction[std::size_t(fractionIndex)];
                ++fractionIndex;
            } else {
                // The first placeholder takes every digit the pattern has no room for.
                int end = length - (placeholders - 1 - integerIndex);
                // 12345 in "#,##0" has five digits for four placeholders: the first takes two, the
                // others one each. For 7 the first three ends are -2, -1 and 0, which write
                // nothing.
                int begin = integerIndex == 0 ? 0 : end - 1;
                appendIntegerDigits(out, std::max(begin, 0), std::max(end, 0));
                ++integerIndex;
            }
        } else if (c == '.') {
            // The point goes when no fraction digits are left: "0.##" prints 5 as 5.
            if (!afterPoint && !fraction.empty()) out += info.decimalSeparator;
            afterPoint = true;
        } else if (c == ',') {
        } else if (c == '%') {
            out += info.percentSymbol;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[++i];
        } else if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

// Holds the letters that reals and integers share. The callers deal with their own letters first,
// so "D" or "X" on a real number ends in BadFormat.
std::string FormatDigits(const DecimalDigits& exact, const StandardFormat& f, const NumberFormatInfo& info) {
    switch (f.letter) {
    case 'N':
    case 'n':
        return Fixed(exact, f.precision < 0 ? info.numberDecimalDigits : f.precision, true, info);
    case 'F':
    case 'f':
        return Fixed(exact, f.precision < 0 ? info.numberDecimalDigits : f.precision, false, info);
    case 'C':
    case 'c':
        return Currency(exact, f.precision < 0 ? info.currencyDecimalDigits : f.precision, info);
    case 'E':
    case 'e':
        return Scientific(exact, f.precision < 0 ? 6 : f.precision, f.letter, info);
    default:
        BadFormat();
    }
}

std::string FormatReal(double value, bool isFloat, std::string_view format, const NumberFormatInfo& info) {
    // NaN and the infinities have no digits to lay out, so they leave before the format is parsed,
    // and a bad format goes unreported for them.
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    auto exact = [&] {
        return isFloat ? DecimalDigits::FromFloat(float(value), 0) : DecimalDigits::FromDouble(value, 0);
    };
    StandardFormat f;
    if (!ParseStandard(format, f)) {
        // Custom patterns round from 15 digits (7 for a float), "F" and its like from the exact
        // binary value. The double nearest 2.675 lies slightly below it, so "F2" gives 2.67 and
        // "0.00" gives 2.68.
        auto d = isFloat ? DecimalDigits::FromFloat(float(value), 7) : DecimalDigits::FromDouble(value, 15);
        return Custom(std::move(d), format, info);
    }
    if (f.precision > kMaxPrecision) BadFormat();
    switch (f.letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
        // "G3" cuts 123456 to 123 with scale 6; its exponent of 5 reaches the limit of 3, so it
        // prints 1.23E+05. "G0" counts as no precision, and "R" ignores one.
        if (f.precision > 0 && f.letter != 'R' && f.letter != 'r') {
            auto d = exact();
            d.RoundToDigits(f.precision);
            return General(std::move(d), f.precision, info);
        }
        // The shortest digits that read back, with exponent form from 1e15 on, or 1e9 for a float.
        auto d = isFloat ? DecimalDigits::FromFloat(float(value), -1) : DecimalDigits::FromDouble(value, -1);
        return General(std::move(d), isFloat ? 9 : 15, info);
    }
    default:
        return FormatDigits(exact(), f, info);
    }
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format, const NumberFormatInfo& info) {
    return FormatReal(value, false, format, info);
}

std::string NumberFormat::Format(float value, std::string_view format, const NumberFormatInfo& info) {
    return FormatReal(value, true, format, info);
}

// Taking the magnitude unsigned leaves room for that of the most negative 64-bit integer. `bits`
// serves the hexadecimal form alone, which writes no sign.
std::string NumberFormat::FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                                        std::string_view format, const NumberFormatInfo& info) {
    DecimalDigits d = DecimalDigits::FromInteger(negative, magnitude);
    StandardFormat f;
    if (!ParseStandard(format, f)) return Custom(std::move(d), format, info);
    if (f.precision > kMaxPrecision) BadFormat();
    switch (f.letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
    case 'D':
    case 'd': {
        // Taken from the magnitude because `d` has lost its trailing zeros. The precision of "D"
        // does not count the sign: -5 as "D3" is -005. "G" and "R" ignore it.
        std::string digits = std::to_string(magnitude);
        if ((f.letter == 'D' || f.letter == 'd') && int(digits.size()) < f.precision)
            digits.insert(0, std::size_t(f.precision) - digits.size(), '0');
        return Sign(d, info) + digits;
    }
    case 'X':
    case 'x': {
        const char* hex = f.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string digits;
        // Runs at least once, so zero gives "0". The lowest four bits come first, hence the
        // insertion at the front.
        do {
            digits.insert(digits.begin(), hex[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        if (int(digits.size()) < f.precision) digits.insert(0, std::size_t(f.precision) - digits.size(), '0');
        return digits;
    }
    default:
        return FormatDigits(d, f, info);
    }
}

} // namespace engine

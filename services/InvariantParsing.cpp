/*
 * Reads booleans, integers and doubles from text without consulting the current culture. Each
 * parse trims the text first and then requires all of the rest to match, so a stray character
 * inside or after a number is a format error. The 32-bit and 64-bit forms share one integer reader
 * and differ in the limits and type name they pass. Doubles are first copied into a plain spelling
 * that std::from_chars accepts. The Try forms wrap the integer parses and turn an exception into
 * false.
 */
#include "services/InvariantParsing.h"

#include "engine/core/Exceptions.h"
#include "engine/time/TimeSpan.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace services {

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

// A NUL character counts as white space too, so padding at either end is trimmed. The cast is
// needed because std::isspace is undefined for negative char values.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool InvariantParsing::ParseBoolean(std::string_view text) {
    const std::string_view value = Trim(text);
    if (EqualsIgnoreCase(value, "True")) return true;
    if (EqualsIgnoreCase(value, "False")) return false;
    // The message quotes the text as it was given, before trimming.
    throw engine::FormatException("String '" + std::string(text) +
                                  "' was not recognized as a valid Boolean.");
}

// Needs min and max to be the limits of a signed type no wider than 64 bits; `typeName` appears
// only in the overflow message.
std::int64_t InvariantParsing::ParseInteger(std::string_view text, std::int64_t min, std::int64_t max,
                                            const char* typeName) {
    std::string_view value = Trim(text);
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    // Catches empty or blank text as well as a sign standing alone.
    if (value.empty()) throw engine::FormatException(kBadFormat);
    // Gathered as a negative number, whose range reaches one further than the positive one.
    std::int64_t result = 0;
    bool overflow = false;
    for (char c : value) {
        if (!IsDigit(c)) throw engine::FormatException(kBadFormat);
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. With -922337203685477580
        // gathered, the digit 8 passes and gives exactly the 64-bit minimum, while 9 makes the
        // bound -922337203685477579 and is refused. The loop still goes on after an overflow, so a
        // later wrong character raises FormatException instead.
        if (result < (std::numeric_limits<std::int64_t>::min() + digit) / 10)
            overflow = true;
        else
            result = result * 10 - digit;
    }
    // Checked before negating: the most negative value has no positive counterpart.
    if (!negative) {
        // For Int32, "2147483648" is gathered as -2147483648, which is below -2147483647 and
        // overflows; with a minus sign the same digits are the minimum and pass.
        if (result < -max)
            overflow = true;
        else
            result = -result;
    } else if (result < min) {
        overflow = true;
    }
    if (overflow)
        throw engine::OverflowException(std::string("Value was either too large or too small for an ") +
                                        typeName + ".");
    return result;
}

int InvariantParsing::ParseInt32(std::string_view text) {
    return int(ParseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "Int32"));
}

std::int64_t InvariantParsing::ParseInt64(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(), "Int64");
}

double InvariantParsing::ParseDouble(std::string_view text) {
    const std::string_view value = Trim(text);
    // These names are matched in exact letter case; "nan" falls through to the digit scan and is a
    // format error.
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity" || value == "+Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();

    // from_chars takes neither a leading plus nor group separators, so both are left out:
    // "+1,234.5" becomes "1234.5".
    std::string plain;
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        if (value[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    // Commas are skipped without checking the group sizes, so "1,2,3" reads as 123.
    for (; i < value.size() && (IsDigit(value[i]) || value[i] == ','); ++i)
        if (value[i] != ',') {
            plain += value[i];
            ++digits;
        }
    if (i < value.size() && value[i] == '.') {
        plain += '.';
        for (++i; i < value.size() && IsDigit(value[i]); ++i) {
            plain += value[i];
            ++digits;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) throw engine::FormatException(kBadFormat);
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < value.size() && (value[i] == '+' || value[i] == '-')) plain += value[i++];
        const std::size_t start = i;
        for (; i < value.size() && IsDigit(value[i]); ++i)
            plain += value[i];
        // An exponent mark must be followed by a digit, so "1e" and "1e+" are refused.
        if (i == start) throw engine::FormatException(kBadFormat);
    }
    if (i != value.size()) throw engine::FormatException(kBadFormat);

    double result = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    (void)end;
    // from_chars leaves the result unchanged when out of range, so it is set here: "1e400" gives
    // infinity and "-1e-400" gives negative zero.
    if (error == std::errc::result_out_of_range) {
        const bool negative = plain.front() == '-';
        const bool tiny = plain.find("e-") != std::string::npos;
        result = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) result = -result;
    }
    return result;
}

// The value is assigned only after the parse has returned, so on failure the caller's variable
// keeps what it held.
bool InvariantParsing::TryParseInt32(std::string_view text, int& value) noexcept {
    try {
        value = ParseInt32(text);
        return true;
    } catch (...) {
        return false;
    }
}

bool InvariantParsing::TryParseInt64(std::string_view text, std::int64_t& value) noexcept {
    try {
        value = ParseInt64(text);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace services

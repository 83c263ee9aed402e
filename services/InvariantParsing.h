#pragma once

#include <cstdint>
#include <string_view>

namespace services {

// Booleans and numbers read from texts as the invariant culture writes them, white space
// around them allowed. The Parse forms raise FormatException (OverflowException for an integer
// out of range) with the runtime's messages; the TryParse forms answer false instead.
class InvariantParsing {
public:
    // "True" or "False" in any letter case.
    static bool ParseBoolean(std::string_view text);
    // Decimal digits with an optional sign.
    static int ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    // Optional sign, digits with optional "," group separators, an optional "." fraction and
    // exponent; or "Infinity", "-Infinity", "NaN". Too large reads as an infinity.
    static double ParseDouble(std::string_view text);

    static bool TryParseInt32(std::string_view text, int& value) noexcept;
    static bool TryParseInt64(std::string_view text, std::int64_t& value) noexcept;

private:
    static std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max,
                                     const char* typeName);
};

} // namespace services

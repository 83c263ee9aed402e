/*
 * Classifies code points through ICU's general categories and converts between UTF-8 bytes and
 * code points. Decode and Length walk a text with Next, and Encode builds one with Append, so
 * malformed input becomes U+FFFD rather than an error.
 */
#include "engine/globalization/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {

bool Unicode::IsLetter(char32_t c) {
    // The mask joins all the letter categories, so letters without case pass here though IsUpper
    // and IsLower both reject them.
    return (U_GET_GC_MASK(UChar32(c)) & U_GC_L_MASK) != 0;
}
bool Unicode::IsUpper(char32_t c) {
    return u_charType(UChar32(c)) == U_UPPERCASE_LETTER;
}
bool Unicode::IsLower(char32_t c) {
    return u_charType(UChar32(c)) == U_LOWERCASE_LETTER;
}
bool Unicode::IsDecimalDigit(char32_t c) {
    return u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER;
}
bool Unicode::IsWhiteSpace(char32_t c) {
    return u_isUWhiteSpace(UChar32(c)) != 0;
}

// Needs index < text.size(). It moves at least one byte even on malformed input, so the loops
// below end.
char32_t Unicode::Next(std::string_view text, std::size_t& index) {
    UChar32 c;
    auto i = int32_t(index);
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), i, int32_t(text.size()), c);
    index = std::size_t(i);
    return char32_t(c);
}

void Unicode::Append(std::string& text, char32_t c) {
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, UChar32(c), error);
    // Surrogates and values above U+10FFFF have no UTF-8 form; U+FFFD is appended instead.
    if (error) {
        text += "\xEF\xBF\xBD";
        return;
    }
    text.append(reinterpret_cast<const char*>(buffer), std::size_t(length));
}

std::u32string Unicode::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(Next(text, i));
    return out;
}

std::string Unicode::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

// Equals Decode(text).size() without the allocation: "aé" is 3 bytes but counts 2.
std::size_t Unicode::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        Next(text, i);
    return count;
}

} // namespace engine

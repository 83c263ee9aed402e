#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Unicode character classes (from ICU) and UTF-8 text as code points. Texts are UTF-8
// throughout the project; a malformed byte reads as U+FFFD.
class Unicode {
public:
    static bool IsLetter(char32_t c);       // \p{L}
    static bool IsUpper(char32_t c);        // \p{Lu}
    static bool IsLower(char32_t c);        // \p{Ll}
    static bool IsDecimalDigit(char32_t c); // \p{Nd}, what \d matches
    static bool IsWhiteSpace(char32_t c);   // what \s matches

    // The code point that starts at `index` (moved past it).
    static char32_t Next(std::string_view text, std::size_t& index);
    static void Append(std::string& text, char32_t c);

    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    // How many code points the text holds.
    static std::size_t Length(std::string_view text);
};

} // namespace engine

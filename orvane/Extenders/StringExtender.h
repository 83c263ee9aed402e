#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Identifier texts for display. Letter classes are Unicode's; case follows the current
// culture. `maxLength` keeps that many characters when it is 0 or more and shorter than the
// text; a negative value keeps the whole text.
class StringExtender {
public:
    // Spaces become "_" and the text is upper-cased.
    static std::string ToName(std::string_view str);
    // "myVariableName" → "my Variable Name", "Level2Boss" → "Level 2 Boss",
    // "HTMLParser" → "HTMLP Arser": the first letter keeps its case.
    static std::string ToTitle(std::string_view str, int maxLength = -1);
    // The title lower-cased with "_" between words.
    static std::string ToSnake(std::string_view str, int maxLength = -1);
    // A sentence: "myVariableName" → "My variable name".
    static std::string ToLabel(std::string_view str, int maxLength = -1);
    // One word per line: "unit_HeavyKnight" → "unit\nHeavy\nKnight" (ASCII case changes only).
    static std::string ToLines(std::string_view str, int maxLength = -1);
};

} // namespace orvane

/*
 * Turns identifiers into display texts. Title does the word splitting on decoded characters, and
 * ToTitle, ToSnake and ToLabel build on its result, differing in case and separators. ToLines has
 * its own simpler splitting, and ToName only replaces spaces and changes case. Where a length
 * limit applies, it is applied last, so inserted separators count toward it.
 */
#include "orvane/Extenders/StringExtender.h"

#include "engine/globalization/CultureInfo.h"
#include "engine/globalization/Unicode.h"

namespace orvane {

using engine::Unicode;

namespace {

// Cuts before encoding, so the limit counts decoded characters and not encoded bytes. A limit of 0
// gives an empty text.
std::string Cut(const std::u32string& text, int maxLength) {
    if (maxLength >= 0 && std::size_t(maxLength) < text.size())
        return Unicode::Encode(std::u32string_view(text).substr(0, std::size_t(maxLength)));
    return Unicode::Encode(text);
}

// Every non-overlapping pair (a, b) that `matches`, left to right, becomes a, space, b.
template <class F>
std::u32string SpaceBetween(const std::u32string& text, F matches) {
    std::u32string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        // A matched b is consumed and cannot start another pair. The callers lose nothing by this,
        // since their b (a capital, digit or letter) is never of the class they want for a.
        if (i + 1 < text.size() && matches(text[i], text[i + 1])) {
            out += text[i];
            out += U' ';
            out += text[i + 1];
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The passes depend on their order: underscores become spaces first, word breaks are added next,
// and capitals come last, because that step looks for the white space the others left.
std::u32string Title(std::string_view str) {
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    std::u32string text = Unicode::Decode(str);
    for (char32_t& c : text)
        if (c == U'_') c = U' ';
    text =
        SpaceBetween(text, [](char32_t a, char32_t b) { return Unicode::IsLower(a) && Unicode::IsUpper(b); });

    // A run of two or more capitals, whole, before a lower-case letter.
    std::u32string split;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 0;
        while (i + run < text.size() && Unicode::IsUpper(text[i + run]))
            ++run;
        // The break falls after the whole run, so "HTMLParser" becomes "HTMLP arser" here and the
        // last pass raises the a. A single capital, as in "Name", is not split, nor is a run that
        // ends the text, as in "HP".
        if (run >= 2 && i + run < text.size() && Unicode::IsLower(text[i + run])) {
            split.append(text, i, run);
            split += U' ';
            split += text[i + run];
            i += run + 1;
        } else if (run > 0) {
            split.append(text, i, run);
            i += run;
        } else {
            split += text[i++];
        }
    }
    // Two passes are needed for a digit between letters: "a1b" becomes "a 1b", then "a 1 b".
    text = SpaceBetween(
        split, [](char32_t a, char32_t b) { return Unicode::IsLetter(a) && Unicode::IsDecimalDigit(b); });
    text = SpaceBetween(
        text, [](char32_t a, char32_t b) { return Unicode::IsDecimalDigit(a) && Unicode::IsLetter(b); });

    // White space before a letter: one plain space and the letter upper-cased.
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The first character has nothing before it and so keeps its case, while "_name" gives "
        // Name" with the leading space kept.
        if (i + 1 < text.size() && Unicode::IsWhiteSpace(text[i]) && Unicode::IsLetter(text[i + 1])) {
            out += U' ';
            out += culture.ToUpper(text[i + 1]);
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool IsAsciiLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
bool IsAsciiUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

} // namespace

// No words are split here: "myName" becomes "MYNAME".
std::string StringExtender::ToName(std::string_view str) {
    std::string text(str);
    for (char& c : text)
        if (c == ' ') c = '_';
    return engine::CultureInfo::CurrentCulture().ToUpper(text);
}

std::string StringExtender::ToTitle(std::string_view str, int maxLength) {
    return Cut(Title(str), maxLength);
}

std::string StringExtender::ToSnake(std::string_view str, int maxLength) {
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    std::u32string text = Title(str);
    // Title has turned underscores into spaces, and this puts them back along with the new breaks:
    // "Level2Boss" gives "level_2_boss".
    for (char32_t& c : text)
        c = c == U' ' ? U'_' : culture.ToLower(c);
    return Cut(text, maxLength);
}

std::string StringExtender::ToLabel(std::string_view str, int maxLength) {
    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture();
    std::u32string text = Title(str);
    // Only a capital followed by a lower-case letter is lowered, so abbreviations survive:
    // "playerHP" becomes "Player HP".
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (Unicode::IsUpper(text[i]) && Unicode::IsLower(text[i + 1])) text[i] = culture.ToLower(text[i]);
    // Restores the sentence's capital, which the loop above may just have lowered.
    if (!text.empty() && Unicode::IsLower(text[0])) text[0] = culture.ToUpper(text[0]);
    return Cut(text, maxLength);
}

std::string StringExtender::ToLines(std::string_view str, int maxLength) {
    std::u32string text = Unicode::Decode(str);
    for (char32_t& c : text)
        if (c == U'_') c = U'\n';
    std::u32string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        // Digits and runs of capitals cause no break here, unlike in Title: "HPBar2" stays on one
        // line.
        if (i + 1 < text.size() && IsAsciiLower(text[i]) && IsAsciiUpper(text[i + 1])) {
            out += text[i];
            out += U'\n';
            out += text[i + 1];
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return Cut(out, maxLength);
}

} // namespace orvane

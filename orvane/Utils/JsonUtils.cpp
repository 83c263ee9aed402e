/*
 * Walks the text once, code point by code point, and writes a re-spaced copy. Two flags tell
 * whether the current character lies inside a string and whether a backslash precedes it, so
 * punctuation within strings never changes the layout. The nesting depth, shared by the openers,
 * closers and commas, sets the indent of each new line.
 */
#include "orvane/Utils/JsonUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/globalization/Unicode.h"

#include <algorithm>

namespace orvane {

namespace {

// Deeper levels are indented as this one, so the text grows linearly with the input.
constexpr int kMaxIndentLevels = 64;

void NewLine(std::string& out, int depth) {
    out += '\n';
    out.append(std::size_t(std::min(depth, kMaxIndentLevels)) * 3, ' ');
}

} // namespace

std::string JsonUtils::Format(std::string_view json) {
    std::string out;
    out.reserve(json.size() * 2);
    int depth = 0;
    bool inString = false;
    bool escapeNext = false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < json.size(); i = next) {
        next = i;
        const char32_t c = engine::Unicode::Next(json, next);
        const std::string_view piece = json.substr(i, next - i);
        const bool escaped = escapeNext;
        // A backslash that is itself escaped does not escape what follows: in "a\\" the last quote
        // still ends the string.
        escapeNext = c == '\\' && !escaped;
        const bool quote = c == '"' && !escaped;

        if (inString) {
            out += piece;
            if (quote) inString = false;
            continue;
        }
        if (quote) {
            out += piece;
            inString = true;
            continue;
        }
        switch (c) {
        case ':':
            out += ": ";
            break;
        case ',':
            out += ',';
            NewLine(out, depth);
            break;
        case '{':
        case '[':
            out += piece;
            // Looks only at the very next byte, so "{ }" with a space inside is split over lines.
            // The closer's test mirrors this one; both must agree or the depth drifts.
            if (i + 1 < json.size() && json[i + 1] == (c == '{' ? '}' : ']')) break;
            NewLine(out, ++depth);
            break;
        case '}':
        case ']':
            if (i > 0 && json[i - 1] == (c == '}' ? '{' : '[')) {
                out += piece;
                break;
            }
            if (--depth < 0) throw engine::ArgumentOutOfRangeException("count", "More closers than openers.");
            NewLine(out, depth);
            out += piece;
            break;
        default:
            if (!engine::Unicode::IsWhiteSpace(c)) out += piece;
            break;
        }
    }
    return out;
}

} // namespace orvane

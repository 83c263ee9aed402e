#include "orvane/Utils/JsonUtils.h"

#include "engine/core/Exceptions.h"

#include <cstdint>

namespace orvane {

namespace {

// The code point starting at `at` and its length in bytes; a byte that starts no valid
// sequence stands for itself.
std::uint32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t count = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
    if (count <= 1 || at + count > text.size()) {
        length = 1;
        return lead;
    }
    std::uint32_t code = lead & (0x7F >> count);
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    length = count;
    return code;
}

// The Unicode White_Space characters.
bool IsWhiteSpace(std::uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

void NewLine(std::string& out, int depth) {
    out += '\n';
    out.append(std::size_t(depth) * 3, ' ');
}

} // namespace

std::string JsonUtils::Format(std::string_view json) {
    std::string out;
    out.reserve(json.size() * 2);
    int depth = 0;
    bool inString = false;
    bool escapeNext = false;
    std::size_t length = 0;
    for (std::size_t i = 0; i < json.size(); i += length) {
        const std::uint32_t c = Decode(json, i, length);
        const std::string_view piece = json.substr(i, length);
        const bool escaped = escapeNext;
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
            if (!IsWhiteSpace(c)) out += piece;
            break;
        }
    }
    return out;
}

} // namespace orvane

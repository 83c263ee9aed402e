/*
 * Expands composite format text in one pass from left to right, copying plain characters and
 * replacing items with formatted arguments. An item is read in the fixed order of index, alignment
 * and format, and a departure from it throws. Each argument formats itself through FormatArg,
 * which leaves the braces and the padding to this code.
 */
#include "engine/globalization/Format.h"

#include "engine/globalization/Unicode.h"

namespace engine {

namespace {
[[noreturn]] void Malformed() {
    throw FormatException("Input string was not in a correct format.");
}

// Indexes and alignments past this are refused: no argument list or padding is that long, and
// the digits can no longer overflow.
constexpr std::size_t kLimit = 1000000;
} // namespace

std::string FormatWith(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + std::size_t(format[i] - '0');
            if (index > kLimit) Malformed();
            anyDigit = true;
            ++i;
        }
        // Without this check "{}" would pass as index 0. Spaces may follow the index but not
        // precede it.
        if (!anyDigit) Malformed();
        while (i < n && format[i] == ' ')
            ++i;
        std::ptrdiff_t alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            // The sign is set aside while the digits are gathered as a positive number, then
            // applied: "{0,-6}" ends with -6.
            bool leftAligned = i < n && format[i] == '-';
            if (leftAligned) ++i;
            bool alignmentDigit = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > std::ptrdiff_t(kLimit)) Malformed();
                alignmentDigit = true;
                ++i;
            }
            if (!alignmentDigit) Malformed();
            if (leftAligned) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            // The first closing brace ends the item, so its format cannot contain one.
            std::size_t end = format.find('}', i + 1);
            if (end == std::string_view::npos) Malformed();
            itemFormat = format.substr(i + 1, end - i - 1);
            i = end;
        }
        if (i >= n || format[i] != '}') Malformed();
        ++i;
        // Tested after the item is read in full, so a malformed item is reported as such even when
        // its index is also out of range.
        if (index >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero "
                                  "and less than the size of the argument list.");
        std::string text = args[index].ToString(itemFormat, culture);
        std::size_t width = std::size_t(alignment < 0 ? -alignment : alignment);
        // Measured with Unicode::Length, not in bytes. "{0,-6:N2}" with 1.5 gives "1.50" and two
        // spaces in the invariant culture; a text longer than the width is written whole.
        std::size_t length = Unicode::Length(text);
        if (length < width && alignment > 0) out.append(width - length, ' ');
        out += text;
        if (length < width && alignment < 0) out.append(width - length, ' ');
    }
    return out;
}

} // namespace engine

/*
 * Gives the date and duration formatters their shared zero padding, format error and literal
 * parsing, so both treat quotes and escapes alike.
 */
#include "engine/time/CustomFormat.h"

#include "engine/core/Exceptions.h"

namespace engine::time_format {

std::string Padded(std::int64_t value, std::size_t digits) {
    std::string text = std::to_string(value);
    // Longer numbers are kept whole: 123 with 2 digits stays "123".
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

std::size_t AppendLiteral(std::string_view format, std::size_t i, std::string& out) {
    const char c = format[i];
    if (c == '\'' || c == '"') {
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) BadFormat();
        out.append(format.substr(i + 1, end - i - 1));
        // Both quotes count: for 'at' at position 0, `end` is 3 and 4 is returned.
        return end - i + 1;
    }
    if (c == '\\') {
        if (i + 1 >= format.size()) BadFormat();
        out += format[i + 1];
        return 2;
    }
    return 0;
}

} // namespace engine::time_format

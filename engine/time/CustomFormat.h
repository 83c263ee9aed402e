#pragma once

// What the custom date and duration formats share: zero padding, the format error, and the
// literal parts of a format string.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::time_format {

// `value` with leading zeros up to `digits` digits.
std::string Padded(std::int64_t value, std::size_t digits);

[[noreturn]] void BadFormat();

// At format[i], a quoted text ('...' or "...") or a backslash-escaped character: appends its
// text to `out` and returns how many format characters it took; 0 when neither starts there.
// An unclosed quote or a trailing backslash is a format error.
std::size_t AppendLiteral(std::string_view format, std::size_t i, std::string& out);

} // namespace engine::time_format

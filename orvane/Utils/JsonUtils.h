#pragma once

#include <string>
#include <string_view>

namespace orvane {

class JsonUtils {
public:
    JsonUtils() = delete;

    // Re-indents JSON text for display: one item per line, 3 spaces per level, ": " after keys;
    // white space outside strings is dropped, strings are copied unchanged, and an empty "{}" or
    // "[]" stays on one line; levels past the 64th are indented as the 64th. Nothing else is
    // validated, but a closer with no opener left raises ArgumentOutOfRangeException.
    static std::string Format(std::string_view json);
};

} // namespace orvane

#pragma once

#include <string>
#include <string_view>

namespace orvane {

class URLUtils {
public:
    URLUtils() = delete;

    // "mailto:" and the address, then the escaped subject and body as query parameters, each
    // only when not empty; the empty text for an empty address. The address is not escaped.
    static std::string GetMailTo(std::string_view email, std::string_view subject, std::string_view body);
    // The UTF-8 bytes of the text with a space as "%20", control and non-ASCII bytes and the
    // reserved characters as "%" and two lower-case hex digits; letters, digits and - _ . ~ * ( )
    // unchanged.
    static std::string GetSanitized(std::string_view url);
};

} // namespace orvane

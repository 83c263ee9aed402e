// URL escaping of any text: the result holds only unreserved characters and escapes, and
// unescapes back to the text's bytes.
#include "orvane/Utils/URLUtils.h"
#include "support/FuzzInput.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Strict inverse of the escaping: it aborts on a character that should have been escaped and on a
// malformed escape, so bad output fails even where a lenient decoder would restore the text.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            if (!std::isalnum(static_cast<unsigned char>(c)) &&
                std::string_view("-_.~*()").find(c) == std::string_view::npos)
                std::abort();
            out += c;
            continue;
        }
        // Both digits must exist: for "%4", i + 2 is 2 and equals the size.
        if (i + 2 >= text.size()) std::abort();
        // Capital hex digits abort too. "%2f" gives 2 * 16 + 15 = 47, a slash.
        auto hex = [](char h) -> int {
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            std::abort();
        };
        out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
        i += 2;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view email = input.Piece();
    const std::string_view subject = input.Piece();
    const std::string_view body = input.Rest();
    orvane::URLUtils::GetMailTo(email, subject, body);
    // The same bytes are used again in full, NULs included, since the pieces above dropped their
    // separators.
    const std::string whole(reinterpret_cast<const char*>(data), size);
    if (Unescape(orvane::URLUtils::GetSanitized(whole)) != whole) std::abort();
    return 0;
}

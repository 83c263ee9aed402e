/*
 * Builds mail links: GetMailTo collects the non-empty query parts, escaped byte by byte by
 * GetSanitized, and joins them to the address.
 */
#include "orvane/Utils/URLUtils.h"

#include <vector>

namespace orvane {

namespace {

// The percent sign is in the set, so text that is already escaped is escaped again: "%20" becomes
// "%2520".
bool IsReserved(unsigned char c) {
    constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    return kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string URLUtils::GetMailTo(std::string_view email, std::string_view subject, std::string_view body) {
    if (email.empty()) return {};
    std::vector<std::string> query;
    if (!subject.empty()) query.push_back("subject=" + GetSanitized(subject));
    if (!body.empty()) query.push_back("body=" + GetSanitized(body));
    std::string link = "mailto:" + std::string(email);
    // The separator goes by position, so a body without a subject still follows "?".
    for (std::size_t i = 0; i < query.size(); ++i)
        link += (i == 0 ? "?" : "&") + query[i];
    return link;
}

std::string URLUtils::GetSanitized(std::string_view url) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(url.size());
    for (char ch : url) {
        // As a signed char, byte 0xC3 would be negative and index outside kHex; unsigned, it
        // splits into 12 and 3 and gives "%c3".
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            escaped += "%20";
        } else if (c < 0x20 || c > 0x7E || IsReserved(c)) {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

} // namespace orvane

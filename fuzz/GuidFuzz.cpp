// Identifier texts: whatever parses prints back to a text that parses to the same identifier.
#include "orvane/Utils/Guid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvane::Guid guid, again;
    if (!orvane::Guid::TryParse(std::string_view(reinterpret_cast<const char*>(data), size), guid)) return 0;
    const std::string text = guid.ToString();
    if (text.size() != 36 || !orvane::Guid::TryParse(text, again) || !(again == guid)) std::abort();
    return 0;
}

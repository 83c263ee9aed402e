// Re-indenting JSON text for display: any text, valid or not. Only too many closers raise, and
// the result grows linearly with the input.
#include "engine/core/Exceptions.h"
#include "orvane/Utils/JsonUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::string text =
            orvane::JsonUtils::Format(std::string_view(reinterpret_cast<const char*>(data), size));
        // A character at most becomes itself, ": " or a line break with 64 levels of indentation.
        if (text.size() > size * (2 + 64 * 3)) std::abort();
    } catch (const engine::ArgumentOutOfRangeException&) {
    }
    return 0;
}

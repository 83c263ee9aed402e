// The services' culture-independent parsers (remote settings, stored counters): any text either
// parses or raises FormatException or OverflowException, and an integer reads back from its own
// text.
#include "engine/core/Exceptions.h"
#include "services/InvariantParsing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using services::InvariantParsing;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto guard = [](auto parse) {
        try {
            parse();
        } catch (const engine::FormatException&) {
        } catch (const engine::OverflowException&) {
        }
    };
    guard([&] {
        const std::int64_t value = InvariantParsing::ParseInt64(text);
        if (InvariantParsing::ParseInt64(std::to_string(value)) != value) std::abort();
    });
    guard([&] {
        const int value = InvariantParsing::ParseInt32(text);
        std::int64_t wide = 0;
        if (!InvariantParsing::TryParseInt64(text, wide) || wide != value) std::abort();
    });
    guard([&] { InvariantParsing::ParseDouble(text); });
    guard([&] { InvariantParsing::ParseBoolean(text); });
    return 0;
}

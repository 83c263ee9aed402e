// Duration format patterns, on any duration. A bad pattern raises FormatException and nothing
// else.
#include "engine/core/Exceptions.h"
#include "engine/time/TimeSpan.h"
#include "support/FuzzCultures.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto& culture = fuzz::PickCulture(input.Byte());
    const engine::TimeSpan span(input.Value<std::int64_t>());
    try {
        span.ToString(input.Rest(), culture);
    } catch (const engine::FormatException&) {
    }
    return 0;
}

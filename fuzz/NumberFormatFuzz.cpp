// Custom and standard number format patterns, on integers and reals of every size. A bad
// pattern raises FormatException and nothing else.
#include "engine/core/Exceptions.h"
#include "engine/globalization/NumberFormat.h"
#include "support/FuzzCultures.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>

// Formats one number with one pattern per input and drops the result, since only the way it fails
// matters. FormatException is caught as the expected answer to a bad pattern; another exception
// would escape and stop the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::NumberFormat;
    fuzz::FuzzInput input(data, size);
    const auto& culture = fuzz::PickCulture(input.Byte());
    const std::uint8_t kind = input.Byte();
    const std::int64_t integer = input.Value<std::int64_t>();
    const double real = input.Value<double>();
    // Takes whatever bytes are left, so it must be read after the fixed-size values.
    const std::string_view pattern = input.Rest();
    try {
        // Picks the overload: a byte of 7 gives 2, the unsigned case, where an integer of -1
        // becomes 18446744073709551615.
        switch (kind % 5) {
        case 0:
            NumberFormat::Format(integer, pattern, culture);
            break;
        case 1:
            NumberFormat::Format(static_cast<std::int32_t>(integer), pattern, culture);
            break;
        case 2:
            NumberFormat::Format(static_cast<std::uint64_t>(integer), pattern, culture);
            break;
        case 3:
            NumberFormat::Format(real, pattern, culture);
            break;
        default:
            NumberFormat::Format(static_cast<float>(real), pattern, culture);
            break;
        }
    } catch (const engine::FormatException&) {
    }
    return 0;
}

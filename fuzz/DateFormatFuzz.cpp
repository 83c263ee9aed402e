// Date format patterns, on any date of the range, of any kind, under any local offset. A bad
// pattern raises FormatException and nothing else.
#include "engine/core/Exceptions.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "support/FuzzCultures.h"
#include "support/FuzzEngine.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::DateTime;
    fuzz::FuzzEngine();
    fuzz::FuzzInput input(data, size);
    const auto& culture = fuzz::PickCulture(input.Byte());
    const auto kind = static_cast<engine::DateTimeKind>(input.Byte() % 3);
    // Offsets of up to 14 hours either way, in minutes; the ends of the range come often.
    engine::WallClock::SetLocalOffset(
        engine::TimeSpan::FromMinutes(double(input.Value<std::int16_t>() % 841)));
    const std::uint64_t raw = input.Value<std::uint64_t>();
    const std::uint64_t span = std::uint64_t(DateTime::MaxValue().Ticks()) + 1;
    std::int64_t ticks = std::int64_t(raw % span);
    if (raw >> 62 == 1) ticks = DateTime::MaxValue().Ticks() - std::int64_t(raw % 100000000000);
    if (raw >> 62 == 2) ticks = std::int64_t(raw % 100000000000);
    const DateTime date(ticks, kind);
    try {
        date.ToString(input.Rest(), culture);
    } catch (const engine::FormatException&) {
    }
    return 0;
}

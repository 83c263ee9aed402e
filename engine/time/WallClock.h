#pragma once

#include "engine/core/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include <optional>

namespace engine {

// The date and time that game code reads. Logic never reads the machine's clock: the clock
// starts from a base time (the system clock when it is first read, or what the host or a test
// sets) and moves on with the engine's simulated real time, so a stepped run repeats. The local
// time's offset from UTC comes from the C library's time zone, unless one is set.
// Without a running engine the system clock and the C library answer directly.
class WallClock : public EngineModule {
public:
    explicit WallClock(Engine& engine);

    // From now on UtcNow reads `now` and moves on from there (an unspecified value is taken as UTC).
    static void SetStart(DateTime now);
    // A fixed offset of local time from UTC; ClearLocalOffset returns to the C library's.
    static void SetLocalOffset(TimeSpan offset);
    static void ClearLocalOffset();

    static DateTime UtcNow();
    // The local time zone's offset from UTC at the UTC instant `utc`.
    static TimeSpan UtcOffset(DateTime utc);

private:
    static WallClock* Current();
    static DateTime SystemUtcNow();
    static TimeSpan SystemOffset(DateTime utc);

    DateTime _base;
    double _baseRealtime;
    std::optional<TimeSpan> _offset;
};

} // namespace engine

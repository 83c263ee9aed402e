#pragma once

#include "engine/time/DateTime.h"

namespace orvane {

class TimeUtils {
public:
    // 1970-01-01 00:00:00 UTC.
    static engine::DateTime Epoch() { return engine::DateTime::UnixEpoch(); }
    // Seconds from the epoch to now (the wall clock), with their fraction.
    static double CurrentTimestamp() { return (engine::DateTime::UtcNow() - Epoch()).TotalSeconds(); }
};

} // namespace orvane

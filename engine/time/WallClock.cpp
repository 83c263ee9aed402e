/*
 * Computes UTC time as a stored base plus the simulated seconds passed since that base was taken,
 * and the local offset from an override or the C library. _base and _baseRealtime belong together:
 * the constructor and SetStart write both, and changing one alone would make the clock jump. The
 * readers go through Current() and fall back to the system functions when it is null, while the
 * setters need a running engine.
 */
#include "engine/time/WallClock.h"

#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClock::WallClock(Engine&) : _base(SystemUtcNow()), _baseRealtime(Time::RealtimeSinceStartup()) {}

WallClock* WallClock::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->Module<WallClock>() : nullptr;
}

void WallClock::SetStart(DateTime now) {
    WallClock& clock = Engine::Current().Module<WallClock>();
    clock._base = now.Kind() == DateTimeKind::Local ? now.ToUniversalTime()
                                                    : DateTime::SpecifyKind(now, DateTimeKind::Utc);
    clock._baseRealtime = Time::RealtimeSinceStartup();
}

void WallClock::SetLocalOffset(TimeSpan offset) {
    Engine::Current().Module<WallClock>()._offset = offset;
}

void WallClock::ClearLocalOffset() {
    Engine::Current().Module<WallClock>()._offset.reset();
}

DateTime WallClock::UtcNow() {
    WallClock* clock = Current();
    if (!clock) return SystemUtcNow();
    const double elapsed = Time::RealtimeSinceStartup() - clock->_baseRealtime;
    // 1.5 elapsed seconds add 15,000,000 ticks; the cast drops any fraction of a tick.
    return clock->_base.AddTicks(std::int64_t(elapsed * double(TimeSpan::TicksPerSecond)));
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    WallClock* clock = Current();
    if (clock && clock->_offset) return *clock->_offset;
    return SystemOffset(utc);
}

DateTime WallClock::SystemUtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 nanoseconds, hence the division.
    return DateTime::UnixEpoch().AddTicks(sinceEpoch / 100);
}

TimeSpan WallClock::SystemOffset(DateTime utc) {
    const std::int64_t seconds = (utc.Ticks() - DateTime::UnixEpoch().Ticks()) / TimeSpan::TicksPerSecond;
    std::time_t time = std::time_t(seconds);
    std::tm local{};
    // A failed conversion counts as an offset of zero.
    if (!localtime_r(&time, &local)) return TimeSpan();
    return TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

} // namespace engine

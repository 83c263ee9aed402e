#pragma once

#include "engine/core/Exceptions.h"
#include "engine/globalization/CultureInfo.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Raises ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Whole ticks, the fraction cut toward zero; OverflowException when out of range or NaN.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // The components carry the sign of the span: -90 s has Minutes -1 and Seconds -30.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return double(_ticks) / double(TicksPerDay); }
    double TotalHours() const { return double(_ticks) / double(TicksPerHour); }
    double TotalMinutes() const { return double(_ticks) / double(TicksPerMinute); }
    double TotalSeconds() const { return double(_ticks) / double(TicksPerSecond); }
    double TotalMilliseconds() const { return double(_ticks) / double(TicksPerMillisecond); }

    // The absolute value; OverflowException for MinValue.
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "c": [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    // Standard "c" (also "t", "T"), "g" ([-][d:]h:mm:ss[.FFFFFFF], the culture's decimal
    // separator) and "G" ([-]d:hh:mm:ss.fffffff); or a custom format of d..dddddddd, h, hh, m,
    // mm, s, ss, f..fffffff, F..FFFFFFF, with every other character escaped ("hh\:mm") or
    // quoted. Custom formats print the parts without sign. FormatException otherwise.
    std::string ToString(std::string_view format,
                         const CultureInfo& culture = CultureInfo::CurrentCulture()) const;

private:
    std::int64_t _ticks = 0;
};

} // namespace engine

#pragma once

#include "engine/globalization/CultureInfo.h"
#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the proleptic Gregorian calendar in ticks of 100 ns since
// 0001-01-01 00:00:00, with a kind that says whether it is UTC, local or unspecified.
// Comparisons and differences read the ticks alone, whatever the kinds.
class DateTime {
public:
    constexpr DateTime() = default;
    // ArgumentOutOfRangeException outside 0001-01-01 to 9999-12-31 23:59:59.9999999.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified)
        : DateTime(year, month, day, 0, 0, 0, 0, kind) {}
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch();

    // The wall clock (engine/time/WallClock): UTC now, and its local form.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const { return DayOfWeek((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
    // Local and unspecified values are taken as local time, UTC values as UTC, with the
    // wall clock's offset from UTC.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // ArgumentOutOfRangeException when the result leaves the range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }
    // The day is lowered to the last of the month where needed (Jan 31 + 1 month is Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    // The culture's general pattern.
    std::string ToString() const;
    // Standard "o"/"O" (round trip), "s" (sortable), "u" (universal sortable), "G" (the
    // culture's general pattern); or a custom format: d dd ddd dddd, M MM MMM MMMM, y yy yyy
    // yyyy yyyyy, h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, K, z zz zzz, ":" (the
    // culture's time separator), "/" (its date separator), '...' or "..." literals, \c, and
    // any other character as it stands. FormatException for another single letter.
    std::string ToString(std::string_view format,
                         const CultureInfo& culture = CultureInfo::CurrentCulture()) const;

private:
    // The UTC offset in force at this time read as local; near the ends of the range too.
    TimeSpan LocalOffset() const;
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine

/*
 * Represents a duration as a signed 64-bit count of ticks and checks the results of its
 * arithmetic, so that overflow throws instead of wrapping. The From functions share FromUnits,
 * which scales a double and refuses what does not fit. ToString splits the magnitude into days,
 * hours, minutes, seconds and fraction once, then prints them in a standard form or through a
 * custom pattern, using the helpers shared with the date formats.
 */
#include "engine/time/TimeSpan.h"

#include "engine/time/CustomFormat.h"

#include <cmath>
#include <limits>

namespace engine {

using time_format::AppendLiteral;
using time_format::BadFormat;
using time_format::Padded;

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    double ticks = value * double(ticksPerUnit);
    // 2^63 is the first double past the range.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    // The cast truncates toward zero, so 1.5 ticks become 1 and -1.5 become -1.
    return TimeSpan(std::int64_t(ticks));
}

} // namespace

// Parts may exceed their usual range or differ in sign, since only the total counts: 1 day and -2
// hours make 22 hours.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Summed in 128 bits, so that a total out of range is caught instead of wrapping.
    __int128 ticks = (__int128(days) * 86400 + __int128(hours) * 3600 + __int128(minutes) * 60 + seconds) *
                         TicksPerSecond +
                     __int128(milliseconds) * TicksPerMillisecond;
    if (ticks > std::numeric_limits<std::int64_t>::max() || ticks < std::numeric_limits<std::int64_t>::min())
        throw ArgumentOutOfRangeException({}, "The TimeSpan is too long.");
    _ticks = std::int64_t(ticks);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    // The minimum is -2^63, and 2^63 has no 64-bit signed form.
    if (_ticks == std::numeric_limits<std::int64_t>::min())
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == std::numeric_limits<std::int64_t>::min())
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t result;
    // The builtin reports overflow without the undefined behavior of a plain signed addition.
    if (__builtin_add_overflow(_ticks, other._ticks, &result))
        throw OverflowException("TimeSpan overflowed.");
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result))
        throw OverflowException("TimeSpan overflowed.");
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    return ToString("c", CultureInfo::InvariantCulture());
}

std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
    const bool negative = _ticks < 0;
    // Magnitudes, safe for MinValue.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(_ticks) : std::uint64_t(_ticks);
    // At most 10,675,199 days, so the cast back to signed loses nothing.
    const std::int64_t days = std::int64_t(magnitude / std::uint64_t(TicksPerDay));
    // The smaller units come from what is left within the day: 26 hours print as 1 day and 2
    // hours.
    const std::uint64_t inDay = magnitude % std::uint64_t(TicksPerDay);
    const std::int64_t hours = std::int64_t(inDay / std::uint64_t(TicksPerHour));
    const std::int64_t minutes = std::int64_t(inDay / std::uint64_t(TicksPerMinute) % 60);
    const std::int64_t seconds = std::int64_t(inDay / std::uint64_t(TicksPerSecond) % 60);
    const std::int64_t fraction = std::int64_t(inDay % std::uint64_t(TicksPerSecond));
    // The standard forms print it; a custom format shows magnitudes alone, so -90 minutes with
    // "hh" gives 01.
    const std::string sign = negative ? "-" : "";

    // The constant form ignores the culture: 1 day, 2 h, 3 min and 4.5 s give
    // "1.02:03:04.5000000". Days and fraction are left out when zero.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign;
        if (days != 0) out += std::to_string(days) + ".";
        out += Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (fraction != 0) out += "." + Padded(fraction, 7);
        return out;
    }
    const std::string& point = culture.NumberFormat().decimalSeparator;
    // The short form: the same duration is "1:2:03:04.5" with a point as the decimal separator.
    if (format == "g") {
        std::string out = sign;
        if (days != 0) out += std::to_string(days) + ":";
        out += std::to_string(hours) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (fraction != 0) {
            std::string digits = Padded(fraction, 7);
            // The fraction is not zero here, so at least one digit remains after the separator.
            digits.erase(digits.find_last_not_of('0') + 1);
            out += point + digits;
        }
        return out;
    }
    // The long form has a fixed layout, printing days and all seven fraction digits even when
    // zero.
    if (format == "G")
        return sign + std::to_string(days) + ":" + Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" +
               Padded(seconds, 2) + point + Padded(fraction, 7);
    if (format.size() == 1) BadFormat();

    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c) {
        case 'd':
            // Eight digits are enough for the largest day count.
            if (run > 8) BadFormat();
            out += Padded(days, run);
            break;
        case 'h':
        case 'm':
        case 's': {
            if (run > 2) BadFormat();
            // Hours here are those within the day, 0 to 23; whole days show only through d.
            std::int64_t value = c == 'h' ? hours : c == 'm' ? minutes : seconds;
            out += Padded(value, run);
            break;
        }
        case 'f':
        case 'F': {
            if (run > 7) BadFormat();
            std::string digits = Padded(fraction, 7).substr(0, run);
            // All zeros leave nothing, but a literal point written before the F run stays, unlike
            // in the date formats.
            if (c == 'F') digits.erase(digits.find_last_not_of('0') + 1);
            out += digits;
            break;
        }
        case '\\':
        case '\'':
        case '"':
            // The returned length replaces the count of equal characters, so the whole literal is
            // skipped.
            run = AppendLiteral(format, i, out);
            break;
        case '%':
            // Lets a single specifier stand alone: "%h" passes the one-character check above,
            // where "h" is refused.
            run = 1;
            break;
        default:
            // Separators must be quoted or escaped: "hh:mm" throws, while "hh':'mm" prints 02:03.
            BadFormat();
        }
        i += run;
    }
    return out;
}

} // namespace engine

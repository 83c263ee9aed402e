/*
 * Does calendar arithmetic on a single count of 100 ns ticks: the constructors turn checked dates
 * into ticks, and the getters and ToString turn ticks back into dates. Both ways go through
 * DaysFromCivil and CivilFromDays, which count from 1970, with kDaysTo1970 bridging to the start
 * of the ticks in year 1. Additions funnel through AddTicks, whose range check keeps the result
 * between 0 and kMaxTicks. Conversions between UTC and local time ask WallClock for the offset,
 * and ToString reduces the standard formats to custom patterns that one loop prints.
 */
#include "engine/time/DateTime.h"

#include "engine/globalization/Unicode.h"
#include "engine/time/CustomFormat.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

using time_format::AppendLiteral;
using time_format::BadFormat;
using time_format::Padded;

namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
// Days from 0001-01-01 to 1970-01-01: added to a day number of 1970 to get a tick day, subtracted
// to go back.
constexpr std::int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // falls at the very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year, from 0. The 153/5 term gives the days before a month: for April
    // (1) it is 155 / 5 = 31, the length of March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
    return era * 146097 + std::int64_t(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: day 31 gives 157 / 153 = 1, April, and the next line gives 31 -
    // 31 + 1, the 1st.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {int(y + (m <= 2)), int(m), int(d)};
}

Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970);
}

std::string Offset(TimeSpan offset, std::size_t width) {
    std::string out = offset.Ticks() < 0 ? "-" : "+";
    // Split as a magnitude, so that the minus sign appears once: minus three and a half hours at
    // width 3 is "-03:30". Width 1 gives "-3" and width 2 "-03".
    TimeSpan magnitude = offset.Duration();
    const std::int64_t hours = magnitude.Ticks() / TimeSpan::TicksPerHour;
    out += width == 1 ? std::to_string(hours) : Padded(hours, 2);
    if (width >= 3) out += ":" + Padded(magnitude.Minutes(), 2);
    return out;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw ArgumentOutOfRangeException("ticks");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year");
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    // Year and month come first because DaysInMonth needs them valid.
    if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentOutOfRangeException("day");
    if (hour < 0 || hour > 23) throw ArgumentOutOfRangeException("hour");
    if (minute < 0 || minute > 59) throw ArgumentOutOfRangeException("minute");
    if (second < 0 || second > 59) throw ArgumentOutOfRangeException("second");
    if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("millisecond");
    const std::int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kDaysTo1970;
    _ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kDaysTo1970 * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year");
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

int DateTime::DayOfYear() const {
    const int year = Year();
    // Day numbers of the date and of January 1 are subtracted; the 1 added makes January 1 day 1.
    return int(_ticks / TimeSpan::TicksPerDay - kDaysTo1970 - DaysFromCivil(year, 1, 1)) + 1;
}

TimeSpan DateTime::LocalOffset() const {
    // Found from the offset near it, without leaving the range of dates.
    TimeSpan offset = WallClock::UtcOffset(DateTime(_ticks, DateTimeKind::Utc));
    // The lookup takes UTC, but these ticks are local. For 12:00 at +2 h, the first lookup asks
    // about 12:00 UTC and the guess is 10:00 UTC; the second lookup matters when the offset
    // changes between the two.
    std::int64_t guess = _ticks - offset.Ticks();
    // Outside the range no DateTime can be built for the guess, so the first offset stands.
    if (guess >= 0 && guess <= kMaxTicks) offset = WallClock::UtcOffset(DateTime(guess, DateTimeKind::Utc));
    return offset;
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Marked UTC before adding, since AddTicks keeps the kind. Near the ends of the range the
    // shift can throw.
    return DateTime(_ticks, DateTimeKind::Utc).AddTicks(-LocalOffset().Ticks());
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    DateTime utc(_ticks, DateTimeKind::Utc);
    // The sum still carries the UTC kind, so its ticks are wrapped again as local.
    return DateTime(utc.AddTicks(WallClock::UtcOffset(utc).Ticks())._ticks, DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result;
    // The overflow test comes first: a wrapped sum could land back inside the range.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < 0 || result > kMaxTicks)
        throw ArgumentOutOfRangeException("value",
                                          "The added or subtracted value results in an un-representable "
                                          "DateTime.");
    return DateTime(result, _kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    double ticks = milliseconds * double(TimeSpan::TicksPerMillisecond);
    // Casting NaN or a double too large for 64 bits is undefined, so both are refused before the
    // cast, which drops any part of a tick.
    if (std::isnan(ticks) || std::fabs(ticks) > double(kMaxTicks)) throw ArgumentOutOfRangeException("value");
    return AddTicks(std::int64_t(ticks));
}

DateTime DateTime::AddMonths(int months) const {
    // Ten thousand years either way, enough to cross the whole range while keeping the int sum
    // below from overflowing.
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("months");
    Civil c = CivilOf(_ticks);
    // Months counted from year 0. For 2023-01-31 plus 1 this is 24277, which splits into year 2023
    // and month 2, and the day drops to 28.
    int index = c.year * 12 + (c.month - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    // Also catches negative indexes, whose division yields year 0 or less, before `month` is used.
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months");
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(year, month, day, _kind).Add(TimeOfDay());
}

std::string DateTime::ToString() const {
    return ToString("G", CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    const DateTimeFormatInfo& info = culture.DateTimeFormat();
    if (format.empty() || format == "G") return ToString(info.generalPattern, culture);
    if (format.size() == 1) {
        switch (format[0]) {
        case 'o':
        case 'O':
            // The quoted separators are literals, so no culture can replace them; only K depends
            // on the kind.
            return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", CultureInfo::InvariantCulture());
        case 's':
            return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss", CultureInfo::InvariantCulture());
        case 'u':
            return ToString("yyyy'-'MM'-'dd HH':'mm':'ss'Z'", CultureInfo::InvariantCulture());
        default:
            BadFormat();
        }
    }

    const Civil civil = CivilOf(_ticks);
    const std::int64_t fraction = _ticks % TimeSpan::TicksPerSecond;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t run = 1;
        // Counts equal characters from here; cases that take fewer or more set `run` themselves
        // before it advances `i`.
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c) {
        case 'd':
            if (run <= 2)
                out += Padded(civil.day, run);
            else
                out += (run == 3 ? info.abbreviatedDayNames : info.dayNames)[std::size_t(GetDayOfWeek())];
            break;
        case 'M':
            if (run <= 2)
                out += Padded(civil.month, run);
            else
                out +=
                    (run == 3 ? info.abbreviatedMonthNames : info.monthNames)[std::size_t(civil.month - 1)];
            break;
        case 'y':
            // For 2005, "y" gives 5, "yy" 05, "yyy" 2005 and "yyyyy" 02005.
            out += run == 2   ? Padded(civil.year % 100, 2)
                   : run == 1 ? std::to_string(civil.year % 100)
                              : Padded(civil.year, run);
            break;
        case 'h': {
            int hour = Hour() % 12;
            // Midnight and noon both leave 0 and print as 12.
            out += Padded(hour == 0 ? 12 : hour, std::min<std::size_t>(run, 2));
            break;
        }
        case 'H':
            out += Padded(Hour(), std::min<std::size_t>(run, 2));
            break;
        case 'm':
            out += Padded(Minute(), std::min<std::size_t>(run, 2));
            break;
        case 's':
            out += Padded(Second(), std::min<std::size_t>(run, 2));
            break;
        case 'f':
        case 'F': {
            if (run > 7) BadFormat();
            // Padding to 7 first keeps the place values: 500,000 ticks are "0500000", so "fff"
            // prints 050. Digits are cut, not rounded.
            std::string digits = Padded(fraction, 7).substr(0, run);
            // With zeros only, the search gives npos, and npos + 1 wraps to 0, which erases
            // everything.
            if (c == 'F') digits.erase(digits.find_last_not_of('0') + 1);
            // A bare F run that prints nothing also drops a point right before it.
            if (c == 'F' && digits.empty() && !out.empty() && i > 0 && format[i - 1] == '.') out.pop_back();
            out += digits;
            break;
        }
        case 't': {
            const std::string& designator = Hour() < 12 ? info.amDesignator : info.pmDesignator;
            if (run == 1) {
                std::size_t end = 0;
                // Moves `end` past the first whole character, so a multi-byte one is not cut.
                if (!designator.empty()) Unicode::Next(designator, end);
                out += designator.substr(0, end);
            } else {
                out += designator;
            }
            break;
        }
        case 'K':
            if (_kind == DateTimeKind::Utc)
                out += "Z";
            else if (_kind == DateTimeKind::Local)
                out += Offset(LocalOffset(), 3);
            run = 1;
            break;
        case 'z': {
            // Unspecified times print the local offset here, while K prints nothing for them.
            TimeSpan offset = _kind == DateTimeKind::Utc ? TimeSpan() : LocalOffset();
            out += Offset(offset, std::min<std::size_t>(run, 3));
            break;
        }
        case ':':
            out += info.timeSeparator;
            run = 1;
            break;
        case '/':
            out += info.dateSeparator;
            run = 1;
            break;
        case '\'':
        case '"':
        case '\\':
            run = AppendLiteral(format, i, out);
            break;
        case '%':
            // Prints nothing, but makes the format longer than one character: "%d" is the day,
            // where "d" alone is rejected as a standard format.
            run = 1;
            break;
        default:
            out.append(format.substr(i, run));
            break;
        }
        i += run;
    }
    return out;
}

} // namespace engine

/*
 * Checks date arithmetic, text formatting and the clock that supplies the current time. The first
 * three tests work on fixed dates and need no engine fixture. The others read a wall clock that
 * moves on with stepped frames: they set its start or local offset where it matters, step, and
 * read the result back through DateTime. Start and offset are static settings of the clock, so
 * they have to be in place before a date is read or formatted.
 */
#include "engine/time/DateTime.h"

#include "engine/time/WallClock.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::CultureInfo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;

TEST(DateTimeTest, CalendarParts) {
    DateTime date(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 30);
    EXPECT_EQ(date.Millisecond(), 250);
    // 31 days of January plus 29 of February make day 60.
    EXPECT_EQ(date.DayOfYear(), 60);
    EXPECT_EQ(date.GetDayOfWeek(), engine::DayOfWeek::Thursday);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    // Ticks are 100 ns long and count from 1 January of year 1, which is why that date gives 0
    // below.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    // 1900 divides by 100 but not by 400, so it has no 29 February to step back to.
    EXPECT_EQ(DateTime(1900, 3, 1).AddDays(-1).Day(), 28);
}

TEST(DateTimeTest, Arithmetic) {
    DateTime date(2023, 1, 31, 10, 0, 0);
    // February has no 31st, so the day is cut to the last one of the target month. Across a leap
    // year, as in the next check, the cut stops at 29.
    EXPECT_EQ(date.AddMonths(1), DateTime(2023, 2, 28, 10, 0, 0));
    EXPECT_EQ(date.AddYears(1).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(date.AddMonths(-2), DateTime(2022, 11, 30, 10, 0, 0));
    EXPECT_EQ(date.AddHours(15), DateTime(2023, 2, 1, 1, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ(date + TimeSpan::FromMinutes(30), DateTime(2023, 1, 31, 10, 30, 0));
    // The maximum is the last tick that can be represented, so a single tick more has to raise
    // instead of wrapping.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, FormatsWithTheCulture) {
    DateTime date(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const CultureInfo& de = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(date.ToString("yyyy/MM/dd HH:mm:ss.fff", invariant), "2024/03/05 07:08:09.045");
    // An unquoted slash stands for the culture's date separator, which is a dot in German. The
    // colon gives the same text in both cultures.
    EXPECT_EQ(date.ToString("yyyy/MM/dd HH:mm:ss.fff", de), "2024.03.05 07:08:09.045");
    EXPECT_EQ(date.ToString("yyyyMMddHHmmssfff", invariant), "20240305070809045");
    EXPECT_EQ(date.ToString("d MMM yy, dddd h:mm tt", invariant), "5 Mar 24, Tuesday 7:08 AM");
    EXPECT_EQ(date.ToString("o", invariant), "2024-03-05T07:08:09.0450000Z");
    EXPECT_EQ(date.ToString("s", invariant), "2024-03-05T07:08:09");
    EXPECT_EQ(date.ToString("'Day' dd\\!", invariant), "Day 05!");
    // Capital F drops trailing zeros: 045 has none and stays whole. With zero milliseconds nothing
    // is left, and the point before the digits goes too, giving "00" in the next check.
    EXPECT_EQ(date.ToString("ss.FFF", invariant), "09.045");
    EXPECT_EQ(DateTime(2024, 1, 1).ToString("ss.FFF", invariant), "00");
    EXPECT_EQ(date.ToString(), "03/05/2024 07:08:09");
    EXPECT_THROW(date.ToString("Q", invariant), engine::FormatException);
}

class WallClockTest : public testing_support::EngineTest {};

TEST_F(WallClockTest, MovesOnWithSimulatedTime) {
    WallClock::SetStart(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc));
    WallClock::SetLocalOffset(TimeSpan::FromHours(-5));
    // The expected date has no kind while the clock's has Utc, so equality compares ticks alone.
    // That is why the kind gets its own check.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 60 frames of 0.5 s move the clock on by 30 s.
    Step(60, 0.5f);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 12, 0, 30));
    DateTime local = DateTime::Now();
    EXPECT_EQ(local, DateTime(2024, 6, 1, 7, 0, 30));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(local.ToString("zzz K", CultureInfo::InvariantCulture()), "-05:00 -05:00");
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 1));
}

TEST_F(WallClockTest, OffsetsAtTheEndsOfTheRangeOfDates) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    WallClock::SetLocalOffset(TimeSpan::FromHours(5));
    // Five hours before the first tick lies outside the range of dates, so the offset must be
    // printed without building that UTC date.
    const DateTime first(DateTime::MinValue().Ticks(), DateTimeKind::Local);
    EXPECT_EQ(first.ToString("zzz K", invariant), "+05:00 +05:00");
    EXPECT_NE(DateTime(first.Ticks(), DateTimeKind::Unspecified).ToString("o", invariant).find("0001-01-01"),
              std::string::npos);
    WallClock::SetLocalOffset(TimeSpan::FromHours(-5));
    // The mirror case: with -5 hours the UTC time would fall after the last tick.
    const DateTime never(DateTime::MaxValue().Ticks(), DateTimeKind::Local);
    EXPECT_EQ(never.ToString("o", invariant), "9999-12-31T23:59:59.9999999-05:00");
    EXPECT_EQ(never.ToString("(z)", invariant), "(-5)");
}

TEST_F(WallClockTest, StartsFromTheSystemClock) {
    DateTime before = DateTime::UtcNow();
    EXPECT_GT(before.Year(), 2020);
    Step(10, 1.f);
    // Whole-number division drops a fraction of a second. The ten seconds come from the stepped
    // frames, not from real time passing.
    EXPECT_EQ((DateTime::UtcNow() - before).Ticks() / TimeSpan::TicksPerSecond, 10);
}

} // namespace

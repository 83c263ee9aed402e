/*
 * Checks spans of time: their signed parts and totals, the errors raised when a value does not
 * fit, and their standard and custom text formats. Nothing here needs the engine running.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;

TEST(TimeSpanTest, PartsAndTotalsCarryTheSign) {
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // The parts are cut towards zero and each keeps the sign: -90 s is -1 min and -30 s, not -2
    // min and +30 s.
    TimeSpan back = TimeSpan::FromSeconds(-90);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -1.5);
    EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(90));
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
    EXPECT_EQ(TimeSpan(0, 0, 90) + TimeSpan(0, 1, 0), TimeSpan(0, 2, 30));
}

TEST(TimeSpanTest, OverflowRaises) {
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::OverflowException);
    // The negative end of a signed 64-bit range reaches one tick further than the positive end, so
    // this magnitude has no positive counterpart.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), engine::OverflowException);
    // Too many days for the constructor raise a different exception from overflowing arithmetic.
    EXPECT_THROW(TimeSpan(2147483647, 0, 0, 0), engine::ArgumentOutOfRangeException);
}

TEST(TimeSpanTest, Formats) {
    const auto& invariant = engine::CultureInfo::InvariantCulture();
    TimeSpan span = TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-5).ToString(), "-00:00:05");
    // The short form trims the fraction to .5 and leaves the hours unpadded, while the long form
    // keeps two-digit hours and seven decimals.
    EXPECT_EQ(span.ToString("g", invariant), "1:2:03:04.5");
    EXPECT_EQ(span.ToString("G", invariant), "1:02:03:04.5000000");
    // A custom format leaves out the sign, so -5 hours reads as 05:00.
    EXPECT_EQ(TimeSpan::FromHours(-5).ToString("hh\\:mm", invariant), "05:00");
    EXPECT_EQ(span.ToString("d'd 'h\\:mm\\:ss\\.fff", invariant), "1d 2:03:04.500");
    EXPECT_EQ(span.ToString("ss\\.FF", invariant), "04.5");
    // Separators in a custom format must be escaped or quoted, so a bare colon is an error.
    EXPECT_THROW(span.ToString("hh:mm", invariant), engine::FormatException);
    EXPECT_THROW(span.ToString("x", invariant), engine::FormatException);
    EXPECT_THROW(span.ToString("hh'h", invariant), engine::FormatException) << "an unclosed quote";
    EXPECT_THROW(span.ToString("hh\\", invariant), engine::FormatException) << "a trailing backslash";
}

} // namespace

/*
 * Fixes the texts and the arithmetic that the number extenders give for 32-bit and 64-bit
 * integers, floats and doubles. A table of short strings runs through both integer versions, and
 * the other tests compare single calls with expected values. Tests that need another culture
 * switch it with CultureGuard, whose destructor puts the invariant one back. Many expectations sit
 * at a limit, where rounding, saturation or overflow would show first.
 */
#include "engine/globalization/CultureInfo.h"
#include "orvane/Extenders/DoubleExtender.h"
#include "orvane/Extenders/FloatExtender.h"
#include "orvane/Extenders/Int32Extender.h"
#include "orvane/Extenders/Int64Extender.h"
#include "orvane/Extenders/LongExtender.h"
#include "orvane/Extenders/SingleExtender.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace orvane;
using engine::CultureInfo;

// Restores the invariant culture that every other test expects.
class CultureGuard {
public:
    // The current culture is shared state, so the guard must be a named local that lives as long
    // as the checks that need it. Its end sets the invariant culture and not the previous one, so
    // guards must not be nested.
    explicit CultureGuard(const char* name) { CultureInfo::SetCurrentCulture(name); }
    ~CultureGuard() { CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture()); }
};

struct ShortCase {
    std::int64_t value;
    bool twoDigits;
    bool forceDecimals;
    // Null where the value doesn't fit an int; the 32-bit check is then skipped.
    const char* int32;
    const char* int64;
};

// GoogleTest finds this overload by argument type and uses it to describe a row when it fails.
void PrintTo(const ShortCase& c, std::ostream* os) {
    *os << c.value << (c.twoDigits ? " two digits" : "") << (c.forceDecimals ? " decimals" : "");
}

class ShortStringTest : public testing::TestWithParam<ShortCase> {};

TEST_P(ShortStringTest, TruncatesThroughA32BitFloat) {
    const ShortCase& c = GetParam();
    // The test for null comes before the cast, because a value such as 1000000000000 would not
    // survive the conversion to int.
    if (c.int32) {
        EXPECT_EQ(Int32Extender::ToShortString(int(c.value), c.twoDigits, c.forceDecimals), c.int32)
            << c.value;
    }
    EXPECT_EQ(Int64Extender::ToShortString(c.value, c.twoDigits, c.forceDecimals), c.int64) << c.value;
}

// Digits are cut, not rounded: 1999 with two digits gives 1.99k. The 32-bit float still shows:
// 99999999 has no exact float and becomes 100000000, hence 100m. The int version stops at m, so
// 2147483647 reads 2147.4m there and 2.1b in the 64-bit version, whose last unit is t. Negative
// values stay unshortened.
INSTANTIATE_TEST_SUITE_P(Values, ShortStringTest,
                         testing::Values(ShortCase{999, false, false, "999", "999"},
                                         ShortCase{-5000, false, false, "-5000", "-5000"},
                                         ShortCase{1000, false, false, "1k", "1k"},
                                         ShortCase{1000, false, true, "1.0k", "1.0k"},
                                         ShortCase{1234, false, false, "1.2k", "1.2k"},
                                         ShortCase{1234, true, false, "1.23k", "1.23k"},
                                         ShortCase{1999, true, false, "1.99k", "1.99k"},
                                         ShortCase{1000, true, true, "1.00k", "1.00k"},
                                         ShortCase{999999, false, false, "999.9k", "999.9k"},
                                         ShortCase{1500000, false, false, "1.5m", "1.5m"},
                                         ShortCase{99999999, false, false, "100m", "100m"},
                                         ShortCase{2147483647, false, false, "2147.4m", "2.1b"},
                                         ShortCase{1234567890, false, false, "1234.5m", "1.2b"},
                                         ShortCase{1000000000000, false, false, nullptr, "1t"},
                                         ShortCase{1999999999999, false, false, nullptr, "2t"},
                                         ShortCase{1000000000000000, false, false, nullptr, "1000t"},
                                         ShortCase{1000000000000, true, true, nullptr, "1.00t"}));

TEST(ShortStringTest, SmallInt32ValuesFollowTheCurrentCultureAndInt64DoNot) {
    CultureGuard guard("ar-EG");
    std::string int32 = Int32Extender::ToShortString(-5);
    // Only the difference is checked, because the exact minus sign comes from the culture's data.
    EXPECT_NE(int32, "-5") << "the culture's own minus sign";
    EXPECT_EQ(Int64Extender::ToShortString(-5), "-5");
    EXPECT_EQ(Int32Extender::ToShortString(1234), "1.2k") << "short forms are culture-independent";
}

TEST(DoubleExtenderTest, ShortStringsWithNamedUnits) {
    EXPECT_EQ(DoubleExtender::ToShortString(1234.5), "1.2k");
    // Letter pairs take over after t: aa stands for 1e15 and each further pair for another factor
    // of 1000. The exponent 90 is (90 - 15) / 3 = 25 steps on, which is az, the last pair; 1.5e93
    // falls back to exponent form.
    EXPECT_EQ(DoubleExtender::ToShortString(1e15), "1aa");
    EXPECT_EQ(DoubleExtender::ToShortString(2.5e90), "2.5az");
    EXPECT_EQ(DoubleExtender::ToShortString(999.4), "999");
    // The value itself is below 1000, so it gets no unit even though rounding takes it to 1,000.
    // Unshortened values are rounded and grouped, while shortened ones are cut, as 1999.99 shows.
    EXPECT_EQ(DoubleExtender::ToShortString(999.5), "1,000");
    EXPECT_EQ(DoubleExtender::ToShortString(-1234.5), "-1,235");
    EXPECT_EQ(DoubleExtender::ToShortString(1999.99, 2), "1.99k");
    EXPECT_EQ(DoubleExtender::ToShortString(1000, 2, true), "1.00k");
    EXPECT_EQ(DoubleExtender::ToShortString(12345678, 0), "12m");
    EXPECT_EQ(DoubleExtender::ToShortString(1.23456e6, 4), "1.2345m");
    EXPECT_EQ(DoubleExtender::ToShortString(1.5e93), "1.5E+093");
    EXPECT_EQ(DoubleExtender::ToShortString(std::nan("")), "NaN");
}

TEST(NumberExtenderTest, RomanNumerals) {
    // Numerals exist for 1 to 3999, and a value outside that range gives an empty text instead of
    // an error.
    for (auto [value, text] : {std::pair{4, "IV"},
                               {1994, "MCMXCIV"},
                               {3999, "MMMCMXCIX"},
                               {1, "I"},
                               {0, ""},
                               {4000, ""},
                               {-1, ""}}) {
        EXPECT_EQ(Int32Extender::ToRomanString(value), text) << value;
        EXPECT_EQ(Int64Extender::ToRomanString(value), text) << value;
    }
    // The fraction is dropped before the range check: 3999.9 still counts as 3999, and 0.5 becomes
    // 0 and so gives an empty text.
    EXPECT_EQ(DoubleExtender::ToRomanString(12.7), "XII");
    EXPECT_EQ(DoubleExtender::ToRomanString(3999.9), "MMMCMXCIX");
    EXPECT_EQ(DoubleExtender::ToRomanString(0.5), "");
    EXPECT_EQ(DoubleExtender::ToRomanString(4000), "");
}

TEST(NumberExtenderTest, GroupedTexts) {
    EXPECT_EQ(Int32Extender::ToSpaceCurrency(1234567), "1 234 567");
    EXPECT_EQ(Int64Extender::ToSpaceCurrency(-1234567890123), "-1 234 567 890 123");
    EXPECT_EQ(Int32Extender::ToCommaCurrency(1234567), "1,234,567");
    EXPECT_EQ(DoubleExtender::ToSpacedString(1234567.5), "1 234 568");
    // German groups digits with points, so commas in the result show that the current culture is
    // not consulted.
    CultureGuard guard("de-DE");
    EXPECT_EQ(Int32Extender::ToCommaCurrency(1234567), "1,234,567") << "whatever the culture";
}

TEST(NumberExtenderTest, SmallNumbersComeFromTheCache) {
    // The cache covers 0 to 9999, and values outside are clamped to its ends, so the text is not
    // the true number there. Even 1e300, far beyond any integer type, ends at 9999.
    EXPECT_EQ(Int32Extender::ToStringNoAlloc(-3), "0");
    EXPECT_EQ(Int32Extender::ToStringNoAlloc(12345), "9999");
    EXPECT_EQ(Int64Extender::ToStringNoAlloc(42), "42");
    EXPECT_EQ(DoubleExtender::ToStringNoAlloc(41.9), "41");
    EXPECT_EQ(DoubleExtender::ToStringNoAlloc(1e300), "9999");
    // Equal addresses show that both calls return a reference to the same stored string.
    EXPECT_EQ(&Int32Extender::ToStringNoAlloc(7), &Int32Extender::ToStringNoAlloc(7));
}

TEST(NumberExtenderTest, SizeStrings) {
    const std::int64_t tb = 1024LL * 1024 * 1024 * 1024;
    EXPECT_EQ(Int64Extender::ToSizeString(1023), "1023 B");
    EXPECT_EQ(Int64Extender::ToSizeString(1024), "1 KB");
    EXPECT_EQ(Int64Extender::ToSizeString(1024, 0), "1 KB");
    EXPECT_EQ(Int64Extender::ToSizeString(1536), "1.5 KB");
    // 5000000 / 1048576 is about 4.768, and sizes are rounded, not cut like the short strings. By
    // default there are at most two decimals and trailing zeros are dropped; the third argument
    // keeps them.
    EXPECT_EQ(Int64Extender::ToSizeString(5000000), "4.77 MB");
    EXPECT_EQ(Int64Extender::ToSizeString(1024, 2, true), "1.00 KB");
    EXPECT_EQ(Int64Extender::ToSizeString(1536, 1, true), "1.5 KB");
    EXPECT_EQ(Int64Extender::ToSizeString(1024, 1, true), "1.0 KB");
    // TB is the largest unit, so the number simply grows beyond it.
    EXPECT_EQ(Int64Extender::ToSizeString(1024 * tb), "1024 TB");
    EXPECT_EQ(Int64Extender::ToSizeString(1536, 0), "2 KB");
    // Sizes do follow the current culture: French writes a comma as the decimal sign.
    CultureGuard guard("fr-FR");
    EXPECT_EQ(Int64Extender::ToSizeString(1536), "1,5 KB");
}

TEST(NumberExtenderTest, ClampsAndSteps) {
    EXPECT_EQ(Int32Extender::Range(5, 10, 0), 10) << "the lower bound wins when the bounds are crossed";
    EXPECT_EQ(Int32Extender::Range(-5, 0, 10), 0);
    // 2500 - 2048 = 452 lies below the upper limit, so it passes unchanged.
    EXPECT_EQ(Int32Extender::RangeMax(2500 - 2048, 1024), 452);
    EXPECT_TRUE(Int32Extender::InRange(0, 0, 1));
    // The integer versions leave the upper bound out of the range, while the double and float
    // versions include it.
    EXPECT_FALSE(Int64Extender::InRange(1, 0, 1));
    EXPECT_TRUE(DoubleExtender::InRange(1, 0, 1));
    EXPECT_EQ(Int32Extender::RoundToNearest(7, 5), 5);
    EXPECT_EQ(Int32Extender::RoundToNearest(8, 5), 10);
    // 5 lies midway between 4 and 6, and such ties go away from zero, so -5 gives -6.
    EXPECT_EQ(Int32Extender::RoundToNearest(5, 2), 6);
    EXPECT_EQ(Int32Extender::RoundToNearest(-5, 2), -6);
    EXPECT_EQ(Int64Extender::RoundToNearest(25, 10), 30);
    // The result takes the sign of the length, unlike the % operator, which would give -1 here.
    // For a length of -5, 7 drops by two lengths: 7 - 10 = -3.
    EXPECT_EQ(Int32Extender::Repeat(-1, 5), 4);
    EXPECT_EQ(Int32Extender::Repeat(7, 5), 2);
    EXPECT_EQ(Int32Extender::Repeat(7, -5), -3) << "a negative length keeps its sign";
}

TEST(NumberExtenderTest, RoundsAndRepeatsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    // The nearest multiple of 10 would be 2147483650, which is above the largest int, so the
    // result is the next one towards zero.
    EXPECT_EQ(Int32Extender::RoundToNearest(kMax, 10), 2147483640) << "the nearest multiple that fits";
    EXPECT_EQ(Int32Extender::RoundToNearest(kMin, 10), -2147483640);
    // The quotient of the smallest int and -1 is 2147483648, which an int can't hold, so plain int
    // division would overflow here.
    EXPECT_EQ(Int32Extender::RoundToNearest(kMin, -1), kMin);
    // The nearest multiple would be 2147483648, one more than an int can hold, which leaves 0.
    EXPECT_EQ(Int32Extender::RoundToNearest(kMax, kMin), 0);
    EXPECT_EQ(Int32Extender::RoundToNearest(2147483600, 100), 2147483600) << "in range: as before";
    EXPECT_EQ(Int64Extender::RoundToNearest(kMax64, 10), 9223372036854775800);
    EXPECT_EQ(Int64Extender::RoundToNearest(kMin64, 10), -9223372036854775800);
    EXPECT_EQ(Int64Extender::RoundToNearest(kMin64, -1), kMin64);
    EXPECT_EQ(Int64Extender::RoundToNearest(kMax64, 1), kMax64);
    EXPECT_EQ(Int32Extender::Repeat(kMin, -1), 0);
    // Adding the length twice brings the value into range: -2147483648 + 2 * 2147483647 =
    // 2147483646.
    EXPECT_EQ(Int32Extender::Repeat(kMin, kMax), kMax - 1);
    EXPECT_EQ(Int32Extender::Repeat(kMax, kMin), -1);
    EXPECT_EQ(Int32Extender::Repeat(kMax - 1, kMax), kMax - 1);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a clamp has no bound to choose; NaN comes out as it went
    // in.
    EXPECT_TRUE(std::isnan(SingleExtender::Range(nan, 0.f, 1.f)));
    EXPECT_EQ(SingleExtender::Range(2.f, 0, 1), 1.f);
    EXPECT_EQ(SingleExtender::DefaultIfNaN(nan), 0.f);
    EXPECT_EQ(SingleExtender::DefaultIfNaN(INFINITY), INFINITY);
    EXPECT_TRUE(SingleExtender::InRange(1.f, 0, 1));
    // Float ties go to the even neighbour, unlike the integer rounding above, which goes away from
    // zero.
    EXPECT_EQ(SingleExtender::Round(2.5f), 2.f);
    EXPECT_EQ(SingleExtender::Round(3.5f), 4.f);
    EXPECT_EQ(SingleExtender::Round(-2.5f), -2.f);
    // With a step the value is divided first: 0.37 / 0.25 = 1.48 rounds to 1 step, and 0.3 / 0.25
    // = 1.2 goes up to 2 steps.
    EXPECT_EQ(SingleExtender::Round(0.37f, 0.25f), 0.25f);
    EXPECT_EQ(SingleExtender::Ceil(0.3f, 0.25f), 0.5f);
    EXPECT_EQ(SingleExtender::Floor(-0.1f), -1.f);
    EXPECT_EQ(SingleExtender::RoundToIntSaturated(104.5f), 104);
    EXPECT_EQ(SingleExtender::RoundToIntSaturated(-2.5f), -2);
    // 3e9 is beyond the int range, where a plain cast has undefined behaviour; the result stops at
    // the nearest limit, and NaN gives 0.
    EXPECT_EQ(SingleExtender::RoundToIntSaturated(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(SingleExtender::RoundToIntSaturated(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(SingleExtender::RoundToIntSaturated(nan), 0);
    // This conversion cuts towards zero instead of rounding, so -0.9 becomes 0.
    EXPECT_EQ(SingleExtender::ToIntSaturated(750.9f), 750);
    EXPECT_EQ(SingleExtender::ToIntSaturated(-0.9f), 0);
    EXPECT_EQ(SingleExtender::ToIntSaturated(INFINITY), std::numeric_limits<int>::max());
    EXPECT_EQ(Int64Extender::ToIntSaturated(1LL << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(Int64Extender::ToIntSaturated(-(1LL << 40)), std::numeric_limits<int>::min());
    EXPECT_EQ(Int64Extender::ToIntSaturated(-7), -7);
    EXPECT_EQ(FloatExtender::GetClosestMultiple(7.5f, 5.f), 10.f);
    EXPECT_EQ(FloatExtender::GetClosestMultiple(12.5f, 5.f), 10.f) << "2.5 rounds to even";
}

TEST(NumberExtenderTest, PacksAnIntAndAFloat) {
    std::int64_t packed = LongExtender::Pack(-7, 1.5f);
    // The int fills the upper 32 bits and the float's bit pattern the lower ones. The value is
    // made unsigned first so that the shift brings in zeros and not copies of the sign bit.
    EXPECT_EQ(std::uint64_t(packed) >> 32, 0xFFFFFFF9u);
    int i = 0;
    float f = 0;
    LongExtender::Unpack(packed, i, f);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, 1.5f);
}

} // namespace

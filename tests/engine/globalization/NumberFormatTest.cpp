/*
 * Pins down the text that numbers turn into, first through the number formatter directly and then
 * through composite strings with placeholders. Most cases pass the invariant culture explicitly,
 * so their results don't depend on the current one. One test switches the current culture to reach
 * the overload that takes no culture, and restores it afterwards.
 */
#include "engine/globalization/NumberFormat.h"

#include "engine/globalization/Format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::CultureInfo;
using engine::NumberFormat;

const CultureInfo& Invariant() {
    return CultureInfo::InvariantCulture();
}

struct RealCase {
    double value;
    const char* format;
    const char* expected;
};

class RealFormatTest : public testing::TestWithParam<RealCase> {};

TEST_P(RealFormatTest, FormatsInTheInvariantCulture) {
    const RealCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format, Invariant()), c.expected) << c.value << " " << c.format;
}

// Ties are judged on the decimal digits, not on the binary value: the double nearest 2.675 lies
// slightly below it, yet "0.00" gives 2.68. Each trailing comma divides by a thousand, so 1234567
// under "0,," becomes 1.234567 and prints as 1. In "00-00" the digits fill the placeholders around
// the literal, giving 12-34. A second section replaces the automatic minus sign, hence (5) for -5.
// The general form switches to an exponent at 1E+15 and at 1E-05, with at least two exponent
// digits, where E writes at least three.
INSTANTIATE_TEST_SUITE_P(
    Patterns, RealFormatTest,
    testing::Values(
        // Custom patterns: optional and forced decimals, rounding half away from zero.
        RealCase{1.2, "0.#k", "1.2k"}, RealCase{1.0, "0.#k", "1k"}, RealCase{1.0, "0.0k", "1.0k"},
        RealCase{1.99, "0.##", "1.99"}, RealCase{1.25, "0.#", "1.3"}, RealCase{-1.25, "0.#", "-1.3"},
        RealCase{2.5, "0", "3"}, RealCase{0.5, "0", "1"}, RealCase{-0.04, "0.#", "0"},
        RealCase{0.125, "0.00", "0.13"}, RealCase{2.675, "0.00", "2.68"}, RealCase{7.0, "00", "07"},
        RealCase{123.0, "0", "123"}, RealCase{0.0, "#", ""}, RealCase{0.5, ".##", ".5"},
        RealCase{1234567.891, "#,##0.00", "1,234,567.89"}, RealCase{1234567.0, "0,,", "1"},
        RealCase{0.256, "0%", "26%"}, RealCase{5.0, "0' units'", "5 units"}, RealCase{5.0, "0\\#", "5#"},
        RealCase{-5.0, "0;(0)", "(5)"}, RealCase{0.0, "0;(0);zero", "zero"},
        RealCase{1234.0, "00-00", "12-34"},
        // Standard formats.
        RealCase{999.5, "N0", "1,000"}, RealCase{999.4, "N0", "999"}, RealCase{1234.5678, "N2", "1,234.57"},
        RealCase{1234.5, "n", "1,234.50"}, RealCase{-1234.5, "N1", "-1,234.5"}, RealCase{2.5, "F0", "3"},
        RealCase{3.14159, "F2", "3.14"}, RealCase{1.5e93, "E1", "1.5E+093"},
        RealCase{12345.678, "E2", "1.23E+004"}, RealCase{0.00012, "e3", "1.200e-004"},
        RealCase{0.0, "E2", "0.00E+000"}, RealCase{7.0, "E0", "7E+000"},
        // The general form.
        RealCase{0.1, "", "0.1"}, RealCase{1e15, "", "1E+15"}, RealCase{1e14, "", "100000000000000"},
        RealCase{0.0001, "", "0.0001"}, RealCase{0.00001, "", "1E-05"}, RealCase{-2.5, "G", "-2.5"}));

// Widening a float to double first would expose digits it doesn't hold: 0.1f would become
// 0.10000000149, and 2.675f, stored as about 2.67499995, would round to 2.67. The digits therefore
// have to come from the float itself.
TEST(NumberFormatTest, FloatsUseTheirOwnDigits) {
    EXPECT_EQ(NumberFormat::Format(0.1f, "", Invariant()), "0.1");
    EXPECT_EQ(NumberFormat::Format(16777216.f, "", Invariant()), "16777216");
    EXPECT_EQ(NumberFormat::Format(2.675f, "0.00", Invariant()), "2.68");
    EXPECT_EQ(NumberFormat::Format(1.1f, "0.0", Invariant()), "1.1");
}

TEST(NumberFormatTest, SpecialValuesUseTheCultureSymbols) {
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "0.0", Invariant()), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "N0", Invariant()), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<double>::infinity(), "", Invariant()), "-Infinity");
}

TEST(NumberFormatTest, IntegersInEveryFormat) {
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", Invariant()), "1,234,567");
    EXPECT_EQ(NumberFormat::Format(-42, "", Invariant()), "-42");
    EXPECT_EQ(NumberFormat::Format(42, "D5", Invariant()), "00042");
    // The precision of D counts digits and leaves out the sign, so five digits plus the minus make
    // six characters.
    EXPECT_EQ(NumberFormat::Format(-42, "D5", Invariant()), "-00042");
    EXPECT_EQ(NumberFormat::Format(255, "X2", Invariant()), "FF");
    EXPECT_EQ(NumberFormat::Format(10, "x4", Invariant()), "000a");
    // Negative hexadecimal is two's complement at the width of the argument's type: 8 digits for a
    // 32-bit int, 16 for the 64-bit value below.
    EXPECT_EQ(NumberFormat::Format(-1, "X", Invariant()), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(std::int64_t(-1), "X", Invariant()), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(std::uint8_t(200), "X", Invariant()), "C8");
    EXPECT_EQ(NumberFormat::Format(5, "00", Invariant()), "05");
    EXPECT_EQ(NumberFormat::Format(1536, "0.##", Invariant()), "1536");
    // The magnitude of this value doesn't fit in a signed 64-bit integer, so simply negating it
    // before writing the digits would overflow.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<std::int64_t>::min(), "", Invariant()),
              "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(1234, "E2", Invariant()), "1.23E+003");
}

TEST(NumberFormatTest, RejectsUnknownStandardFormats) {
    // X is valid for the integers above but is refused for a real number; Q is refused even for an
    // integer.
    EXPECT_THROW(NumberFormat::Format(1.5, "X2", Invariant()), engine::FormatException);
    EXPECT_THROW(NumberFormat::Format(1, "Q", Invariant()), engine::FormatException);
}

TEST(NumberFormatTest, CulturesChangeTheSigns) {
    const CultureInfo& fr = CultureInfo::GetCultureInfo("fr-FR");
    const CultureInfo& de = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1", de), "1.234,5");
    EXPECT_EQ(NumberFormat::Format(1.5, "0.0", fr), "1,5");
    // The expected text is built from the culture's own separator, so the test holds whichever
    // space-like character the culture data uses.
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", fr),
              "1" + fr.NumberFormat().groupSeparator + "234" + fr.NumberFormat().groupSeparator + "567");
    EXPECT_NE(fr.NumberFormat().groupSeparator, ",");
}

TEST(CompositeFormatTest, PlacesFormattedArguments) {
    EXPECT_EQ(engine::Format(Invariant(), "{0:0}h {1:00}m", 3, 7), "3h 07m");
    EXPECT_EQ(engine::Format(Invariant(), "{0:0} {1}", 1.6, "KB"), "2 KB");
    EXPECT_EQ(engine::Format(Invariant(), "#{0:X2}{1:X2}{2:X2}{3:X2}", 255, 0, 128, 15), "#FF00800F");
    // Doubled braces stand for literal ones, so the outer pair survives around the first argument.
    // A positive alignment pads on the left and a negative one on the right, both to a width of 4.
    EXPECT_EQ(engine::Format(Invariant(), "{{{0}}} {1} [{2,4}] [{2,-4}]", true, 'c', 7),
              "{True} c [   7] [7   ]");
    EXPECT_EQ(engine::Format(Invariant(), "Test {0}", 1), "Test 1");
}

TEST(CompositeFormatTest, MalformedTextsRaise) {
    // Index 1 is out of range because only one argument is passed.
    EXPECT_THROW(engine::Format(Invariant(), "{1}", 0), engine::FormatException);
    EXPECT_THROW(engine::Format(Invariant(), "{0", 0), engine::FormatException);
    EXPECT_THROW(engine::Format(Invariant(), "a}b"), engine::FormatException);
    EXPECT_THROW(engine::Format(Invariant(), "{x}", 0), engine::FormatException);
    // Alignments and indexes past a million are refused before they overflow or ask for gigabytes.
    for (const char* text :
         {"{0,3333333333}", "{0,2000000000}", "{0,-1000001}", "{18446744073709551616}", "{1000001}"})
        EXPECT_THROW(engine::Format(Invariant(), text, 0), engine::FormatException) << text;
    // The limit itself is still accepted: one digit is padded to exactly a million characters.
    EXPECT_EQ(engine::Format(Invariant(), "{0,1000000}", 7).size(), 1000000u);
}

TEST(CompositeFormatTest, FollowsTheCurrentCulture) {
    // The current culture is shared static state. It is restored before the checks, and the last
    // line relies on that to get a point again.
    CultureInfo::SetCurrentCulture("de-DE");
    std::string text = engine::Format("{0:0.0}", 2.5);
    CultureInfo::SetCurrentCulture(Invariant());
    EXPECT_EQ(text, "2,5");
    EXPECT_EQ(engine::Format("{0:0.0}", 2.5), "2.5");
}

} // namespace

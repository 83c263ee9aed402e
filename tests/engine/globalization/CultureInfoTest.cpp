/*
 * Checks culture lookup, culture-dependent casing and the Unicode helpers. The casing tests run
 * the same words through the Turkish and invariant cultures, so a rule leaking from one to the
 * other shows up. The Unicode tests need no culture: they classify single code points and take
 * UTF-8 text to UTF-32 and back.
 */
#include "engine/globalization/CultureInfo.h"

#include "engine/globalization/Unicode.h"

#include <gtest/gtest.h>

namespace {

using engine::CultureInfo;
using engine::Unicode;

TEST(CultureInfoTest, InvariantIsTheDefault) {
    // Reads the current culture without setting it first, so a test that changes the culture in
    // the same process has to put the invariant one back.
    const CultureInfo& current = CultureInfo::CurrentCulture();
    EXPECT_TRUE(current.IsInvariant());
    EXPECT_EQ(current.NumberFormat().decimalSeparator, ".");
    EXPECT_EQ(current.NumberFormat().groupSeparator, ",");
    EXPECT_EQ(current.NumberFormat().negativeSign, "-");
    EXPECT_EQ(current.DateTimeFormat().dateSeparator, "/");
    EXPECT_EQ(current.DateTimeFormat().timeSeparator, ":");
}

TEST(CultureInfoTest, CulturesByNameCarryTheirData) {
    const CultureInfo& de = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(de.Name(), "de-DE");
    EXPECT_EQ(de.NumberFormat().decimalSeparator, ",");
    EXPECT_EQ(de.NumberFormat().groupSeparator, ".");
    EXPECT_EQ(de.DateTimeFormat().dateSeparator, ".");
    EXPECT_EQ(de.DateTimeFormat().timeSeparator, ":");
    EXPECT_EQ(CultureInfo::GetCultureInfo("en-US").DateTimeFormat().dateSeparator, "/");
    EXPECT_EQ(CultureInfo::GetCultureInfo("tr-TR").DateTimeFormat().dateSeparator, ".");
    // Comparing addresses shows that a repeated lookup yields the same object, and that the empty
    // name leads to the invariant culture itself rather than to an equal copy.
    EXPECT_EQ(&CultureInfo::GetCultureInfo("de-DE"), &de);
    EXPECT_EQ(&CultureInfo::GetCultureInfo(""), &CultureInfo::InvariantCulture());
}

TEST(CultureInfoTest, UnknownCulturesRaise) {
    EXPECT_THROW(CultureInfo::GetCultureInfo("xx-QQ"), engine::CultureNotFoundException);
    EXPECT_THROW(CultureInfo::GetCultureInfo("not a tag"), engine::CultureNotFoundException);
}

TEST(CultureInfoTest, TurkishCasingKeepsTheDotsOfI) {
    const CultureInfo& tr = CultureInfo::GetCultureInfo("tr-TR");
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    EXPECT_EQ(tr.ToUpper("navigation"), "NAV\u0130GAT\u0130ON");
    EXPECT_EQ(invariant.ToUpper("navigation"), "NAVIGATION");
    EXPECT_EQ(tr.ToLower("KILIM"), "k\u0131l\u0131m");
    EXPECT_EQ(tr.ToUpper("\u0131"), "I");
    EXPECT_EQ(invariant.ToUpper("\u00e9t\u00e9"), "\u00c9T\u00c9");
    EXPECT_EQ(invariant.ToLower("\u00c9T\u00c9"), "\u00e9t\u00e9");
    // Simple case mapping: one character stays one character.
    EXPECT_EQ(invariant.ToUpper("stra\u00dfe"), "STRA\u00dfE");
}

TEST(UnicodeTest, Categories) {
    EXPECT_TRUE(Unicode::IsLetter(U'\u00e9'));
    EXPECT_TRUE(Unicode::IsUpper(U'\u00c9'));
    EXPECT_TRUE(Unicode::IsLower(U'\u0131'));
    EXPECT_FALSE(Unicode::IsLetter(U'3'));
    EXPECT_TRUE(Unicode::IsDecimalDigit(U'\u0663')); // Arabic-Indic three
    EXPECT_TRUE(Unicode::IsWhiteSpace(U'\t'));
    EXPECT_TRUE(Unicode::IsWhiteSpace(U'\u00a0'));
    EXPECT_FALSE(Unicode::IsWhiteSpace(U'_'));
}

TEST(UnicodeTest, DecodesAndEncodesUtf8) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, so a length of 4 counts code points,
    // not the 10 bytes.
    std::string text = "a\u00e9\u20ac\U0001F600";
    EXPECT_EQ(Unicode::Length(text), 4u);
    EXPECT_EQ(Unicode::Encode(Unicode::Decode(text)), text);
    // The byte 0xff cannot occur in valid UTF-8; decoding turns it into one replacement character
    // instead of dropping it or failing.
    EXPECT_EQ(Unicode::Decode("\xff"), std::u32string(1, U'\uFFFD'));
}

} // namespace

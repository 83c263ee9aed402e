/*
 * Checks version comparison, rich text building and CSV lines, all of them code that turns values
 * into text or back. Culture is the common thread: numbers inside tags keep the decimal point,
 * while content and CSV fields follow the current culture. Tests that switch the culture do so
 * through a scope object, because the setting is global and would otherwise reach later tests.
 */
#include "engine/globalization/CultureInfo.h"
#include "engine/time/TimeSpan.h"
#include "orvane/Utils/FileUtils.h"
#include "orvane/Utils/RichTextBuilder.h"
#include "orvane/Utils/VersionUtils.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using orvane::RichTextBuilder;
using orvane::VersionUtils;

namespace {

// Restores the invariant culture after a test that changes it.
struct CultureScope {
    explicit CultureScope(const char* name) { engine::CultureInfo::SetCurrentCulture(name); }
    // Runs however the test body is left, so a French decimal comma cannot leak into the tests
    // that expect "2.5".
    ~CultureScope() { engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::InvariantCulture()); }
};

TEST(VersionUtilsTest, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Parts are compared as integers, so 10 beats 2, and missing parts count as 0. Leading zeros,
    // a sign and surrounding spaces are accepted: " 1 .+2" reads as 1 and 2. "2.x" passes because
    // the first part already decides.
    const Case cases[] = {
        {"1.2", "1.10", -1}, {"1.2.0", "1.2", 0}, {"1.2.1", "1.2", 1}, {"", "0.0.0", 0},
        {"01.2", "1.2", 0},  {"2.x", "1.0", 1},   {"1.0", "1", 0},     {" 1 .+2", "1.2", 0},
        {"1.-1", "1.0", -1}, {"10", "9.9.9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionUtils::Compare(c.a, c.b), c.result) << c.a << " vs " << c.b;
        // Swapping the versions must flip the sign, which also covers the case where the shorter
        // one comes first.
        EXPECT_EQ(VersionUtils::Compare(c.b, c.a), -c.result) << c.b << " vs " << c.a;
    }
}

TEST(VersionUtilsTest, MalformedPartsThatAreReadRaise) {
    // The parts before the malformed one match those of "1.2.3", so the comparison has to go on
    // and read it.
    for (const char* bad : {"1.x", "1..2", "1.2b", "1.2.3-beta", "1. 2 3", "1.+"})
        EXPECT_THROW(VersionUtils::Compare(bad, "1.2.3"), engine::FormatException) << bad;
    EXPECT_THROW(VersionUtils::Compare("1.", "1.1"), engine::FormatException) << "the empty second part";
    // 2147483648 is one more than an int holds, while -2147483648 in the next check is the
    // smallest int and still parses.
    EXPECT_THROW(VersionUtils::Compare("1.2147483648", "1.0"), engine::OverflowException);
    EXPECT_EQ(VersionUtils::Compare("1.-2147483648", "1.0"), -1);
    EXPECT_EQ(VersionUtils::Compare("3.x", "2.y"), 1) << "parts after the first difference are never read";
}

TEST(RichTextBuilderTest, TagsAndContent) {
    RichTextBuilder builder;
    builder.Bold("A").Color("B", engine::Color::White());
    EXPECT_EQ(builder.ToString(), "<b>A</b><#FFFFFFFF>B</color>");
    EXPECT_EQ(std::string(RichTextBuilder().BeginSize(150).Append("x").EndSize()), "<size=150%>x</size>");
    EXPECT_EQ(RichTextBuilder().MonoSpace("x", 1).ToString(), "<mspace=1em>x</mspace>");
    EXPECT_EQ(RichTextBuilder().MonoSpace("x", 0.5f, RichTextBuilder::Unit::Pixel).ToString(),
              "<mspace=0.5>x</mspace>");
    EXPECT_EQ(RichTextBuilder().BeginPosition(50).EndPosition().BeginVOffset(1).EndVOffset().ToString(),
              "<pos=50%></pos><voffset=1em></voffset>");
    EXPECT_EQ(RichTextBuilder().Align("Hi", RichTextBuilder::Alignment::Center).ToString(),
              "<align=\"center\">Hi</align>");
    // An alignment outside the enum is written as its number, whereas an unknown unit, checked
    // further down, raises.
    EXPECT_EQ(RichTextBuilder().Align("Hi", RichTextBuilder::Alignment(7)).ToString(),
              "<align=\"7\">Hi</align>");
    // Half alpha is 0.5 * 255 = 127.5, cut down to 127, which is 7F and not 80.
    EXPECT_EQ(RichTextBuilder().Sprite("coin").Sprite("coin", engine::Color(1, 1, 1, 0.5f)).ToString(),
              "<sprite name=\"coin\"><sprite name=\"coin\" color=#FFFFFF7F>");
    EXPECT_EQ(RichTextBuilder().BeginColor(engine::Color(2, -1, 0.5f, 1)).ToString(), "<#FF007FFF>")
        << "channels clamped";
    EXPECT_THROW(RichTextBuilder().BeginSize(1, RichTextBuilder::Unit(9)),
                 engine::ArgumentOutOfRangeException);

    // A null text and an empty optional add nothing, and booleans are written as "True", with a
    // capital.
    const char* missing = nullptr;
    EXPECT_EQ(
        RichTextBuilder("start ").Append(missing).Append(std::nullopt).Append(3).Append(true).ToString(),
        "start 3True");
    EXPECT_EQ(RichTextBuilder().AppendFormat("{0}-{1:00}", "a", 5).ToString(), "a-05");
}

TEST(RichTextBuilderTest, TagNumbersIgnoreTheCultureButContentFollowsIt) {
    CultureScope french("fr-FR");
    // The same call writes 0.5 into the tag with a point and 2.5 as content with a comma.
    EXPECT_EQ(RichTextBuilder().MonoSpace(2.5f, 0.5f).ToString(), "<mspace=0.5em>2,5</mspace>");
}

TEST(RichTextBuilderTest, BuildersShareTheirText) {
    std::string text = "x";
    // The builder writes straight into the caller's string, so that string has to outlive the
    // builder and its copies.
    RichTextBuilder wrapped(&text);
    wrapped.Bold("y");
    EXPECT_EQ(text, "x<b>y</b>");
    RichTextBuilder copy = wrapped;
    copy.Append("z");
    EXPECT_EQ(wrapped.ToString(), "x<b>y</b>z");
    EXPECT_EQ(&wrapped.Builder(), &text);
}

TEST(CsvLineTest, FieldsSplitBackTheSameWay) {
    EXPECT_EQ(orvane::FileUtils::ToCSVLineString(1, nullptr, "a,b"), "1,,\"a,b\"");
    EXPECT_EQ(orvane::FileUtils::ToCSVLineString(), "");
    // A field holding a quote, a comma or a line break is wrapped in quotes, and its inner quotes
    // are doubled. Plain fields stay bare.
    EXPECT_EQ(orvane::FileUtils::ToCSVLineString("say \"hi\"", "two\nlines", std::string("plain"), 2.5),
              "\"say \"\"hi\"\"\",\"two\nlines\",plain,2.5");
    std::optional<int> none;
    EXPECT_EQ(orvane::FileUtils::ToCSVLineString(none, std::optional<int>(4)), ",4");
    CultureScope french("fr-FR");
    EXPECT_EQ(orvane::FileUtils::ToCSVLineString(2.5, 3), "\"2,5\",3")
        << "a culture's decimal comma is quoted";
}

} // namespace

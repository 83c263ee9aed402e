/*
 * Checks how identifiers are turned into titles, labels, snake case, lines and names, how time
 * spans are shortened, and that the epoch is in UTC. One parameterised test runs three conversions
 * on each row of a table, while separate tests cover length limits, line splitting and
 * culture-dependent casing. The culture test changes the shared current culture and sets the
 * invariant one before it compares anything.
 */
#include "orvane/Extenders/StringExtender.h"

#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTime.h"
#include "orvane/Extenders/TimeSpanExtender.h"
#include "orvane/Utils/TimeUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::CultureInfo;
using engine::TimeSpan;
using orvane::StringExtender;

// One input with its three expected texts. A title leaves the first letter as it was ("my Variable
// Name"), while a label raises it and lowers later words ("My variable name").
struct TextCase {
    const char* input;
    const char* title;
    const char* label;
    const char* snake;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row is reported by its
// quoted input.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class IdentifierTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(IdentifierTextTest, SplitsIntoWords) {
    const TextCase& c = GetParam();
    EXPECT_EQ(StringExtender::ToTitle(c.input), c.title);
    EXPECT_EQ(StringExtender::ToLabel(c.input), c.label);
    EXPECT_EQ(StringExtender::ToSnake(c.input), c.snake);
}

// The rows also pin that digits form words of their own and that underscores, spaces and tabs all
// separate words.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, IdentifierTextTest,
    testing::Values(
        TextCase{"myVariableName", "my Variable Name", "My variable name", "my_variable_name"},
        TextCase{"HeavyKnight", "Heavy Knight", "Heavy knight", "heavy_knight"},
        TextCase{"Level2Boss", "Level 2 Boss", "Level 2 boss", "level_2_boss"},
        TextCase{"HTMLParser", "HTMLP Arser", "HTMLP arser", "htmlp_arser"},
        TextCase{"unit_heavy knight", "unit Heavy Knight", "Unit heavy knight", "unit_heavy_knight"},
        TextCase{"a\tb", "a B", "A B", "a_b"},
        TextCase{"CustomCardDrawInfo", "Custom Card Draw Info", "Custom card draw info",
                 "custom_card_draw_info"},
        TextCase{"", "", "", ""},
        TextCase{"\u00e9t\u00e9Chaud", "\u00e9t\u00e9 Chaud", "\u00c9t\u00e9 chaud", "\u00e9t\u00e9_chaud"}));

TEST(StringExtenderTest, CutsKeepTheFirstCharacters) {
    EXPECT_EQ(StringExtender::ToTitle("HeavyKnight", 3), "Hea");
    EXPECT_EQ(StringExtender::ToTitle("HeavyKnight", 0), "");
    EXPECT_EQ(StringExtender::ToTitle("HeavyKnight", 50), "Heavy Knight");
    // The limit counts characters, not bytes: in UTF-8 each accented letter takes two bytes, yet a
    // limit of 2 keeps two whole letters.
    EXPECT_EQ(StringExtender::ToTitle("\u00e9t\u00e9", 2), "\u00e9t");
    // The limit applies to the converted text, so the inserted underscore is one of the seven
    // characters.
    EXPECT_EQ(StringExtender::ToSnake("HeavyKnight", 7), "heavy_k");
    EXPECT_EQ(StringExtender::ToLabel("myVariableName", 2), "My");
}

TEST(StringExtenderTest, LinesAndNames) {
    EXPECT_EQ(StringExtender::ToLines("unit_HeavyKnight"), "unit\nHeavy\nKnight");
    EXPECT_EQ(StringExtender::ToLines("\u00e9T"), "\u00e9T") << "only ASCII letters split";
    // The line break counts towards the limit as well: "a" and the newline use up both characters.
    EXPECT_EQ(StringExtender::ToLines("aB_c", 2), "a\n");
    EXPECT_EQ(StringExtender::ToName("heavy knight"), "HEAVY_KNIGHT");
    EXPECT_EQ(StringExtender::ToName(""), "");
}

TEST(StringExtenderTest, CaseFollowsTheCurrentCulture) {
    // Turkish casing pairs dotted i with dotted capital I, and dotless i with plain I, so results
    // differ from invariant casing in both directions.
    CultureInfo::SetCurrentCulture("tr-TR");
    std::string name = StringExtender::ToName("kilim");
    std::string title = StringExtender::ToTitle("big iron");
    std::string snake = StringExtender::ToSnake("BigIron");
    CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture());
    EXPECT_EQ(name, "K\u0130L\u0130M");
    EXPECT_EQ(title, "big \u0130ron");
    EXPECT_EQ(snake, "big_\u0131ron");
}

TEST(TimeSpanExtenderTest, CompactDurations) {
    using orvane::TimeSpanExtender;
    // At most the two largest units appear, so 3 h 7 min gives "3h 07m" without seconds. Minutes
    // and seconds in second place are padded to two digits, hours after days are not, and a
    // negative span gets a single leading minus.
    for (auto [span, text] : {std::pair{TimeSpan::FromSeconds(90), "1m 30s"},
                              {TimeSpan::FromSeconds(59), "59s"},
                              {TimeSpan::FromHours(25), "1d 1h"},
                              {TimeSpan::FromHours(1), "1h 00m"},
                              {TimeSpan(0, 3, 7, 0), "3h 07m"},
                              {TimeSpan(2, 5, 0, 0), "2d 5h"},
                              {TimeSpan(0, 0, 5, 3), "5m 03s"},
                              {TimeSpan(), "0s"},
                              {TimeSpan::FromSeconds(-90), "-1m 30s"},
                              {TimeSpan::FromSeconds(-45), "-45s"},
                              {TimeSpan::FromHours(-25), "-1d 1h"}})
        EXPECT_EQ(TimeSpanExtender::ToFormattedString(span), text) << span.ToString();
    // The smallest span is the edge case for sign handling, since a two's-complement minimum has
    // no positive counterpart.
    EXPECT_FALSE(TimeSpanExtender::ToFormattedString(TimeSpan::MinValue()).empty());
}

TEST(TimeUtilsTest, EpochIsUtc) {
    EXPECT_EQ(orvane::TimeUtils::Epoch(), engine::DateTime(1970, 1, 1));
    // The kind gets its own check because the expected date above is built without naming one.
    EXPECT_EQ(orvane::TimeUtils::Epoch().Kind(), engine::DateTimeKind::Utc);
}

} // namespace

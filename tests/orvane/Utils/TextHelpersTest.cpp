/*
 * Pins down the exact text produced by the URL and JSON helpers, comparing whole strings so that
 * any change in escaping or spacing shows. The URL tests cover mail links and the escaping they
 * rely on. The JSON tests cover re-indenting, which works on the characters without demanding a
 * complete document, so unclosed openers pass while surplus closers raise.
 */
#include "engine/core/Exceptions.h"
#include "orvane/Utils/JsonUtils.h"
#include "orvane/Utils/URLUtils.h"

#include <gtest/gtest.h>
#include <string>

using orvane::JsonUtils;
using orvane::URLUtils;

namespace {

TEST(URLUtilsTest, MailLinksEscapeSubjectAndBody) {
    EXPECT_EQ(URLUtils::GetMailTo("help@studio.example", "", ""), "mailto:help@studio.example");
    EXPECT_EQ(URLUtils::GetMailTo("help@studio.example", "Hi there", ""),
              "mailto:help@studio.example?subject=Hi%20there");
    EXPECT_EQ(URLUtils::GetMailTo("help@studio.example", "", "x&y=z"),
              "mailto:help@studio.example?body=x%26y%3dz");
    // The question mark introduces the first parameter and an ampersand joins the second; when
    // only a body is given, it takes the question mark instead.
    EXPECT_EQ(URLUtils::GetMailTo("help@studio.example", "A?", "line1\nline2"),
              "mailto:help@studio.example?subject=A%3f&body=line1%0aline2");
    EXPECT_EQ(URLUtils::GetMailTo("", "subject", "body"), "");
}

TEST(URLUtilsTest, EscapingKeepsUnreservedCharacters) {
    // Escapes are made per byte with lower-case hex digits, so the two UTF-8 bytes of the accented
    // letter become %c3%a9.
    EXPECT_EQ(URLUtils::GetSanitized("a+b c/\xC3\xA9"), "a%2bb%20c%2f%c3%a9");
    EXPECT_EQ(URLUtils::GetSanitized("AZaz09-_.~*()"), "AZaz09-_.~*()");
    EXPECT_EQ(URLUtils::GetSanitized("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    EXPECT_EQ(URLUtils::GetSanitized(std::string("\t\x7F", 2)), "%09%7f");
}

TEST(JsonUtilsTest, ReindentsWithThreeSpacesPerLevel) {
    EXPECT_EQ(JsonUtils::Format(R"({"a":[1,2],"b":{}})"),
              "{\n   \"a\": [\n      1,\n      2\n   ],\n   \"b\": {}\n}");
    EXPECT_EQ(JsonUtils::Format(""), "");
    EXPECT_EQ(JsonUtils::Format("[]"), "[]");
    EXPECT_EQ(JsonUtils::Format("{ }"), "{\n   \n}") << "only a raw empty pair stays on one line";
    // C2 A0 is the UTF-8 form of the no-break space; both bytes have to be dropped together.
    EXPECT_EQ(JsonUtils::Format(" {\n\t\"k\" :\xC2\xA0 1 } "), "{\n   \"k\": 1\n}") << "white space dropped";
}

TEST(JsonUtilsTest, StringsAreCopiedAsTheyAre) {
    EXPECT_EQ(JsonUtils::Format(R"({"t":"a, b: {c} [d]"})"), "{\n   \"t\": \"a, b: {c} [d]\"\n}");
    EXPECT_EQ(JsonUtils::Format(R"({"q":"say \"hi\", ok"})"), "{\n   \"q\": \"say \\\"hi\\\", ok\"\n}");
    // A value ending in an escaped backslash closes at its quote.
    EXPECT_EQ(JsonUtils::Format(R"({"p":"c:\\","n":1})"), "{\n   \"p\": \"c:\\\\\",\n   \"n\": 1\n}");
}

TEST(JsonUtilsTest, MoreClosersThanOpenersAreRefused) {
    // The pair brings the depth back to 0, so the third character would take it to -1.
    EXPECT_THROW(JsonUtils::Format("{}}"), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(JsonUtils::Format("1]"), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(JsonUtils::Format("[[1"), "[\n   [\n      1") << "unbalanced openers are left open";
}

TEST(JsonUtilsTest, DeepNestingGrowsTheTextLinearly) {
    const std::string deep(30000, '[');
    const std::string text = JsonUtils::Format(deep);
    // Each bracket adds itself, a line break and at most 64 * 3 = 192 spaces, so 194 characters.
    // Without the limit, 30000 levels would need over a billion spaces.
    EXPECT_LE(text.size(), deep.size() * (2 + 64 * 3)) << "indentation stops at 64 levels";
    const std::string seventy = JsonUtils::Format(std::string(70, '[') + "1");
    // The 1 lies 70 levels deep but is indented by 192 spaces instead of 210.
    EXPECT_EQ(seventy.substr(seventy.rfind('\n') + 1), std::string(64 * 3, ' ') + "1");
}

} // namespace

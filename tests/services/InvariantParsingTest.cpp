/*
 * Checks number parsing at the limits of 32 and 64 bits and tells apart the two ways it fails: a
 * well-formed number that does not fit, and text that is not a number.
 */
#include "services/InvariantParsing.h"

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using services::InvariantParsing;

TEST(InvariantParsingTest, IntegersAtAndPastTheEndsOfTheirRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(InvariantParsing::ParseInt64("9223372036854775807"), kMax);
    EXPECT_EQ(InvariantParsing::ParseInt64("-9223372036854775808"), kMin);
    // Surrounding spaces and a leading plus sign are accepted.
    EXPECT_EQ(InvariantParsing::ParseInt64(" +42 "), 42);
    EXPECT_EQ(InvariantParsing::ParseInt32("-2147483648"), std::numeric_limits<int>::min());
    // The first three values are one past an end of the range. The last would not fit even in an
    // unsigned 64-bit integer, so it also catches wrap-around while digits are added up.
    for (const char* text :
         {"9223372036854775808", "+9223372036854775808", "-9223372036854775809", "99999999999999999999"})
        EXPECT_THROW(InvariantParsing::ParseInt64(text), engine::OverflowException) << text;
    for (const char* text : {"2147483648", "-2147483649"})
        EXPECT_THROW(InvariantParsing::ParseInt32(text), engine::OverflowException) << text;
    for (const char* text : {"", "-", "1-", "0x10", "1 2"})
        EXPECT_THROW(InvariantParsing::ParseInt64(text), engine::FormatException) << text;
    // The Try form reports the same overflow by returning false instead of throwing.
    std::int64_t value = 7;
    EXPECT_FALSE(InvariantParsing::TryParseInt64("9223372036854775808", value));
}

} // namespace

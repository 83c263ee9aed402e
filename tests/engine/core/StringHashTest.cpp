/*
 * Compares the string hash with known CRC-32 values and checks that it can be computed at compile
 * time.
 */
#include "engine/core/StringHash.h"

#include <gtest/gtest.h>

using engine::StringHash;

namespace {

TEST(StringHashTest, IsTheStandardCrc32ReadAsSigned) {
    struct Case {
        const char* text;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u}, // the published check value
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    // The cast keeps the bits and changes only the sign: 0xCBF43926 has its top bit set and
    // becomes -873187034.
    for (const auto& c : cases)
        EXPECT_EQ(StringHash(c.text), static_cast<std::int32_t>(c.crc)) << c.text;
}

TEST(StringHashTest, WorksInConstantExpressionsAndTellsNamesApart) {
    constexpr std::int32_t idle = StringHash("Default");
    // Evaluated by the compiler, so a hash that stopped being constexpr would break the build.
    static_assert(idle == StringHash("Default"));
    EXPECT_NE(StringHash("Attack"), StringHash("attack")) << "case matters";
    EXPECT_NE(StringHash("Walk"), StringHash("Walk "));
    EXPECT_NE(StringHash("Die"), StringHash("Hit"));
}

} // namespace

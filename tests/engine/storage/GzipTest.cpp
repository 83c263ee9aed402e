/*
 * Checks that compression is repeatable and lossless, and that decompression accepts only one
 * complete, intact stream within a given output limit. Anything else must raise FormatException.
 */
#include "engine/storage/Gzip.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

namespace gzip_test {

using engine::Gzip;

TEST(GzipTest, RoundTripsAndRepeatsItsBytes) {
    // The zero bytes at the end show that text is handled by length and not as a terminated
    // string.
    const std::string text = std::string(5000, 'a') + "{\"Version\":\"1.2.3\"}" + std::string(3, '\0');
    const std::string stream = Gzip::Compress(text);
    // A gzip stream has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(stream.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0x8b);
    EXPECT_EQ(stream, Gzip::Compress(text)) << "no time stamp or name makes two runs differ";
    EXPECT_EQ(Gzip::Decompress(stream, 1 << 20), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(""), 16), "");
}

TEST(GzipTest, RefusesAnythingButOneCompleteStream) {
    const std::string stream = Gzip::Compress("the whole profile");
    std::string badCrc = stream;
    // The trailer holds four CRC bytes and then four length bytes, so the sixth byte from the end
    // lies in the CRC and the last one in the length.
    badCrc[badCrc.size() - 6] ^= 0x40;
    std::string badLength = stream;
    badLength[badLength.size() - 1] ^= 0x01;
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"{\"Version\":\"1.0.0\"}", "plain JSON"},
        {stream.substr(0, stream.size() - 1), "cut in the trailer"},
        {stream.substr(0, 12), "cut in the data"},
        {badCrc, "CRC changed"},
        {badLength, "length changed"},
        {stream + stream, "two streams"},
        {stream + "x", "trailing byte"},
    };
    for (const auto& [data, what] : cases)
        EXPECT_THROW(Gzip::Decompress(data, 1 << 20), engine::FormatException) << what;
}

TEST(GzipTest, StopsAtTheSizeCap) {
    const std::string stream = Gzip::Compress(std::string(100000, 'z'));
    // The cap is inclusive: 100000 bytes fail at 99999 and pass at 100000.
    EXPECT_THROW(Gzip::Decompress(stream, 99999), engine::FormatException);
    EXPECT_EQ(Gzip::Decompress(stream, 100000).size(), 100000u);
}

} // namespace gzip_test

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// gzip streams (RFC 1952) through zlib. Compressed streams carry no file name and a zero time
// stamp, so the same text always gives the same bytes.
class Gzip {
public:
    static std::string Compress(std::string_view data);

    // The data of exactly one complete gzip stream, its CRC and length checked. FormatException
    // for anything else (not gzip, corrupt, cut short, followed by more bytes) and for data that
    // would grow beyond `maxSize` bytes.
    static std::string Decompress(std::string_view stream, std::size_t maxSize);
};

} // namespace engine

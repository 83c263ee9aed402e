#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {

constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

inline constexpr std::array<std::uint32_t, 256> kCrc32Table = MakeCrc32Table();

} // namespace detail

// The engine's one 32-bit hash of a name: animator state and parameter names, and every other
// id that code precomputes from a text. It is the CRC-32 of the text's bytes (the IEEE 802.3
// polynomial 0x04C11DB7 in its reflected form, initial value and final xor 0xFFFFFFFF; the
// check value of "123456789" is 0xCBF43926), read as a signed integer. Usable in constant
// expressions, so hashes can be compile-time constants.
constexpr std::int32_t StringHash(std::string_view text) noexcept {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : text)
        crc = detail::kCrc32Table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

} // namespace engine

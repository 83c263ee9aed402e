#pragma once

#include <bit>
#include <cstdint>

namespace orvane {

// An int and a float in one 64-bit integer: the int in the high half, the float's bits in the low.
class LongExtender {
public:
    static std::int64_t Pack(int i, float f) {
        return std::int64_t((std::uint64_t(std::uint32_t(i)) << 32) | std::bit_cast<std::uint32_t>(f));
    }
    static void Unpack(std::int64_t packedValue, int& i, float& f) {
        i = int(std::uint32_t(std::uint64_t(packedValue) >> 32));
        f = std::bit_cast<float>(std::uint32_t(std::uint64_t(packedValue)));
    }
};

} // namespace orvane

#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace orvane {

// Lists of plain fixed-layout structures to and from their raw bytes: the items' images back
// to back in list order, each exactly sizeof(T) bytes, in the machine's byte order, with no
// header and no count.
class ByteArrayConverter {
public:
    ByteArrayConverter() = delete;

    template <class T>
    static std::vector<std::uint8_t> ConvertListToByteArray(const std::vector<T>& list) {
        static_assert(std::is_trivially_copyable_v<T>, "only fixed-layout structures have a byte image");
        std::vector<std::uint8_t> bytes(list.size() * sizeof(T));
        if (!bytes.empty()) std::memcpy(bytes.data(), list.data(), bytes.size());
        return bytes;
    }

    // Replaces the list's items with one item per whole structure in the bytes; trailing bytes
    // shorter than one structure are ignored.
    template <class T>
    static void ConvertByteArrayToList(const std::vector<std::uint8_t>& byteStream, std::vector<T>& list) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                      "only fixed-layout structures have a byte image");
        list.clear();
        const std::size_t count = byteStream.size() / sizeof(T);
        list.resize(count);
        if (count > 0) std::memcpy(list.data(), byteStream.data(), count * sizeof(T));
    }
};

} // namespace orvane

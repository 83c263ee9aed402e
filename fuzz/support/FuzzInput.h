#pragma once

// Reading a fuzzer's bytes as values. Past the end every read gives zero or the empty text, so a
// harness never has to check what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : _text(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return _text.empty(); }

    template <class T>
    T Value() {
        T value{};
        const std::size_t n = std::min(sizeof(T), _text.size());
        std::memcpy(&value, _text.data(), n);
        _text.remove_prefix(n);
        return value;
    }
    std::uint8_t Byte() { return Value<std::uint8_t>(); }
    bool Flag() { return Byte() & 1; }

    // The text up to the next NUL (which is dropped), or the rest.
    std::string_view Piece() {
        const std::size_t end = _text.find('\0');
        std::string_view piece = _text.substr(0, end);
        _text.remove_prefix(end == std::string_view::npos ? _text.size() : end + 1);
        return piece;
    }
    std::string_view Rest() {
        std::string_view rest = _text;
        _text = {};
        return rest;
    }

private:
    std::string_view _text;
};

} // namespace fuzz

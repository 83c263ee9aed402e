#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// A 128-bit identifier in the usual GUID text forms.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    static Guid Empty() { return {}; }
    bool IsEmpty() const;

    // Accepts 32 hexadecimal digits, plain or grouped 8-4-4-4-12 by hyphens, either of them in
    // braces, the grouped form in parentheses, and the hexadecimal-constants form
    // "{0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}" ("X"); digits in
    // either case; white space around the text (and inside the "X" form) is ignored.
    static bool TryParse(std::string_view text, Guid& result);

    // The grouped form in lower case.
    std::string ToString() const;

    friend bool operator==(const Guid& a, const Guid& b) = default;
};

} // namespace orvane

template <>
struct std::hash<orvane::Guid> {
    std::size_t operator()(const orvane::Guid& guid) const noexcept;
};

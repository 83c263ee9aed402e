/*
 * Converts 16-byte identifiers from and to text, and hashes them. Parsing trims the text, chooses
 * a form by length and brackets, and fills a local value that reaches the caller only if the whole
 * text fits. Bytes are stored in the order their digits are written, whichever form was read, so
 * the same identifier compares and hashes equal from each of them.
 */
#include "orvane/Utils/Guid.h"

#include <cstdio>

namespace orvane {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly `count` hex digits at `at`, written into the bytes from `byteIndex` on.
bool ReadHexBytes(std::string_view text, std::size_t at, std::size_t count, Guid& guid,
                  std::size_t byteIndex) {
    // `count` must be even, as two digits make a byte: "7f" gives 7 * 16 + 15 = 127. A bad digit
    // may leave earlier bytes already written, which is harmless because TryParse drops its local
    // value on failure.
    if (at + count > text.size()) return false;
    for (std::size_t i = 0; i < count; i += 2) {
        const int high = HexValue(text[at + i]);
        const int low = HexValue(text[at + i + 1]);
        if (high < 0 || low < 0) return false;
        guid.bytes[byteIndex + i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

bool ParseDigits(std::string_view text, Guid& guid) {
    return text.size() == 32 && ReadHexBytes(text, 0, 32, guid, 0);
}

bool ParseGrouped(std::string_view text, Guid& guid) {
    // The length is tested first, which keeps the four hyphen positions in range. The groups
    // between them start at 0, 9, 14, 19 and 24 and fill 4, 2, 2, 2 and 6 bytes.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return false;
    return ReadHexBytes(text, 0, 8, guid, 0) && ReadHexBytes(text, 9, 4, guid, 4) &&
           ReadHexBytes(text, 14, 4, guid, 6) && ReadHexBytes(text, 19, 4, guid, 8) &&
           ReadHexBytes(text, 24, 12, guid, 10);
}

// "0x" and 1 to maxDigits hex digits; the value is stored big-endian in `width` bytes.
bool ReadConstant(std::string_view text, std::size_t& at, std::size_t maxDigits, Guid& guid,
                  std::size_t byteIndex, std::size_t width) {
    if (at + 2 > text.size() || text[at] != '0' || (text[at + 1] != 'x' && text[at + 1] != 'X')) return false;
    at += 2;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (at < text.size() && HexValue(text[at]) >= 0) {
        // Leading zeros count towards the limit, so "0x00001" fails where four digits are allowed.
        // Callers pass at most two digits per byte of width, so the value always fits.
        if (++digits > maxDigits) return false;
        value = value * 16 + std::uint64_t(HexValue(text[at++]));
    }
    if (digits == 0) return false;
    // Short constants are padded with zeros on the left: "0x1f" in two bytes is stored as 00 1f.
    for (std::size_t i = 0; i < width; ++i)
        guid.bytes[byteIndex + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

bool ParseConstants(std::string_view raw, Guid& guid) {
    std::string text;
    for (char c : raw)
        if (!IsSpace(c)) text.push_back(c);
    // One cursor runs through the text. Each successful call moves it past what it read, so the
    // order of the tests below is the grammar itself.
    std::size_t at = 0;
    if (!Expect(text, at, '{') || !ReadConstant(text, at, 8, guid, 0, 4) || !Expect(text, at, ',') ||
        !ReadConstant(text, at, 4, guid, 4, 2) || !Expect(text, at, ',') ||
        !ReadConstant(text, at, 4, guid, 6, 2) || !Expect(text, at, ',') || !Expect(text, at, '{'))
        return false;
    for (std::size_t i = 0; i < 8; ++i) {
        if (i > 0 && !Expect(text, at, ',')) return false;
        if (!ReadConstant(text, at, 2, guid, 8 + i, 1)) return false;
    }
    // The cursor must end at the end of the text, or anything after the closing braces would be
    // accepted.
    return Expect(text, at, '}') && Expect(text, at, '}') && at == text.size();
}

} // namespace

// A failed TryParse also leaves this value, and so does a text of 32 zeros that parses well; only
// the returned bool tells them apart.
bool Guid::IsEmpty() const {
    for (std::uint8_t b : bytes)
        if (b != 0) return false;
    return true;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    Guid parsed;
    bool ok = false;
    // Length can decide first because the shortest constants form has 47 characters, and neither
    // 32 nor 36 can be mistaken for it.
    if (text.size() == 32)
        ok = ParseDigits(text, parsed);
    else if (text.size() == 36)
        ok = ParseGrouped(text, parsed);
    else if (text.size() >= 2 &&
             ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        // Parentheses are accepted around the grouped form only. The constants parser gets the
        // text with its outer braces, since it expects them itself.
        const std::string_view inner = text.substr(1, text.size() - 2);
        if (inner.size() == 36)
            ok = ParseGrouped(inner, parsed);
        else if (inner.size() == 32 && text.front() == '{')
            ok = ParseDigits(inner, parsed);
        else if (text.front() == '{')
            ok = ParseConstants(text, parsed);
    }
    result = ok ? parsed : Guid();
    return ok;
}

std::string Guid::ToString() const {
    // 32 digits, 4 hyphens and the terminating zero.
    char text[37];
    const auto& b = bytes;
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

} // namespace orvane

std::size_t std::hash<orvane::Guid>::operator()(const orvane::Guid& guid) const noexcept {
    // FNV-1a over the 16 bytes.
    std::uint64_t h = 14695981039346656037ull;
    // Covers the same bytes as the equality operator, as hashed containers require. The
    // multiplication wraps modulo 2^64 by design, and a narrower size_t keeps the low bits.
    for (std::uint8_t b : guid.bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

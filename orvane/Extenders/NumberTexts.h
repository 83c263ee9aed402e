#pragma once

#include "engine/globalization/CultureInfo.h"

#include <cstdint>
#include <string>

namespace orvane {

// The tables the number extenders share: Roman numerals, the texts of 0 to 9999 made once,
// and the culture-independent signs with a space between digit groups.
class NumberTexts {
public:
    // 1 to 3999; the empty text otherwise.
    static std::string Roman(std::int64_t value);
    // The cached text of the value clamped to [0, 9999].
    static const std::string& Small(std::int64_t value);
    static const engine::NumberFormatInfo& SpaceGrouped();
    // The same with no decimals by default.
    static const engine::NumberFormatInfo& SpaceGroupedWholeNumbers();
};

} // namespace orvane

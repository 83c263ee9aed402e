#pragma once

// A few cultures whose signs differ from the invariant ones, picked by a byte.
#include "engine/globalization/CultureInfo.h"

#include <cstdint>

namespace fuzz {

inline const engine::CultureInfo& PickCulture(std::uint8_t which) {
    static const char* const names[] = {"en-US", "fr-FR", "de-DE", "ar-SA", "hi-IN", "ja-JP", "ru-RU"};
    const std::size_t count = sizeof names / sizeof names[0];
    if (which % (count + 1) == count) return engine::CultureInfo::InvariantCulture();
    return engine::CultureInfo::GetCultureInfo(names[which % (count + 1)]);
}

} // namespace fuzz

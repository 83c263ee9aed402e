#pragma once

#include <string_view>

#include "engine/core/Exceptions.h"

namespace orvane {

class VersionUtils {
public:
    VersionUtils() = delete;

    // -1, 0 or 1 as version1 is lower than, equal to or higher than version2. Versions are split
    // at every "." (empty parts kept: "1." has two parts) and compared part by part as numbers,
    // a missing part counting as 0 and an empty version as "0"; the comparison stops at the
    // first difference. A part that is read and is empty or not a 32-bit integer (white space
    // around it and a sign in the current culture allowed) raises FormatException, or
    // OverflowException beyond the range; callers reading versions from files treat that as an
    // unreadable file.
    static int Compare(std::string_view version1, std::string_view version2);
};

} // namespace orvane

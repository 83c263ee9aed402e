#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace orvane {

// Clamps, steps and display texts of 64-bit integers.
class Int64Extender {
public:
    static std::int64_t Range(std::int64_t i, std::int64_t minValue, std::int64_t maxValue) {
        return i < minValue ? minValue : i > maxValue ? maxValue : i;
    }
    static std::int64_t RangeMin(std::int64_t i, std::int64_t minValue) {
        return i < minValue ? minValue : i;
    }
    static std::int64_t RangeMax(std::int64_t i, std::int64_t maxValue) {
        return i > maxValue ? maxValue : i;
    }
    static bool InRange(std::int64_t i, std::int64_t minInclusive, std::int64_t maxExclusive) {
        return minInclusive <= i && i < maxExclusive;
    }
    // The nearest multiple of `nearest`, halves away from zero; `nearest` must not be 0.
    static std::int64_t RoundToNearest(std::int64_t value, std::int64_t nearest);
    // As RoundToNearest, for a result that must lie in [low, high] (which hold 0): past them, the
    // nearest multiple inside.
    static std::int64_t RoundToNearestWithin(std::int64_t value, std::int64_t nearest, std::int64_t low,
                                             std::int64_t high);
    // The nearest int: values beyond the int range give its ends.
    static int ToIntSaturated(std::int64_t i) {
        return int(Range(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    static const std::string& ToStringNoAlloc(std::int64_t value);
    // 999, 1.2k, 1.2m, 1.2b, 1t: truncated. Below 1000 the culture-independent text.
    static std::string ToShortString(std::int64_t value, bool twoDigits = false, bool forceDecimals = false);
    static std::string ToRomanString(std::int64_t value);
    static std::string ToSpaceCurrency(std::int64_t value);
    static std::string ToCommaCurrency(std::int64_t value);
    // "1023 B", "1.5 KB", "4.77 MB" ... up to TB, in the current culture.
    static std::string ToSizeString(std::int64_t value, int decimals = 2, bool forceDecimals = false);
};

} // namespace orvane

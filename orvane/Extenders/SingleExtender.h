#pragma once

namespace orvane {

// Clamps and steps of 32-bit floats. Not-a-number passes the clamps unchanged.
class SingleExtender {
public:
    static float Range(float f, float minValue, float maxValue) {
        return f < minValue ? minValue : f > maxValue ? maxValue : f;
    }
    static float Range(float f, int minValue, int maxValue) {
        return Range(f, float(minValue), float(maxValue));
    }
    static float RangeMin(float f, float minValue) { return f < minValue ? minValue : f; }
    static float RangeMin(float f, int minValue) { return RangeMin(f, float(minValue)); }
    static float RangeMax(float f, float maxValue) { return f > maxValue ? maxValue : f; }
    static float RangeMax(float f, int maxValue) { return RangeMax(f, float(maxValue)); }
    // Both ends included.
    static bool InRange(float f, float minValue, float maxValue) { return minValue <= f && f <= maxValue; }
    static bool InRange(float f, int minValue, int maxValue) {
        return InRange(f, float(minValue), float(maxValue));
    }
    // 0 for not-a-number; infinities pass.
    static float DefaultIfNaN(float f) { return f != f ? 0.f : f; }

    // To a multiple of `precision`: half to even / up / down.
    static float Round(float f, float precision = 1);
    static float Ceil(float f, float precision = 1);
    static float Floor(float f, float precision = 1);

    // To an int, half to even / toward zero, saturating at the int range: a value too large for
    // an int gives the nearest end rather than a wrapped or undefined one; not-a-number gives 0.
    static int RoundToIntSaturated(float f);
    static int ToIntSaturated(float f);
};

} // namespace orvane

#pragma once

namespace orvane {

class FloatExtender {
public:
    // The multiple of `multiple` nearest to `value`, halves to even, in 32-bit floats.
    static float GetClosestMultiple(float value, float multiple);
};

} // namespace orvane

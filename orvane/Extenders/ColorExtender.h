#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <string>

namespace orvane {

// Channel, HSV and hexadecimal helpers for colours. Setters return a changed copy.
class ColorExtender {
public:
    ColorExtender() = delete;

    static engine::Color R(const engine::Color& color, float r);
    static engine::Color G(const engine::Color& color, float g);
    static engine::Color B(const engine::Color& color, float b);
    static engine::Color A(const engine::Color& color, float a);

    // (h, s, v, a), each of h, s and v in [0, 1] for channels in [0, 1].
    static engine::Vector4 ToHSV(const engine::Color& color);
    // Replace one HSV component and convert back without clamping (v above 1 brightens past 1);
    // the alpha is kept.
    static engine::Color H(const engine::Color& color, float h);
    static engine::Color S(const engine::Color& color, float s);
    static engine::Color V(const engine::Color& color, float v);
    static engine::Color FromHSV(float h, float s, float v, float a = 1.0f);

    // "#RRGGBBAA" (without the hash on request): each channel clamped to [0, 1], times 255,
    // truncated, so 0.5 gives 7F.
    static std::string ToHex(const engine::Color& color, bool includeHash = true);
};

} // namespace orvane

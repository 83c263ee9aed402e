/*
 * Changes single colour channels directly, and single HSV components by converting, overwriting
 * one slot and converting back with the original alpha. The hexadecimal text takes its own path,
 * where each channel is first reduced to a whole number from 0 to 255.
 */
#include "orvane/Extenders/ColorExtender.h"

#include "engine/math/Mathf.h"

#include <cstdio>

using engine::Color;

namespace orvane {

namespace {

// `component` indexes the (h, s, v, a) vector of ToHSV: 0 for hue, 1 for saturation, 2 for value.
Color WithHSV(const Color& color, int component, float value) {
    engine::Vector4 hsv = ColorExtender::ToHSV(color);
    hsv[component] = value;
    return ColorExtender::FromHSV(hsv.x, hsv.y, hsv.z, color.a);
}

// A channel that is not a number writes as 00.
unsigned Channel(float value) {
    const float clamped = engine::Mathf::Clamp01(value);
    // The comparison is false for a NaN, which keeps it away from the cast, where it would be
    // undefined behaviour.
    return clamped >= 0 ? static_cast<unsigned>(clamped * 255.0f) : 0u;
}

} // namespace

Color ColorExtender::R(const Color& color, float r) {
    return {r, color.g, color.b, color.a};
}
Color ColorExtender::G(const Color& color, float g) {
    return {color.r, g, color.b, color.a};
}
Color ColorExtender::B(const Color& color, float b) {
    return {color.r, color.g, b, color.a};
}
Color ColorExtender::A(const Color& color, float a) {
    return {color.r, color.g, color.b, a};
}

engine::Vector4 ColorExtender::ToHSV(const Color& color) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    Color::RGBToHSV(color, h, s, v);
    return {h, s, v, color.a};
}

Color ColorExtender::H(const Color& color, float h) {
    return WithHSV(color, 0, h);
}
Color ColorExtender::S(const Color& color, float s) {
    return WithHSV(color, 1, s);
}
Color ColorExtender::V(const Color& color, float v) {
    return WithHSV(color, 2, v);
}

Color ColorExtender::FromHSV(float h, float s, float v, float a) {
    Color color = Color::HSVToRGB(h, s, v, true);
    // The conversion takes no alpha, so it is set afterwards.
    color.a = a;
    return color;
}

std::string ColorExtender::ToHex(const Color& color, bool includeHash) {
    // A hash, eight digits and the terminator need 10 bytes, since Channel never exceeds 255.
    char text[16];
    std::snprintf(text, sizeof(text), "%s%02X%02X%02X%02X", includeHash ? "#" : "", Channel(color.r),
                  Channel(color.g), Channel(color.b), Channel(color.a));
    return text;
}

} // namespace orvane

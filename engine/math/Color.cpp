/*
 * Converts colours between float and 8-bit channels, between sRGB and linear encodings, and
 * between RGB and hue, saturation and value. Conversions to bytes go through two local helpers
 * that round and clamp before narrowing, so an out-of-range channel saturates instead of wrapping.
 * The encoding and HSV conversions work on the float type and lean on Mathf for the transfer
 * curves, wrapping and clamping.
 */
#include "engine/math/Color.h"

#include <stdexcept>

namespace engine {

namespace {

// 0.5 gives 127.5, which rounds to the even 128. The clamp has to precede the cast: 1.2 would
// otherwise become 306 and wrap to 50.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// The bytes promote to int before b - a, so a falling channel gets a negative difference: 200 to
// 100 at 0.25 gives 175. The clamp matters when t leaves [0, 1]: 100 to 200 at 2 gives 300, stored
// as 255.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(
        Mathf::Clamp(Mathf::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t), 0, 255));
}

} // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

float& Color::operator[](int index) {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw std::out_of_range("Color index out of range");
    }
}

float Color::operator[](int index) const {
    return const_cast<Color&>(*this)[index];
}

Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = rgb.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Grey has no dominant channel, and the hue formulas below would divide by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue in sixths of the circle, measured from whichever channel is largest.
    float sixths;
    if (max == rgb.r)
        sixths = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    h = sixths / 6.0f;
    // Magenta takes the red branch with (0 - 1) / 1 = -1, so its hue of -1/6 becomes 5/6.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    if (s != 0.0f) {
        const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Rounding can make Repeat return exactly 1, so sixths reaches 6. Capping the sector at 5
        // leaves f at 1 and q equal to p, the same colour as hue 0.
        const int sector = Mathf::Min(Mathf::FloorToInt(sixths), 5);
        const float f = sixths - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // With h = 0.25 and s = v = 1, sixths is 1.5, so sector 1 gives q = 0.5 and p = 0: the
        // colour (0.5, 1, 0).
        switch (sector) {
        case 0:
            result = {v, t, p, 1.0f};
            break;
        case 1:
            result = {q, v, p, 1.0f};
            break;
        case 2:
            result = {p, v, t, 1.0f};
            break;
        case 3:
            result = {p, q, v, 1.0f};
            break;
        case 4:
            result = {t, p, v, 1.0f};
            break;
        default:
            result = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

} // namespace engine

/*
 * Covers colour conversions to and from HSV, bytes and linear space, along with blending,
 * constants and operators. Conversions are mostly tested as round trips, backed by fixed values so
 * that two errors cancelling out would still be noticed. Float colours are compared within a
 * tolerance, while byte colours must match exactly.
 */
#include "engine/math/Color.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

// Hue is a fraction of a full turn from 0 to 1, not an angle in degrees.
struct HsvCase {
    Color rgb;
    float h;
    float s;
    float v;
};

class ColorHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(ColorHsv, ConvertsToHsvAndBack) {
    const HsvCase c = GetParam();
    float h = -1.0f;
    float s = -1.0f;
    float v = -1.0f;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_NEAR_V(Color::HSVToRGB(h, s, v), c.rgb, 1e-5f);
    // Without HDR the result is clamped, which must change nothing for colours already within 0 to
    // 1.
    EXPECT_NEAR_V(Color::HSVToRGB(h, s, v, false), c.rgb, 1e-5f);
}

// For (0.2, 0.4, 0.6) the largest channel is 0.6 and the spread 0.4, so saturation is 0.4 / 0.6 =
// 2/3 and hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12. For (0.6, 0.2, 0.4) the hue comes out as
// -1/12 and is wrapped to 11/12. Greys have no hue, and both hue and saturation are reported as 0.
INSTANTIATE_TEST_SUITE_P(Values, ColorHsv,
                         ::testing::Values(HsvCase{Color::Red(), 0.0f, 1.0f, 1.0f},
                                           HsvCase{Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
                                           HsvCase{Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
                                           HsvCase{Color::Cyan(), 0.5f, 1.0f, 1.0f},
                                           HsvCase{Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                                           HsvCase{{1.0f, 0.5f, 0.0f}, 1.0f / 12.0f, 1.0f, 1.0f},
                                           HsvCase{{0.2f, 0.4f, 0.6f}, 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
                                           HsvCase{{0.6f, 0.2f, 0.4f}, 11.0f / 12.0f, 2.0f / 3.0f, 0.6f},
                                           HsvCase{Color::Gray(), 0.0f, 0.0f, 0.5f},
                                           HsvCase{Color::Black(), 0.0f, 0.0f, 0.0f},
                                           HsvCase{Color::White(), 0.0f, 0.0f, 1.0f}));

TEST(Color, HsvToRgbClampsOnlyWithoutHdrAndWrapsHue) {
    EXPECT_NEAR_V(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true), Color(2.0f, 0.0f, 0.0f), 1e-6f);
    EXPECT_NEAR_V(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color(1.0f, 0.0f, 0.0f), 1e-6f);
    EXPECT_NEAR_V(Color::HSVToRGB(0.0f, 0.0f, 1.5f, false), Color(1.0f, 1.0f, 1.0f), 1e-6f);
    // Leaving out the last argument keeps values above 1, so HDR is the default.
    EXPECT_NEAR_V(Color::HSVToRGB(0.0f, 0.0f, 1.5f), Color(1.5f, 1.5f, 1.5f), 1e-6f);
    EXPECT_NEAR_V(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red(), 1e-6f);
    // The lowest channel is value * (1 - saturation) = 0.8 * 0.5 = 0.4; at a sixth of a turn red
    // and green share the top value.
    EXPECT_NEAR_V(Color::HSVToRGB(1.0f / 6.0f, 0.5f, 0.8f), Color(0.8f, 0.8f, 0.4f), 1e-6f);
}

struct Color32Case {
    float channel;
    int byte;
};

class ColorToColor32 : public ::testing::TestWithParam<Color32Case> {};

TEST_P(ColorToColor32, ClampsThenRoundsHalfToEven) {
    const Color32Case c = GetParam();
    const Color32 converted = Color(c.channel, 0.0f, 0.0f, c.channel);
    EXPECT_EQ(converted.r, c.byte) << c.channel;
    EXPECT_EQ(converted.a, c.byte) << c.channel;
}

// Two cases land on a tie: 0.5 * 255 = 127.5 goes up to the even 128, while 0.7 * 255 = 178.5 goes
// down to the even 178. Rounding halves up would give 179 for the latter.
INSTANTIATE_TEST_SUITE_P(Values, ColorToColor32,
                         ::testing::Values(Color32Case{0.0f, 0}, Color32Case{1.0f, 255},
                                           Color32Case{-0.3f, 0}, Color32Case{1.7f, 255},
                                           Color32Case{0.5f, 128}, Color32Case{0.2f, 51},
                                           Color32Case{0.25f, 64}, Color32Case{0.7f, 178},
                                           Color32Case{0.9999f, 255}));

TEST(Color, EveryByteSurvivesARoundTripThroughFloat) {
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        // Blue runs opposite to the other channels, so swapping it with red would be caught.
        const Color32 original{b, b, static_cast<std::uint8_t>(255 - i), b};
        const Color asFloat = original;
        EXPECT_EQ(Color32(asFloat), original) << i;
    }
    EXPECT_NEAR_V(Color(Color32(51, 255, 0, 128)), Color(0.2f, 1.0f, 0.0f, 128.0f / 255.0f), 1e-7f);
}

TEST(Color, Color32LerpClampsAndRounds) {
    const Color32 a{0, 100, 255, 255};
    const Color32 b{255, 101, 0, 255};
    // Red is halfway at 127.5 and becomes 128, but green at 100.5 becomes 100, again by rounding
    // ties to even.
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(128, 100, 128, 255));
    EXPECT_EQ(Color32::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Color32::Lerp(a, b, -1.0f), a);
}

TEST(Color, GammaAndLinearAreInversesAndKeepAlpha) {
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.2140411f, 1e-6f);
    // Very dark values follow the straight part of the sRGB curve, a plain division by 12.92,
    // instead of the power part that 0.5 goes through.
    EXPECT_NEAR(Color(0.02f, 0.0f, 0.0f).Linear().r, 0.02f / 12.92f, 1e-8f);
    EXPECT_NEAR(Color(0.2140411f, 0.0f, 0.0f).Gamma().r, 0.5f, 1e-6f);
    for (float c = 0.0f; c <= 1.0f; c += 0.05f) {
        const Color color{c, 1.0f - c, c * 0.5f, 0.3f};
        EXPECT_NEAR_V(color.Linear().Gamma(), color, 1e-5f) << c;
        EXPECT_NEAR_V(color.Gamma().Linear(), color, 1e-5f) << c;
    }
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.25f).Linear().a, 0.25f);
}

TEST(Color, ConstantsBrightnessAndOperators) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    // Yellow is deliberately checked by its numbers, since it isn't the pure (1, 1, 0).
    EXPECT_NEAR_V(Color::Yellow(), Color(1.0f, 0.9215686f, 0.01568628f, 1.0f), 1e-7f);
    EXPECT_NEAR_V(Color::Grey(), Color(0.5f, 0.5f, 0.5f, 1.0f), 0.0f);
    EXPECT_NEAR_V(Color::Clear(), Color(0.0f, 0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Color(1.0f, 0.5f, 0.25f).Grayscale(), 0.299f + 0.587f * 0.5f + 0.114f * 0.25f);
    // Alpha is left out of the maximum, even when it is the largest component at 5.
    EXPECT_EQ(Color(0.2f, 0.7f, 0.4f, 5.0f).MaxColorComponent(), 0.7f);
    EXPECT_NEAR_V(Color::Lerp(Color::Black(), Color::White(), 1.5f), Color::White(), 0.0f);
    // Going twice the way from black to grey doubles 0.5 to 1; alpha stays 1 because both ends
    // have 1.
    EXPECT_NEAR_V(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
                  0.0f);
    EXPECT_NEAR_V(Color::Red() * Color::Gray(), Color(0.5f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_NEAR_V(Color::White() / 4.0f, Color(0.25f, 0.25f, 0.25f, 0.25f), 0.0f);
    // Equality allows a small tolerance: a difference of 0.000005 passes, while 0.0001 in alpha
    // alone makes the colours unequal.
    EXPECT_TRUE(Color::Gray() == Color(0.500005f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Color::Gray() != Color(0.5f, 0.5f, 0.5f, 0.9999f));
    Color c = Color::Black();
    c[3] = 0.5f;
    EXPECT_EQ(c.a, 0.5f);
    EXPECT_THROW(c[4], std::out_of_range);
}

} // namespace
} // namespace engine

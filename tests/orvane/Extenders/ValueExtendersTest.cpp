/*
 * Checks the small value helpers for colours, vectors and position-rotation pairs, mostly by
 * comparing one call with a literal result. The random helpers need the engine fixture: integer
 * draws are sampled many times, while for real draws the recorded request is inspected instead.
 */
#include "engine/core/Random.h"
#include "orvane/Extenders/ColorExtender.h"
#include "orvane/Extenders/TRExtender.h"
#include "orvane/Extenders/Vector2Extender.h"
#include "orvane/Extenders/Vector2IntExtender.h"
#include "orvane/Extenders/Vector3Extender.h"
#include "orvane/Extenders/Vector3IntExtender.h"
#include "orvane/Extenders/Vector4Extender.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

using namespace engine;
using namespace orvane;

namespace {

TEST(ColorExtenderTest, HexTruncatesClampedChannels) {
    struct Case {
        Color color;
        bool hash;
        const char* text;
    };
    // Channels are clamped to 0..1, scaled by 255 and cut, not rounded: 0.5 gives 127.5, so 127 or
    // 7F, and 0.2 gives 51 or 33. Out-of-range values end at 00 or FF, infinity at FF and NaN at
    // 00.
    const Case cases[] = {
        {Color::White(), true, "#FFFFFFFF"},
        {Color(0.5f, 0.5f, 0.5f, 1), true, "#7F7F7FFF"},
        {Color(0.5f, 0.5f, 0.5f, 1), false, "7F7F7FFF"},
        {Color(2.0f, 0, 0, 1), true, "#FF0000FF"},
        {Color(-0.5f, 0.2f, 1, 0), true, "#0033FF00"},
        {Color(127.5f / 255.0f, 0, 0, 0), false, "7F000000"},
        {Color(std::numeric_limits<float>::quiet_NaN(), 1, std::numeric_limits<float>::infinity(), 1), false,
         "00FFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorExtender::ToHex(c.color, c.hash), c.text) << c.text;
}

TEST(ColorExtenderTest, ChannelsAndHsv) {
    const Color base(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_EQ(ColorExtender::A(base, 0.1f), Color(0.2f, 0.4f, 0.6f, 0.1f));
    EXPECT_EQ(ColorExtender::R(base, 1), Color(1, 0.4f, 0.6f, 0.8f));
    const Vector4 hsv = ColorExtender::ToHSV(Color::Red());
    EXPECT_EQ(hsv, Vector4(0, 1, 1, 1));
    // Hue runs from 0 to 1 around the circle, so a third of a turn takes red to green and two
    // thirds give blue.
    EXPECT_EQ(ColorExtender::H(Color::Red(), 1.0f / 3.0f), Color::Green());
    EXPECT_EQ(ColorExtender::S(Color::Red(), 0), Color::White());
    EXPECT_EQ(ColorExtender::V(Color(1, 0, 0, 0.5f), 2), Color(2, 0, 0, 0.5f)) << "unclamped, alpha kept";
    EXPECT_EQ(ColorExtender::FromHSV(2.0f / 3.0f, 1, 1, 0.25f), Color(0, 0, 1, 0.25f));
}

TEST(VectorExtenderTest, SettersSwizzlesRoundingAndParts) {
    EXPECT_EQ(Vector2Extender::Y(Vector2(1, 2), 5), Vector2(1, 5));
    // The vector's second component moves to z and the extra argument fills y.
    EXPECT_EQ(Vector2Extender::ToVector3XZ(Vector2(1, 2), 3), Vector3(1, 3, 2));
    // A half goes to the even neighbour, so 2.5 becomes 2 and not 3.
    EXPECT_EQ(Vector2Extender::Round(Vector2(1.25f, 2.5f)), Vector2(1, 2));
    // Rounds to multiples of the step: 1.26 / 0.5 = 2.52 goes to 3, giving 1.5, and -0.74 / 0.5 =
    // -1.48 goes to -1, giving -0.5.
    EXPECT_EQ(Vector3Extender::Round(Vector3(1.26f, -0.74f, 3), 0.5f), Vector3(1.5f, -0.5f, 3));
    EXPECT_EQ(Vector3Extender::Z(Vector3(1, 2, 3), 9), Vector3(1, 2, 9));
    EXPECT_EQ(Vector3Extender::ToVector2XZ(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_EQ(Vector2IntExtender::ToVector3XZ(Vector2Int(1, 2), 7), Vector3Int(1, 7, 2));
    EXPECT_EQ(Vector3IntExtender::ToVector2XZ(Vector3Int(1, 2, 3)), Vector2Int(1, 3));
    EXPECT_EQ(Vector4Extender::W(Vector4(1, 2, 3, 4), 0), Vector4(1, 2, 3, 0));
    float x, y, z, w;
    Vector4Extender::Deconstruct(Vector4(1, 2, 3, 4), x, y, z, w);
    EXPECT_EQ(x + y + z + w, 10);
    int ix, iy, iz;
    Vector3IntExtender::Deconstruct(Vector3Int(4, 5, 6), ix, iy, iz);
    EXPECT_EQ(iz, 6);
    // A yaw of 90 degrees turns forward from +Z to +X.
    EXPECT_EQ(TRExtender::GetForward({Vector3::Zero(), Quaternion::Euler(0, 90, 0)}), Vector3::Right());
}

class RandomExtenderTest : public testing_support::EngineTest {};

TEST_F(RandomExtenderTest, IntegerDrawsExcludeTheTopRealDrawsIncludeIt) {
    std::set<int> seen;
    // With three possible values, the chance that 300 draws miss a given one is (2/3)^300, so the
    // set comparison is stable in practice.
    for (int i = 0; i < 300; ++i)
        seen.insert(Vector2IntExtender::GetRandom(Vector2Int(2, 5)));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // Sampling could hardly show that a real range includes its upper end, so the test records the
    // draw and checks its kind and its maximum.
    Random::StartRecording();
    Vector2Extender::GetRandom(Vector2(2, 5));
    const auto draws = Random::StopRecording();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Random::DrawKind::FloatRange);
    EXPECT_EQ(draws[0].max, 5);
}

} // namespace

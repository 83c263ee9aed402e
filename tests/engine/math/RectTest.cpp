/*
 * Pins down the edge rules of the float and integer rectangles through containment, overlap, edge
 * setters and normalised coordinates. A table of points runs through the Contains overloads of an
 * upright Rect, and single tests then cover negative sizes. The two types differ there: Rect needs
 * a flag before it accepts an inverted rectangle, while RectInt orders its edges by itself.
 */
#include "engine/math/Rect.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

class RectContains : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(RectContains, IncludesMinEdgesAndExcludesMaxEdges) {
    const ContainsCase c = GetParam();
    const Rect rect{0.0f, 0.0f, 10.0f, 5.0f};
    EXPECT_EQ(rect.Contains(c.point), c.inside);
    // The Vector3 overload ignores z, so 99 changes nothing.
    EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 99.0f)), c.inside);
    // Allowing inversion must not alter the answer for a rect with positive sizes.
    EXPECT_EQ(rect.Contains(c.point, true), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Values, RectContains,
                         ::testing::Values(ContainsCase{{0.0f, 0.0f}, true}, ContainsCase{{5.0f, 2.5f}, true},
                                           ContainsCase{{9.999f, 4.999f}, true},
                                           ContainsCase{{10.0f, 2.0f}, false},
                                           ContainsCase{{5.0f, 5.0f}, false},
                                           ContainsCase{{-0.001f, 1.0f}, false},
                                           ContainsCase{{1.0f, -0.001f}, false}));

TEST(Rect, InvertedRectsContainPointsOnlyWhenAllowed) {
    // Covers x from 0 to 10 and y from 0 to 5, but is stored from its (10, 5) corner.
    const Rect inverted{10.0f, 5.0f, -10.0f, -5.0f};
    EXPECT_FALSE(inverted.Contains({5.0f, 2.0f}));
    EXPECT_TRUE(inverted.Contains({5.0f, 2.0f}, true));
    // The (x, y) corner is the inclusive one, whichever way the rect extends.
    EXPECT_TRUE(inverted.Contains({10.0f, 5.0f}, true));
    // (0, 0) is the far corner here, so it is the excluded one.
    EXPECT_FALSE(inverted.Contains({0.0f, 0.0f}, true));
    EXPECT_FALSE(inverted.Contains({11.0f, 2.0f}, true));
}

TEST(Rect, OverlapsStrictlyAndNormalisesInvertedRectsWhenAllowed) {
    const Rect a{0.0f, 0.0f, 4.0f, 4.0f};
    EXPECT_TRUE(a.Overlaps({3.0f, 3.0f, 4.0f, 4.0f}));
    EXPECT_TRUE(a.Overlaps({1.0f, 1.0f, 1.0f, 1.0f}));
    // Only the line x = 4 is shared, and touching edges do not count as overlap.
    EXPECT_FALSE(a.Overlaps({4.0f, 0.0f, 2.0f, 4.0f}));
    EXPECT_FALSE(a.Overlaps({0.0f, -2.0f, 4.0f, 2.0f}));
    // Normalised, this spans 3 to 6 on both axes and shares 3 to 4 with a.
    const Rect inverted{6.0f, 6.0f, -3.0f, -3.0f};
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
    EXPECT_TRUE(inverted.Overlaps(a, true));
}

TEST(Rect, EdgeSettersMoveOneEdgeOnly) {
    Rect r = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f);
    EXPECT_EQ(r, Rect(1.0f, 2.0f, 4.0f, 6.0f));
    // The right edge stays at 5, so the width shrinks from 4 to 2.
    r.SetXMin(3.0f);
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.width, 2.0f);
    r.SetYMax(10.0f);
    EXPECT_EQ(r.YMin(), 2.0f);
    EXPECT_EQ(r.height, 8.0f);
    // Recentring keeps the 2 by 8 size, which puts the corner at (-1, -4).
    r.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(r, Rect(-1.0f, -4.0f, 2.0f, 8.0f));
    EXPECT_NEAR_V(r.Center(), Vector2(0.0f, 0.0f), 0.0f);
    r.SetMin({-2.0f, -5.0f});
    EXPECT_NEAR_V(r.Max(), Vector2(1.0f, 4.0f), 0.0f);
    EXPECT_NEAR_V(r.Size(), Vector2(3.0f, 9.0f), 0.0f);
}

TEST(Rect, ConvertsBetweenPointsAndNormalisedCoordinates) {
    const Rect r{10.0f, 20.0f, 4.0f, 8.0f};
    EXPECT_NEAR_V(Rect::NormalizedToPoint(r, {0.25f, 0.5f}), Vector2(11.0f, 24.0f), 0.0f);
    // Factors are clamped to 0..1 first, so (2, -1) acts as (1, 0).
    EXPECT_NEAR_V(Rect::NormalizedToPoint(r, {2.0f, -1.0f}), Vector2(14.0f, 20.0f), 0.0f);
    EXPECT_NEAR_V(Rect::PointToNormalized(r, {13.0f, 22.0f}), Vector2(0.75f, 0.25f), 0.0f);
    EXPECT_NEAR_V(Rect::PointToNormalized(r, {0.0f, 100.0f}), Vector2(0.0f, 1.0f), 0.0f);
}

TEST(RectInt, ContainsAndOverlapsWithMinInsideMaxOutside) {
    const RectInt r{0, 0, 3, 2};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({2, 1}));
    EXPECT_FALSE(r.Contains({3, 1}));
    EXPECT_FALSE(r.Contains({1, 2}));
    // Unlike Rect, the minimum edges stay the inclusive ones: (0, 0) is inside and the stored
    // corner (3, 2) is outside.
    const RectInt negative{3, 2, -3, -2};
    EXPECT_EQ(negative.XMin(), 0);
    EXPECT_TRUE(negative.Contains({0, 0}));
    EXPECT_FALSE(negative.Contains({3, 2}));
    EXPECT_TRUE(r.Overlaps({2, 1, 5, 5}));
    EXPECT_FALSE(r.Overlaps({3, 0, 1, 1}));
}

} // namespace
} // namespace engine

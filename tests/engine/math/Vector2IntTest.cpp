/*
 * Checks how integer 2D vectors round, when their arithmetic leaves the integers, and how they
 * measure and clamp. Converting to a float vector is implicit, while the way back needs a named
 * rounding mode.
 */
#include "engine/math/Vector2Int.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

TEST(Vector2Int, ConvertsFromFloatVectorsWithTheChosenRounding) {
    // Halves go to the even neighbour: 2.5 gives 2, -1.5 gives -2, and both 0.5 and -0.5 give 0.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, -0.5f)), Vector2Int(0, 0));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(2.7f, -1.2f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(2.2f, -1.7f)), Vector2Int(3, -1));
    const Vector2 widened = Vector2Int(3, -4);
    EXPECT_NEAR_V(widened, Vector2(3.0f, -4.0f), 0.0f);
}

TEST(Vector2Int, ArithmeticStaysIntegerUnlessTheFactorIsAFloat) {
    // Integer division truncates toward zero, so -7 / 2 is -3, not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(2, 3) * 2, Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(2, 3) * Vector2Int(-1, 4), Vector2Int(-2, 12));
    EXPECT_NEAR_V(Vector2Int(2, 3) * 0.5f, Vector2(1.0f, 1.5f), 0.0f);
    EXPECT_NEAR_V(Vector2Int(2, 3) + Vector2(0.25f, 0.0f), Vector2(2.25f, 3.0f), 0.0f);
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(1, 3));
}

TEST(Vector2Int, MeasuresAndClamps) {
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2Int::Distance({1, 1}, {4, 5}), 5.0f);
    Vector2Int v{-5, 9};
    // Clamps in place and per component: -5 rises to 0 and 9 drops to 3.
    v.Clamp({0, 0}, {3, 3});
    EXPECT_EQ(v, Vector2Int(0, 3));
    EXPECT_EQ(Vector2Int::Min({1, 5}, {2, -5}), Vector2Int(1, -5));
    EXPECT_EQ(Vector2Int::Max({1, 5}, {2, -5}), Vector2Int(2, 5));
    EXPECT_THROW(v[2], std::out_of_range);
}

} // namespace
} // namespace engine

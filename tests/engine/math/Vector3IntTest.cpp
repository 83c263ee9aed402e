/*
 * Checks rounding, arithmetic and clamping of integer 3D vectors, including the step to float when
 * the factor is a float.
 */
#include "engine/math/Vector3Int.h"

#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector3Int, ConvertsFromFloatVectorsWithTheChosenRounding) {
    // Halves round to even, so 2.5 goes down to 2 but 3.5 goes up to 4.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -2.5f)), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, -3.0f)), Vector3Int(-1, 0, -3));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.9f, 0.1f, 3.0f)), Vector3Int(0, 1, 3));
    const Vector3 widened = Vector3Int(1, -2, 3);
    EXPECT_NEAR_V(widened, Vector3(1.0f, -2.0f, 3.0f), 0.0f);
}

TEST(Vector3Int, ArithmeticMeasuresAndClamps) {
    // Division truncates toward zero: -9 / 2 is -4.
    EXPECT_EQ(Vector3Int(9, -9, 4) / 2, Vector3Int(4, -4, 2));
    EXPECT_NEAR_V(Vector3Int(1, 2, 3) * 1.5f, Vector3(1.5f, 3.0f, 4.5f), 0.0f);
    EXPECT_EQ(Vector3Int(2, 3, 6).SqrMagnitude(), 49);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7.0f);
    Vector3Int v{-5, 9, 2};
    v.Clamp({0, 0, 0}, {3, 3, 3});
    EXPECT_EQ(v, Vector3Int(0, 3, 2));
    EXPECT_EQ(Vector3Int::Scale({1, 2, 3}, {-1, 0, 2}), Vector3Int(-1, 0, 6));
}

} // namespace
} // namespace engine

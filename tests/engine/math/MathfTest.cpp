/*
 * Exercises the single-precision maths helpers: rounding, interpolation, angle wrapping, tolerant
 * comparison, damping, powers of two and gradient noise. Functions with simple inputs are run over
 * tables of cases, including ties, negatives and range limits. Damping keeps its state in a
 * velocity variable that the caller passes back in each frame, so those tests simulate a run of
 * frames and check every step. Noise is judged by its properties, such as range, spread and
 * smoothness, rather than by stored samples.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

struct RoundingCase {
    float value;
    int round;
    int floor;
    int ceil;
};

class MathfRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(MathfRounding, RoundsHalfToEvenAndFloorsAndCeilsTowardsInfinities) {
    const RoundingCase c = GetParam();
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    // For -0.5 a rounding function may yield negative zero, which still compares equal to 0.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round));
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::Floor(c.value), static_cast<float>(c.floor));
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    EXPECT_EQ(Mathf::Ceil(c.value), static_cast<float>(c.ceil));
}

INSTANTIATE_TEST_SUITE_P(Values, MathfRounding,
                         ::testing::Values(RoundingCase{0.5f, 0, 0, 1}, RoundingCase{1.5f, 2, 1, 2},
                                           RoundingCase{2.5f, 2, 2, 3}, RoundingCase{3.5f, 4, 3, 4},
                                           RoundingCase{-0.5f, 0, -1, 0}, RoundingCase{-1.5f, -2, -2, -1},
                                           RoundingCase{-2.5f, -2, -3, -2}, RoundingCase{2.4999998f, 2, 2, 3},
                                           RoundingCase{2.6f, 3, 2, 3}, RoundingCase{-2.6f, -3, -3, -2},
                                           RoundingCase{7.0f, 7, 7, 7}));

TEST(Mathf, ConversionsOutsideTheIntRangeGiveIntMin) {
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(NAN), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MIN);
    // This one is in range, and INT_MIN is its true value; a result of INT_MIN alone therefore
    // doesn't prove that a conversion overflowed.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
    // The largest float below 2 to the power 31, so the top of the range still converts exactly.
    EXPECT_EQ(Mathf::FloorToInt(2147483520.0f), 2147483520);
}

TEST(Mathf, ConstantsHaveTheirSinglePrecisionValues) {
    EXPECT_EQ(Mathf::PI, 3.14159274f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.2957795f);
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    // Epsilon is the smallest denormal float, so this comparison would fail if denormals were
    // flushed to zero.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(Mathf, SignMinMaxAndClamp) {
    // Zero counts as positive, including negative zero, so the result is 1 or -1 for all the
    // inputs here and can be used as a factor.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    // INT_MIN has no positive counterpart in an int and comes back unchanged, so callers can't
    // assume a non-negative result.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7, 2}), 7);
    // The list type is written out because bare braces wouldn't tell the float overload from the
    // int one. An empty list gives 0.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(Mathf, InterpolationClampsAndHandlesAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
    // Equal ends would mean dividing by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The blend is t * t * (3 - 2 * t): for 0.25 that is 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    // A step longer than the remaining distance lands on the target rather than beyond it.
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

class MathfWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(MathfWrap, RepeatsAndPingPongsForNegativeAndLargeInputs) {
    const WrapCase c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << "t = " << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << "t = " << c.t;
}

// Repeat keeps its result from 0 up to but not including the length: -0.5 with length 2 gives 1.5,
// where a plain remainder would stay negative. PingPong behaves like a repeat over twice the
// length that is then folded back: -2.5 becomes 1.5 within 4, and 2 - |1.5 - 2| = 1.5. At t = 4
// both have completed whole cycles and return to 0.
INSTANTIATE_TEST_SUITE_P(Values, MathfWrap,
                         ::testing::Values(WrapCase{0.5f, 2.0f, 0.5f, 0.5f}, WrapCase{2.5f, 2.0f, 0.5f, 1.5f},
                                           WrapCase{3.0f, 2.0f, 1.0f, 1.0f}, WrapCase{4.0f, 2.0f, 0.0f, 0.0f},
                                           WrapCase{-0.5f, 2.0f, 1.5f, 0.5f},
                                           WrapCase{-2.5f, 2.0f, 1.5f, 1.5f},
                                           WrapCase{-3.0f, 2.0f, 1.0f, 1.0f},
                                           WrapCase{-4.0f, 2.0f, 0.0f, 0.0f},
                                           WrapCase{725.0f, 360.0f, 5.0f, 5.0f}));

struct AngleCase {
    float current;
    float target;
    float delta;
};

class MathfDeltaAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MathfDeltaAngle, TakesTheShortWayInMinus180To180) {
    const AngleCase c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
}

// The difference is wrapped by full turns: 0 to 190 becomes 190 - 360 = -170. An exact half turn
// comes out as +180 in either direction, so -180 is not a result to expect.
INSTANTIATE_TEST_SUITE_P(Values, MathfDeltaAngle,
                         ::testing::Values(AngleCase{0.0f, 90.0f, 90.0f}, AngleCase{0.0f, 190.0f, -170.0f},
                                           AngleCase{350.0f, 10.0f, 20.0f}, AngleCase{10.0f, 350.0f, -20.0f},
                                           AngleCase{0.0f, 180.0f, 180.0f}, AngleCase{180.0f, 0.0f, 180.0f},
                                           AngleCase{0.0f, -180.0f, 180.0f}, AngleCase{-720.0f, 45.0f, 45.0f},
                                           AngleCase{0.0f, 540.0f, 180.0f}));

TEST(Mathf, AngleHelpersCrossTheWrap) {
    // The result isn't wrapped back into one turn: 350 plus half of the 20 degree gap is 360, not
    // 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 exceeds the gap of 20, so the target is returned as given, 10 rather than
    // 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

struct ApproximatelyCase {
    float a;
    float b;
    bool equal;
};

class MathfApproximately : public ::testing::TestWithParam<ApproximatelyCase> {};

TEST_P(MathfApproximately, ScalesTheToleranceWithMagnitude) {
    const ApproximatelyCase c = GetParam();
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    // Swapping the arguments must not change the answer, so the tolerance can't depend on just one
    // of them.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
}

// Near a million a gap of 0.5 still counts as equal while 2 doesn't; near 1 a gap of 0.00001 is
// already too much. Around zero a purely relative tolerance would vanish, so a tiny fixed floor
// remains: 1e-44, a few denormal steps, passes, but 1e-38 doesn't.
INSTANTIATE_TEST_SUITE_P(
    Values, MathfApproximately,
    ::testing::Values(ApproximatelyCase{1.0f, 1.0f + 1.2e-7f, true}, ApproximatelyCase{1.0f, 1.00001f, false},
                      ApproximatelyCase{1e6f, 1e6f + 0.5f, true}, ApproximatelyCase{1e6f, 1e6f + 2.0f, false},
                      ApproximatelyCase{-1e-3f, -1.0000005e-3f, true}, ApproximatelyCase{0.0f, 0.0f, true},
                      ApproximatelyCase{0.0f, 1e-44f, true}, ApproximatelyCase{0.0f, 1e-38f, false},
                      ApproximatelyCase{1e-38f, -1e-38f, false}));

TEST(Mathf, SmoothDampConvergesWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 180; ++frame) {
        // Velocity is both read and updated by the call and has to survive between frames. The 180
        // frames make 3 seconds, ten times the smooth time, which leaves the value practically at
        // rest on the target.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(value, previous) << "frame " << frame;
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    const float maxSpeed = 2.0f;
    const float dt = 1.0f / 30.0f;
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, maxSpeed, dt);
        // The factor 1.0001 leaves room for float rounding in the subtraction.
        ASSERT_LE(next - value, maxSpeed * dt * 1.0001f) << "frame " << frame;
        value = next;
    }
    // Two seconds at the speed limit, give or take the acceleration at the start.
    EXPECT_GT(value, 3.0f);
    // 60 frames of 1/30 second at 2 units per second cover 4 units at most.
    EXPECT_LT(value, 4.0f);
}

TEST(Mathf, SmoothDampStopsOnTheTargetInsteadOfPassingItAndSurvivesZeroDeltaTime) {
    // Fast enough that one step would carry it to about 2.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 0.1f), 1.0f);
    // Velocity is cleared on landing; otherwise the next frame would carry the value past the
    // target.
    EXPECT_EQ(velocity, 0.0f);

    // From rest, even a very long frame approaches without passing.
    velocity = 0.0f;
    const float approached = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 5.0f);
    EXPECT_LT(approached, 1.0f);
    EXPECT_GT(approached, 0.999f);

    velocity = 0.0f;
    // With no distance and no time, a velocity computed as distance over time would be 0 / 0, and
    // the NaN would spread into later frames.
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_FALSE(std::isnan(velocity));

    // A zero smooth time is floored rather than dividing by zero.
    velocity = 0.0f;
    const float next = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.0f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_FALSE(std::isnan(next));
    EXPECT_LE(next, 1.0f);
}

TEST(Mathf, SmoothDampAngleTurnsThroughTheWrap) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        const float next =
            Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(next, angle) << "frame " << frame;
        angle = next;
    }
    // The angle keeps growing through 360 and settles at 370, which is the same direction as 10;
    // wrapping it would break the rising check in the loop.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

struct PowerCase {
    int value;
    bool isPower;
    int next;
    int closest;
};

class MathfPowerOfTwo : public ::testing::TestWithParam<PowerCase> {};

TEST_P(MathfPowerOfTwo, FindsNeighbouringPowers) {
    const PowerCase c = GetParam();
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
}

// A power of two is its own next power. Ties go up: 6 is 2 away from both 4 and 8 and gives 8,
// while 5 is nearer to 4. Zero and negatives give 0. For INT_MAX the next power, 2 to the power
// 31, doesn't fit in an int, so the next is 0 and the closest falls back to 1 << 30.
INSTANTIATE_TEST_SUITE_P(
    Values, MathfPowerOfTwo,
    ::testing::Values(PowerCase{1, true, 1, 1}, PowerCase{2, true, 2, 2}, PowerCase{3, false, 4, 4},
                      PowerCase{5, false, 8, 4}, PowerCase{6, false, 8, 8}, PowerCase{7, false, 8, 8},
                      PowerCase{1024, true, 1024, 1024}, PowerCase{1025, false, 2048, 1024},
                      PowerCase{0, false, 0, 0}, PowerCase{-8, false, 0, 0},
                      PowerCase{1 << 30, true, 1 << 30, 1 << 30}, PowerCase{INT_MAX, false, 0, 1 << 30}));

TEST(Mathf, LogarithmsAndPowers) {
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    // The arguments are y first, then x, so this point lies in the second quadrant at 135 degrees.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f), 0.75f * Mathf::PI);
}

TEST(Mathf, PerlinNoiseIsDeterministicBoundedAndVaries) {
    std::vector<float> samples;
    for (int i = -40; i < 40; ++i) {
        for (int j = -40; j < 40; ++j) {
            // The uneven steps and the offset keep samples off whole-number coordinates, where the
            // noise is 0.5 and would hide its variation. The grid yields 80 * 80 = 6400 samples on
            // both sides of zero.
            const float x = static_cast<float>(i) * 0.173f + 0.05f;
            const float y = static_cast<float>(j) * 0.291f + 0.05f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            samples.push_back(n);
        }
    }
    double sum = 0.0;
    for (float s : samples)
        sum += s;
    const double mean = sum / static_cast<double>(samples.size());
    double variance = 0.0;
    for (float s : samples)
        variance += (s - mean) * (s - mean);
    variance /= static_cast<double>(samples.size());
    EXPECT_NEAR(mean, 0.5, 0.05);
    // A constant 0.5 would pass the range and mean checks; requiring some spread rules that out.
    EXPECT_GT(std::sqrt(variance), 0.05);
}

TEST(Mathf, PerlinNoiseIsHalfOnTheLatticeAndContinuous) {
    for (float x : {-3.0f, 0.0f, 1.0f, 17.0f, 256.0f}) {
        // Gradient noise contributes nothing at whole-number points, which leaves the midpoint 0.5
        // after mapping to 0 to 1. The inputs include a negative one and 256, where the table
        // starts over.
        EXPECT_FLOAT_EQ(Mathf::PerlinNoise(x, 2.0f), 0.5f) << x;
    }
    for (float x = -5.0f; x < 5.0f; x += 0.37f) {
        const float here = Mathf::PerlinNoise(x, 1.3f);
        EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, 1.3f), here, 1e-2f) << x;
        EXPECT_NEAR(Mathf::PerlinNoise(x, 1.3f + 1e-3f), here, 1e-2f) << x;
    }
    // The quintic fade makes the slope continuous across cell borders, where a plain blend would kink.
    const float h = 1e-3f;
    for (float x = 0.1f; x < 4.0f; x += 0.45f) {
        const float atBorder = Mathf::PerlinNoise(x, 2.0f);
        // The line y = 2 is a border between cells, so the two one-sided differences measure the
        // slope in neighbouring cells.
        const float slopeBelow = (atBorder - Mathf::PerlinNoise(x, 2.0f - h)) / h;
        const float slopeAbove = (Mathf::PerlinNoise(x, 2.0f + h) - atBorder) / h;
        EXPECT_NEAR(slopeBelow, slopeAbove, 1e-2f) << x;
    }
    // The table wraps every 256 units.
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.6f), Mathf::PerlinNoise(256.3f, 0.6f), 1e-4f);
}

} // namespace
} // namespace engine

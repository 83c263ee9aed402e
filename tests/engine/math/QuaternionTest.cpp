/*
 * Checks rotations mostly by what they do to the axis vectors or by comparison with another
 * rotation, because one rotation can be written as many angle triples and as two quaternions of
 * opposite sign. Parameterised suites cover Euler order, reading angles back and turning one
 * vector onto another. The other tests cover gimbal lock, axis-angle, look rotation, composition,
 * interpolation, stepping, equality and degenerate input. Angles are in degrees throughout.
 */
#include "engine/math/Quaternion.h"

#include "support/MathTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace engine {
namespace {

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class QuaternionEulerTurn : public ::testing::TestWithParam<TurnCase> {};

// Pairs of turns that give different answers for any other order than Z, then X, then Y.
TEST_P(QuaternionEulerTurn, AppliesZThenXThenY) {
    const TurnCase c = GetParam();
    EXPECT_NEAR_V(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-6f);
}

// The single-axis cases fix the direction of each turn, the combined ones the order. With (90, 90,
// 0), Forward first pitches to Down, which the turn about y leaves alone. If y came first, Forward
// would go to Right and stay there.
INSTANTIATE_TEST_SUITE_P(
    Values, QuaternionEulerTurn,
    ::testing::Values(TurnCase{{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
                      TurnCase{{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
                      TurnCase{{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
                      TurnCase{{90.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
                      TurnCase{{0.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()},
                      TurnCase{{90.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Forward()},
                      TurnCase{{-90.0f, 180.0f, 0.0f}, Vector3::Forward(), Vector3::Up()}));

TEST(Quaternion, EulerIsTheProductOfTheThreeAxisTurns) {
    for (const Vector3 e :
         {Vector3(10.0f, 20.0f, 30.0f), Vector3(-75.0f, 200.0f, 315.0f), Vector3(33.0f, -140.0f, 5.0f)}) {
        // The right operand of a product acts first, so z stands last to be applied first.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), expected, 1e-3f);
    }
}

// The angles read back may differ from those put in, since several triples describe the same
// rotation.
struct EulerCase {
    Vector3 in;
    Vector3 out;
};

class QuaternionEulerAngles : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerAngles, ReadsBackTheAnglesInZeroTo360) {
    const EulerCase c = GetParam();
    const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    for (int i = 0; i < 3; ++i) {
        // EXPECT_SAME_ANGLE accepts angles a full turn apart, so it would pass 360 for 0 or -30
        // for 330. The half-open range needs checks of its own.
        EXPECT_GE(e[i], 0.0f);
        EXPECT_LT(e[i], 360.0f);
        EXPECT_SAME_ANGLE(e[i], c.out[i], 2e-3f) << "component " << i;
    }
}

// Negative angles gain a full turn, so -30 reads as 330, and 720.5 loses two turns to read 0.5. A
// pitch of 120 becomes 180 - 120 = 60, with half turns added to y and z.
INSTANTIATE_TEST_SUITE_P(
    Values, QuaternionEulerAngles,
    ::testing::Values(EulerCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                      EulerCase{{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
                      EulerCase{{-30.0f, 200.0f, -45.0f}, {330.0f, 200.0f, 315.0f}},
                      EulerCase{{80.0f, 359.0f, 1.0f}, {80.0f, 359.0f, 1.0f}},
                      EulerCase{{89.0f, 45.0f, 10.0f}, {89.0f, 45.0f, 10.0f}},
                      EulerCase{{271.0f, 30.0f, 60.0f}, {271.0f, 30.0f, 60.0f}},
                      // x beyond 90 is reported as the equivalent turn with x in [-90, 90].
                      EulerCase{{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
                      EulerCase{{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
                      EulerCase{{0.0f, 720.5f, -0.25f}, {0.0f, 0.5f, 359.75f}}));

TEST(Quaternion, EulerAnglesRebuildTheSameRotationIncludingGimbalLock) {
    int checked = 0;
    // The steps of 22.5 and 45 are exact in floating point, so the loops reach 180 and x lands
    // exactly on -90 and 90. That makes 17 * 9 * 9 = 1377 triples.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                // Compares rotations and not angles, because beyond a pitch of 90 and at the lock
                // the triple read back need not be the one put in.
                EXPECT_SAME_ROTATION(Quaternion::Euler(q.EulerAngles()), q, 0.01f)
                    << x << ", " << y << ", " << z;
                ++checked;
            }
        }
    }
    // Values on the lock and just to either side of it, where the y and z axes line up and small
    // rounding errors weigh most. The tolerance is wider here than in the sweep.
    for (const float x : {90.0f, -90.0f, 89.9999f, 90.0001f, 270.0f}) {
        const Quaternion q = Quaternion::Euler(x, 30.0f, 40.0f);
        const Vector3 e = q.EulerAngles();
        EXPECT_SAME_ROTATION(Quaternion::Euler(e), q, 0.05f) << x;
        EXPECT_SAME_ANGLE(e.x, x, 1e-2f);
    }
    // Guards against the sweep passing because its loops never ran.
    EXPECT_GT(checked, 0);
}

TEST(Quaternion, AtAndNearGimbalLockTheWholeTurnGoesToY) {
    // Looking straight down, y and z turn about the same axis and only y - z counts; looking straight
    // up, y + z. Near the lock the split must not follow rounding noise.
    struct Case {
        // The pitch fed in, paired with the y expected back.
        float x;
        float y;
    };
    for (const Case c :
         {Case{90.0f, -10.0f}, Case{89.9999f, -10.0f}, Case{-90.0f, 70.0f}, Case{-89.9999f, 70.0f}}) {
        // With y = 30 and z = 40, looking down leaves 30 - 40 = -10 and looking up leaves 30 + 40
        // = 70. All of it must come back in y, with z at zero.
        const Vector3 e = Quaternion::Euler(c.x, 30.0f, 40.0f).EulerAngles();
        EXPECT_SAME_ANGLE(e.x, c.x, 1e-3f);
        EXPECT_SAME_ANGLE(e.y, c.y, 1e-2f) << c.x;
        EXPECT_SAME_ANGLE(e.z, 0.0f, 1e-2f) << c.x;
    }
}

TEST(Quaternion, AngleAxisRoundTripsThroughToAngleAxis) {
    const Vector3 axis = Vector3(1.0f, 2.0f, -3.0f).Normalized();
    // Half a degree tests reading an axis from a very small vector part. 250 must come back as 250
    // about the same axis, not as 110 about the opposite one.
    for (const float degrees : {0.5f, 70.0f, 179.0f, 250.0f}) {
        float angle = 0.0f;
        Vector3 readAxis;
        // The axis is passed at four times unit length, so AngleAxis has to normalise it for the
        // angle to come out right.
        Quaternion::AngleAxis(degrees, axis * 4.0f).ToAngleAxis(angle, readAxis);
        EXPECT_NEAR(angle, degrees, 1e-3f);
        EXPECT_NEAR_V(readAxis, axis, 1e-5f);
    }
    // A zero turn has no axis of its own. Right is the fixed answer, and the start value of -1
    // shows that the angle is really written.
    float angle = -1.0f;
    Vector3 readAxis;
    Quaternion::Identity().ToAngleAxis(angle, readAxis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR_V(readAxis, Vector3::Right(), 0.0f);
    // A zero axis cannot be normalised and gives no turn at all, whatever the angle.
    EXPECT_SAME_ROTATION(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity(), 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity(), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0.0f, 90.0f, 0.0f),
                         1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0.0f, 180.0f, 0.0f),
                         1e-3f);

    // Forward and up are deliberately not perpendicular: their dot product is 0.3 - 2 = -1.7. The
    // requested up can only be a hint, and the real one has to be tilted until it is square to
    // forward.
    const Vector3 forward = Vector3(1.0f, -2.0f, 0.5f);
    const Vector3 up = Vector3(0.3f, 1.0f, 0.0f);
    // The factor of 7 must not matter, as only the direction of forward counts.
    const Quaternion q = Quaternion::LookRotation(forward * 7.0f, up);
    EXPECT_NEAR_V(q * Vector3::Forward(), forward.Normalized(), 1e-5f);
    const Vector3 turnedUp = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(turnedUp, forward), 0.0f, 1e-5f);
    // Up lies in the plane of forward and the requested up, on the requested side.
    EXPECT_NEAR(Vector3::Dot(turnedUp, Vector3::Cross(forward, up)), 0.0f, 1e-5f);
    // The two zero dot products above also hold for an upside-down result, so the sign has to be
    // checked separately.
    EXPECT_GT(Vector3::Dot(turnedUp, up), 0.0f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
}

TEST(Quaternion, LookRotationHandlesZeroAndParallelInputs) {
    // A zero forward gives no direction to look in, so the result is the identity and not NaN.
    EXPECT_SAME_ROTATION(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity(), 0.0f);
    // When forward is parallel to up, their cross product is zero and gives no sideways axis. The
    // result must still be a unit quaternion that points forward the right way.
    for (const Vector3 forward : {Vector3::Up(), Vector3::Down(), Vector3(0.0f, 5.0f, 0.0f)}) {
        const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up());
        EXPECT_NEAR_V(q * Vector3::Forward(), forward.Normalized(), 1e-6f);
        // With no usable up, the shortest turn from Forward.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
    }
    EXPECT_NEAR_V(Quaternion::LookRotation(Vector3::Left(), Vector3::Zero()) * Vector3::Forward(),
                  Vector3::Left(), 1e-6f);
}

// The vectors may have any length but zero, since the test normalises them. The angle is the
// shortest one between them, from 0 to 180.
struct FromToCase {
    Vector3 from;
    Vector3 to;
    float angle;
};

class QuaternionFromTo : public ::testing::TestWithParam<FromToCase> {};

TEST_P(QuaternionFromTo, TurnsFromOntoToByTheAngleBetweenThem) {
    const FromToCase c = GetParam();
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // A rotation keeps lengths, so only the directions can be compared.
    EXPECT_NEAR_V(q * c.from.Normalized(), c.to.Normalized(), 1e-5f);
    // Many rotations take one vector onto the other. The angle check leaves only the one with no
    // extra twist.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), c.angle, 1e-2f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
}

// Exact opposites have a zero cross product and need some perpendicular axis chosen for them.
// Several directions are tried because a fixed helper axis would fail for vectors parallel to it.
// The last pair is 1e-4 radians, about 0.006 degrees, short of opposite, where the cross product
// is tiny but not zero.
INSTANTIATE_TEST_SUITE_P(Values, QuaternionFromTo,
                         ::testing::Values(FromToCase{Vector3::Forward(), Vector3::Right(), 90.0f},
                                           FromToCase{{1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}, 0.0f},
                                           FromToCase{{0.0f, 0.0f, 2.0f}, {0.0f, 3.0f, 3.0f}, 45.0f},
                                           FromToCase{Vector3::Forward(), Vector3::Back(), 180.0f},
                                           FromToCase{Vector3::Up(), Vector3::Down() * 4.0f, 180.0f},
                                           FromToCase{Vector3::Right(), Vector3::Left(), 180.0f},
                                           FromToCase{{1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, 180.0f},
                                           FromToCase{{1.0f, 0.0f, 0.0f}, {-1.0f, 1e-4f, 0.0f}, 179.994f}));

TEST(Quaternion, FromToRotationOfAZeroVectorIsIdentity) {
    EXPECT_SAME_ROTATION(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity(),
                         0.0f);
    // Starts from another rotation to show that the setter replaces it. Combining the two would
    // not take Up exactly to Right.
    Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    q.SetFromToRotation(Vector3::Up(), Vector3::Right());
    EXPECT_NEAR_V(q * Vector3::Up(), Vector3::Right(), 1e-6f);
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // Pitch goes first and sends Forward to Down, which yaw leaves in place. In the other order
    // yaw sends Forward to Right, which pitch leaves in place.
    EXPECT_NEAR_V((yaw * pitch) * Vector3::Forward(), Vector3::Down(), 1e-6f);
    EXPECT_NEAR_V((pitch * yaw) * Vector3::Forward(), Vector3::Right(), 1e-6f);
    const Vector3 v{1.0f, -2.0f, 3.0f};
    EXPECT_NEAR_V((yaw * pitch) * v, yaw * (pitch * v), 1e-5f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(25.0f, -60.0f, 140.0f);
    const Vector3 v{1.0f, -2.0f, 3.0f};
    EXPECT_NEAR_V(Quaternion::Inverse(q) * (q * v), v, 1e-5f);
    EXPECT_SAME_ROTATION(q * Quaternion::Inverse(q), Quaternion::Identity(), 1e-3f);
    // A non-unit quaternion is inverted as a quaternion, not just conjugated.
    const Quaternion doubled{q.x * 2.0f, q.y * 2.0f, q.z * 2.0f, q.w * 2.0f};
    // The doubled quaternion has a squared length of 4. Multiplying it by its conjugate would give
    // w = 4, and only dividing by that squared length brings it to 1.
    const Quaternion product = doubled * Quaternion::Inverse(doubled);
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(Quaternion, SlerpAndLerpHitTheEndsTheMiddleAndTheShortWay) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.0f), a, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 1.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f), 1e-3f);
    // Slerp clamps the fraction, so 3 stops at the end. The unclamped form below carries on past
    // it, and 2 gives twice 90 degrees.
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, b, 3.0f), b, 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f),
                         1e-3f);
    // A normalised linear blend meets Slerp at the middle by symmetry. Elsewhere it would drift:
    // at 0.25 it gives about 21.6 degrees instead of 22.5, so only the middle and the clamped end
    // are compared.
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, b, 2.0f), b, 1e-3f);

    // 270 degrees one way is 90 the other: the middle is at -45, and flipping the sign of the end
    // quaternion changes nothing.
    const Quaternion far = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    // The same rotation with the opposite sign. One of the two has a negative dot product with a,
    // so the pair covers both the flipping and the non-flipping path to the short way.
    const Quaternion negatedFar{-far.x, -far.y, -far.z, -far.w};
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, far, 0.5f), Quaternion::Euler(0.0f, -45.0f, 0.0f), 1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Slerp(a, negatedFar, 0.5f), Quaternion::Euler(0.0f, -45.0f, 0.0f),
                         1e-3f);
    EXPECT_SAME_ROTATION(Quaternion::Lerp(a, far, 0.5f), Quaternion::Euler(0.0f, -45.0f, 0.0f), 1e-3f);

    const Quaternion tilted = Quaternion::Euler(30.0f, 10.0f, -20.0f);
    // The ends are only 0.01 degrees apart, where the usual slerp formula divides by a sine close
    // to zero. The result must still have unit length and lie halfway, at 0.005 degrees.
    const Quaternion near = tilted * Quaternion::Euler(0.01f, 0.0f, 0.0f);
    const Quaternion between = Quaternion::Slerp(tilted, near, 0.5f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(between, between)), 1.0f, 1e-6f);
    EXPECT_SAME_ROTATION(between, tilted * Quaternion::Euler(0.005f, 0.0f, 0.0f), 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f),
                         1e-3f);
    // The step is larger than the 90 degrees left, so it stops at the target and does not
    // overshoot.
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(from, to, 200.0f), to, 1e-3f);
    // With no angle left to cover, dividing the step by the angle would divide by zero. The target
    // must come back unchanged.
    EXPECT_SAME_ROTATION(Quaternion::RotateTowards(to, to, 5.0f), to, 0.0f);
}

TEST(Quaternion, AngleIgnoresSignAndTreatsNearlyEqualAsZero) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f,
                1e-3f);
    // The angle is the shorter way round, so it does not exceed 180: a turn of 270 counts as 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::Euler(0.0f, 0.0f, 40.0f)), 40.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    // Half of 0.01 degrees has a cosine about 4e-9 below 1, too close for a float to tell from 1.
    // Such pairs are reported as exactly zero apart.
    EXPECT_EQ(Quaternion::Angle(q, q * Quaternion::Euler(0.01f, 0.0f, 0.0f)), 0.0f);
}

TEST(Quaternion, EqualityIsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // A difference of 0.1 degrees still counts as equal, while 1 degree does not. Equality of this
    // kind does not chain: many small steps can each compare equal and still add up to a different
    // rotation.
    EXPECT_TRUE(q == q * Quaternion::Euler(0.1f, 0.0f, 0.0f));
    EXPECT_TRUE(q != q * Quaternion::Euler(1.0f, 0.0f, 0.0f));
    // The negated quaternion turns vectors in the same way but compares unequal. Angle is the
    // comparison that ignores the sign.
    EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(Quaternion, NormalizesAndDefaultsToIdentity) {
    EXPECT_SAME_ROTATION(Quaternion(), Quaternion::Identity(), 0.0f);
    // The length is 5, from 3 and 4, which gives 0.6 and 0.8.
    const Quaternion n = Quaternion(0.0f, 3.0f, 0.0f, 4.0f).Normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    // A zero quaternion has no direction to keep, so normalising it falls back to w = 1 instead of
    // dividing by zero.
    const Quaternion zero = Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(zero.w, 1.0f);
    Quaternion q;
    // The components have indices 0 to 3, and the first index past them throws.
    EXPECT_THROW(q[4], std::out_of_range);
    q.SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_NEAR_V(q * Vector3::Forward(), Vector3::Right(), 1e-6f);
}

} // namespace
} // namespace engine

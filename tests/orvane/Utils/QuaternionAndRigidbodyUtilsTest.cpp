/*
 * Tests two pieces of motion math by running them over time instead of comparing them with stored
 * results. The rotation test feeds each damped result and the velocity back into the next call,
 * one engine frame at a time. The launch test takes the computed start velocity and integrates the
 * flight itself, so an error in the closed formula shows up as a miss. Both depend on engine
 * globals, the time scale and the gravity.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "orvane/Utils/QuaternionUtils.h"
#include "orvane/Utils/RigidbodyUtils.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace {

class QuaternionAndRigidbodyUtilsTest : public testing_support::EngineTest {};

TEST_F(QuaternionAndRigidbodyUtilsTest, SmoothDampSettlesOnTheTargetTheShortWay) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    // The same rotation with all signs flipped: the damping must not swing the long way.
    const Quaternion flipped(-target.x, -target.y, -target.z, -target.w);
    Quaternion current = Quaternion::Identity();
    // The damping keeps its state here between calls, so the same variable has to be passed in
    // every frame.
    Quaternion velocity(0, 0, 0, 0);
    float largestStep = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const Quaternion next = orvane::QuaternionUtils::SmoothDamp(current, flipped, velocity, 0.2f);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(next, next)), 1.0f, 1e-5f);
        // A swing the long way would cover 270 degrees instead of 90; the largest single step also
        // exposes a sudden jump that the final angle would hide.
        largestStep = std::max(largestStep, Quaternion::Angle(current, next));
        current = next;
    }
    EXPECT_LT(Quaternion::Angle(current, target), 0.1f);
    EXPECT_LT(largestStep, 20.0f);

    // At time scale 0 no time passes in the frame, so the input must come back exactly, hence
    // EXPECT_EQ instead of a tolerance.
    engine::Time::SetTimeScale(0);
    Step();
    const Quaternion start = Quaternion::Euler(0, 10, 0);
    const Quaternion held = orvane::QuaternionUtils::SmoothDamp(start, target, velocity, 0.2f);
    EXPECT_EQ(held.x, start.x);
    EXPECT_EQ(held.y, start.y);
    EXPECT_EQ(held.w, start.w);
}

TEST_F(QuaternionAndRigidbodyUtilsTest, LaunchVelocityReachesTheTargetOnTime) {
    const Vector3 origin(0, 1, 0), target(6, 3, -4);
    const float hitTime = 1.5f;
    // A body flown with small explicit steps under the same gravity and drag lands on the target.
    auto fly = [&](float drag, float gravityMultiplier) {
        const Vector3 start = orvane::RigidbodyUtils::GetVelocityToHitTargetAtTime(origin, target, hitTime,
                                                                                   drag, gravityMultiplier);
        const double g = engine::Physics::Gravity().y * gravityMultiplier;
        // Uses the same 0.01 threshold as the tested function, so that both sides switch to
        // drag-free flight together.
        const double k = std::fabs(drag) > 0.01f ? drag : 0.0;
        double p[3] = {origin.x, origin.y, origin.z};
        double v[3] = {start.x, start.y, start.z};
        const int steps = 20000;
        const double dt = hitTime / steps;
        for (int i = 0; i < steps; ++i)
            for (int axis = 0; axis < 3; ++axis) {
                const double a = (axis == 1 ? g : 0.0) - k * v[axis];
                // The position is advanced first because it needs the velocity from the start of
                // the step. With 1.5 s over 20000 steps, dt is 0.000075 s, which keeps the
                // integration error well below the 0.02 tolerance.
                p[axis] += v[axis] * dt + 0.5 * a * dt * dt;
                v[axis] += a * dt;
            }
        return Vector3(float(p[0]), float(p[1]), float(p[2]));
    };
    for (auto [drag, multiplier] : {std::pair{0.0f, 1.0f}, std::pair{0.5f, 1.0f}, std::pair{1.2f, 2.0f}}) {
        const Vector3 landed = fly(drag, multiplier);
        EXPECT_NEAR(landed.x, target.x, 0.02f) << drag;
        EXPECT_NEAR(landed.y, target.y, 0.02f) << drag;
        EXPECT_NEAR(landed.z, target.z, 0.02f) << drag;
    }
    // A drag within 0.01 of none takes the drag-free formula.
    EXPECT_EQ(orvane::RigidbodyUtils::GetVelocityToHitTargetAtTime(origin, target, hitTime, 0.005f),
              orvane::RigidbodyUtils::GetVelocityToHitTargetAtTime(origin, target, hitTime, 0.0f));
    // Returning to the start after 2 s needs 0 = v * 2 - 0.5 * 20 * 2 * 2, which gives v = 20.
    engine::Physics::SetGravity({0, -20, 0});
    EXPECT_FLOAT_EQ(
        orvane::RigidbodyUtils::GetVelocityToHitTargetAtTime(Vector3::Zero(), Vector3::Zero(), 2).y, 20);
}

} // namespace

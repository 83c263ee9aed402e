/*
 * Tests waiting helpers for routines by counting frames. A small routine yields on the helper
 * under test and records when, or in which phase, it resumes; the test steps the engine and
 * compares the record. The routines write into locals of the test through references, so those
 * locals must live as long as the routine may run.
 */
#include "orvane/Utils/TimingUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "orvane/Extenders/RoutineHandleExtender.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace timing_utils_test {

using namespace engine;
using orvane::RoutineHandleExtender;
using orvane::TimingUtils;

class TimingUtilsTest : public testing_support::EngineTest {};

Routine Once(int& runs) {
    ++runs;
    co_return;
}

TEST_F(TimingUtilsTest, WaitUntilDoneOfARoutineThatIsNotRunningIsTheNextFrameValue) {
    int runs = 0;
    // Once never yields, so the routine has already finished when Run returns and the handle has
    // nothing left to wait for.
    RoutineHandle finished = Routines::Run(Once(runs));
    EXPECT_EQ(RoutineHandleExtender::WaitUntilDone(finished), Routines::NextFrame());
    EXPECT_EQ(RoutineHandleExtender::WaitUntilDone(RoutineHandle()), Routines::NextFrame());
}

// The condition is taken by value because the coroutine's frame outlives the call; a reference to
// the lambda passed in would dangle after the first suspension.
Routine WaitForCondition(std::function<bool()> condition, SceneObject* object, float duration, int& endedAt) {
    co_yield TimingUtils::WaitUntilTrue(std::move(condition), object, duration);
    endedAt = Time::FrameCount();
}

TEST_F(TimingUtilsTest, WaitUntilTrueEndsAtTheFirstTrueByDefault) {
    auto* object = SceneObject::Create("Owner");
    int calls = 0, endedAt = -1;
    Routines::Run(WaitForCondition([&] { return ++calls >= 3; }, object, -1, endedAt));
    Step(3, 0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(endedAt, 3); // the condition is met in frame 2; its waiter, earlier in the pass, sees it in 3
}

TEST_F(TimingUtilsTest, AConditionThatTurnsFalseRestartsTheWholeHold) {
    auto* object = SceneObject::Create("Owner");
    int endedAt = -1;
    // True from the start, false for one frame at 0.5 s (frame 4), then true again.
    auto condition = [&] { return Time::FrameCount() != 4; };
    Routines::Run(WaitForCondition(condition, object, 0.5f, endedAt));
    // 0.125 is exact in binary, so the times add up without rounding: four frames make exactly the
    // 0.5 s hold, and the frame counts below are reliable.
    Step(9, 0.125f);
    EXPECT_EQ(endedAt, -1); // 0.375 s held before the break; the new hold from frame 5 ends in frame 9
    Step(1, 0.125f);
    EXPECT_EQ(endedAt, 10);
}

TEST_F(TimingUtilsTest, TheConditionRoutineEndsWithItsObject) {
    auto* object = SceneObject::Create("Owner");
    int endedAt = -1;
    // The condition never holds, so only the object's deactivation after frame 2 can end the wait,
    // which the waiter notices in frame 3.
    Routines::Run(WaitForCondition([] { return false; }, object, -1, endedAt));
    Step(2);
    object->SetActive(false);
    Step(1);
    EXPECT_EQ(endedAt, 3);
}

Routine PhaseReporter(std::vector<RoutinePhase>& seen) {
    seen.push_back(Routines::CurrentPhase());
    co_yield Routines::NextFrame();
    seen.push_back(Routines::CurrentPhase());
}

Routine StartsInItsPhase(std::vector<RoutinePhase>& seen, SceneObject* object) {
    co_yield TimingUtils::WaitUntilDone(PhaseReporter(seen), object);
    seen.push_back(Routines::CurrentPhase());
}

TEST_F(TimingUtilsTest, WaitUntilDoneRunsTheRoutineInTheCallersPhase) {
    auto* object = SceneObject::Create("Owner");
    std::vector<RoutinePhase> seen;
    Routines::Run(StartsInItsPhase(seen, object), RoutinePhase::LateUpdate);
    Step(2);
    // Two entries come from PhaseReporter, before and after its yield, and one from the caller
    // once it resumes.
    EXPECT_EQ(seen, std::vector<RoutinePhase>(3, RoutinePhase::LateUpdate));
}

} // namespace timing_utils_test

/*
 * Runs component waits inside routines on a Waiter behaviour and checks the frame in which each
 * wait lets its routine go on. YieldWait parks a routine on a shared wait and stores the frame
 * count once it resumes, so a value still at -1 means the routine is waiting. Step advances the
 * frames, and HasTimedOut on the same wait object then tells a spent time-out from a condition
 * that was met.
 */
#include "orvane/Extenders/ComponentWaitExtender.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace component_wait_extender_test {

using namespace engine;
using orvane::ComponentWaitExtender;

class Waiter : public Behaviour {
    ENGINE_OBJECT(Waiter, Behaviour)
};
ENGINE_REGISTER_TYPE(Waiter)

class ComponentWaitExtenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
    }
    Waiter* waiter = nullptr;
};

Routine YieldWait(std::shared_ptr<ComponentWaitExtender::Wait> wait, int& doneAt) {
    co_yield wait;
    doneAt = Time::FrameCount();
}

TEST_F(ComponentWaitExtenderTest, ATimeOutOfZeroEndsAtTheFirstPollWithoutAskingTheCondition) {
    int asked = 0, doneAt = -1;
    // The condition would turn true only at its 101st call, so asked shows whether it was called
    // at all.
    auto wait = ComponentWaitExtender::WaitUntil(
        waiter, [&] { return ++asked > 100; }, 0);
    waiter->StartRoutine(YieldWait(wait, doneAt));
    Step();
    EXPECT_EQ(doneAt, 1);
    EXPECT_TRUE(wait->HasTimedOut());
    EXPECT_EQ(asked, 0);
}

TEST_F(ComponentWaitExtenderTest, ConditionsEndTheirWaitBeforeTheTimeOut) {
    bool flag = false;
    int untilAt = -1, whileAt = -1;
    auto until = ComponentWaitExtender::WaitUntil(
        waiter, [&] { return flag; }, Mathf::Infinity);
    auto during = ComponentWaitExtender::WaitWhile(
        waiter, [&] { return !flag; }, 10);
    waiter->StartRoutine(YieldWait(until, untilAt));
    waiter->StartRoutine(YieldWait(during, whileAt));
    // Thirty frames of 0.1 s come to 3 s, well inside the 10 s limit of the second wait, so
    // neither wait may end while flag is false.
    Step(30, 0.1f);
    EXPECT_EQ(untilAt, -1);
    flag = true;
    Step();
    EXPECT_EQ(untilAt, 31);
    EXPECT_EQ(whileAt, 31);
    EXPECT_FALSE(until->HasTimedOut());
    EXPECT_FALSE(during->HasTimedOut());
}

TEST_F(ComponentWaitExtenderTest, TimeOutsCountGameTime) {
    int doneAt = -1;
    auto wait = ComponentWaitExtender::WaitWhile(
        waiter, [] { return true; }, 0.5f);
    waiter->StartRoutine(YieldWait(wait, doneAt));
    // With the time scale at 0 the next ten frames add no game time, so the 0.5 s limit is
    // untouched. Five further frames of 0.1 s use it up, which gives frame 10 + 5 = 15.
    Time::SetTimeScale(0);
    Step(10, 0.1f);
    EXPECT_EQ(doneAt, -1);
    Time::SetTimeScale(1);
    Step(5, 0.1f);
    EXPECT_EQ(doneAt, 15);
    EXPECT_TRUE(wait->HasTimedOut());
}

Routine Frames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_yield Routines::NextFrame();
}

TEST_F(ComponentWaitExtenderTest, WaitEndEndsWithTheRoutineOrOnlyAtTheTimeOutOnceItsWatcherStops) {
    int doneAt = -1;
    RoutineHandle work = waiter->StartRoutine(Frames(3));
    auto wait = ComponentWaitExtender::WaitEnd(waiter, work, 10);
    waiter->StartRoutine(YieldWait(wait, doneAt));
    Step(5, 0.1f);
    EXPECT_EQ(doneAt, 3); // the work ends in frame 3; its watcher and the wait come after it in that pass
    EXPECT_FALSE(wait->HasTimedOut());

    auto* other = SceneObject::Create("Other")->AddComponent<Waiter>();
    doneAt = -1;
    RoutineHandle longWork = waiter->StartRoutine(Frames(100));
    // The watcher runs on other while the waiting routine runs on waiter, so stopping the routines
    // of other removes the watcher alone.
    auto stranded = ComponentWaitExtender::WaitEnd(other, longWork, 1);
    waiter->StartRoutine(YieldWait(stranded, doneAt));
    other->StopAllRoutines(); // the watcher goes: nothing tells the wait about the end
    longWork.Kill();
    // Nine frames make 0.9 s, just under the 1 s limit; the two after them reach 1.1 s, which
    // leaves room for rounding in the summed steps.
    Step(9, 0.1f);
    EXPECT_EQ(doneAt, -1);
    Step(2, 0.1f);
    EXPECT_TRUE(stranded->HasTimedOut());
}

} // namespace component_wait_extender_test

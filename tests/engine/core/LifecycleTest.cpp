/*
 * Fixes the order and number of hook calls a component gets from creation to destruction. Probes
 * write "label.Hook" into the shared Calls() list, and the tests compare that list after each
 * change or stepped frame. Many clear it first, so that only the calls of the step under test
 * remain. Some put a function in onHook to destroy objects or throw from inside a hook, where the
 * frame loop is most easily upset.
 */
#include "TestComponents.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using core_test::Calls;
using core_test::Probe;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }
    // "R.Awake" becomes "A.Awake": substr(1) drops the R and keeps the dot. On an inactive object
    // no hook has run yet, so only the label for later calls is set.
    Probe* Add(SceneObject* object, const std::string& label) {
        auto* r = object->AddComponent<Probe>();
        // Awake and OnEnable have run inside AddComponent under the default label; relabel the
        // record so tests read the names they chose.
        for (auto& call : Calls())
            if (call.rfind("R.", 0) == 0) call = label + call.substr(1);
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    auto* object = SceneObject::Create("A");
    Add(object, "A");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Calls().clear();
    Step(1, 0.02f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}))
        << "no fixed step before Start, then Start before the first Update";
    Calls().clear();
    Step(1, 0.02f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationOrderWithinAPhase) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    // Object A is older, but B's component is added first; the order expected below follows the
    // components.
    Add(b, "B");
    Add(a, "A");
    // Gets Start out of the way, so that the next frame holds only the repeating hooks.
    Step();
    Calls().clear();
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.FixedUpdate", "A.FixedUpdate", "B.Update", "A.Update",
                                                 "B.LateUpdate", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedOnActivationButNotEnabled) {
    auto* object = SceneObject::Create("A");
    object->SetActive(false);
    auto* r = Add(object, "A");
    r->SetEnabled(false);
    EXPECT_TRUE(Calls().empty()) << "nothing runs while the object is inactive";
    object->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake"}));
    Step(3);
    // A disabled component is awake but gets no updates, and its Start waits as well: it shows up
    // only after SetEnabled(true) below.
    EXPECT_EQ(r->updates, 0);
    Calls().clear();
    r->SetEnabled(true);
    Step();
    // There is no FixedUpdate in this frame, as fixed steps come before Start.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheWholeSubtreeAndReactivationDoesNotWakeAgain) {
    auto* parent = SceneObject::Create("P");
    auto* child = SceneObject::Create("C", parent->transform());
    Add(parent, "P");
    Add(child, "C");
    Calls().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Only the parent's own flag changed; the child is inactive through its parent and comes back
    // with it.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
    Calls().clear();
    parent->SetActive(true);
    // The parent precedes the child both ways, and Awake is not repeated.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceEvenAcrossDisableAndEnable) {
    auto* r = Add(SceneObject::Create("A"), "A");
    // This frame runs Start, so the second Step would show a repeat caused by enabling again.
    Step();
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "A.Start"), 1);
}

TEST_F(LifecycleTest, DeferredDestructionHappensAtTheEndOfTheFrame) {
    auto* object = SceneObject::Create("A");
    auto* r = Add(object, "A");
    Ref<SceneObject> handle(object);
    Step();
    Calls().clear();
    // The request comes in the middle of the frame, in Update, so the LateUpdate that follows
    // shows whether destruction really waited.
    r->onHook = [](Probe& self, const std::string& hook) {
        if (hook == "Update") Object::Destroy(self.sceneObject());
    };
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
                                                 "A.OnDestroy"}))
        << "still updated in the frame it was destroyed, gone at its end";
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DestroyingOwnObjectInsideAHookIsSafe) {
    auto* object = SceneObject::Create("A");
    auto* child = SceneObject::Create("Child", object->transform());
    auto* r = Add(object, "A");
    Add(child, "Child");
    Step();
    Calls().clear();
    r->onHook = [](Probe& self, const std::string& hook) {
        if (hook == "Update") {
            // Runs while A's own Update is still on the stack. Reading self afterwards relies on
            // the memory being kept until the end of the frame.
            Object::DestroyImmediate(self.sceneObject());
            Object::DestroyImmediate(self.sceneObject()); // again: no effect
            EXPECT_TRUE(self.IsDestroyed());
        }
    };
    Step();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"A.FixedUpdate", "Child.FixedUpdate", "A.Update", "A.OnDisable",
                                        "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"}))
        << "the child was due to update after A, but A's destruction took it first";
    // One more frame, now that the memory has been freed: the frame loop must no longer hold the
    // destroyed components.
    Step();
}

TEST_F(LifecycleTest, DestroyTwiceAndAfterDestructionIsANoOp) {
    auto* object = SceneObject::Create("A");
    Add(object, "A");
    Object::Destroy(object);
    // Both requests fall in the same frame, before the first has taken effect, and must still give
    // a single OnDestroy.
    Object::Destroy(object);
    Step();
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "A.OnDestroy"), 1);
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWereAwake) {
    auto* object = SceneObject::Create("A");
    object->SetActive(false);
    Add(object, "A");
    Object::DestroyImmediate(object);
    // The component never woke, so it gets neither OnDisable nor OnDestroy.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LifecycleTest, ComponentDestroyLeavesItsObject) {
    auto* object = SceneObject::Create("A");
    auto* r = Add(object, "A");
    Object::DestroyImmediate(r);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(IsAlive(object));
    // An object cannot be without its transform, so the request is refused with a logged error and
    // both stay alive.
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(Logged(LogType::Error, "transform cannot be destroyed"));
    EXPECT_TRUE(IsAlive(object->transform()));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* a = Add(SceneObject::Create("A"), "A");
    Add(SceneObject::Create("B"), "B");
    // A is visited before B, so a throw that ended the phase would cost B its Update, and one that
    // ended the frame would cost A its LateUpdate.
    a->onHook = [](Probe&, const std::string& hook) {
        if (hook == "Update") throw InvalidOperationException("boom");
    };
    Step();
    EXPECT_TRUE(Logged(LogType::Exception, "InvalidOperationException: boom"));
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "B.Update"), Calls().end());
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "A.LateUpdate"), Calls().end());
}

TEST_F(LifecycleTest, OnlyOverridingTypesAreVisitedPerFrame) {
    // A mask of 0 means no per-frame hook is overridden. Awake is not part of it, as the Quiet
    // component still wakes once.
    EXPECT_EQ(core_test::Quiet::StaticType().HookMask(), 0u);
    EXPECT_NE(Probe::StaticType().HookMask() & HookUpdate, 0u);
    auto* quiet = SceneObject::Create("Q")->AddComponent<core_test::Quiet>();
    EXPECT_EQ(quiet->awakes, 1);
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulatorAndTimeScale) {
    auto* r = Add(SceneObject::Create("A"), "A");
    Step(1, 0.02f); // starts; its one fixed step came before the start
    ASSERT_EQ(r->fixedUpdates, 0);
    // The expected count is 2, not 3, because the step before Start used up its 0.02 s without
    // counting.
    Step(1, 0.05f); // 0.05 / 0.02 = 2 steps, 0.01 left
    EXPECT_EQ(r->fixedUpdates, 2);
    Step(1, 0.01f); // 0.02 accumulated: one more
    EXPECT_EQ(r->fixedUpdates, 3);
    Time::SetTimeScale(0);
    // Ten frames of 0.1 s make one second, which at 0.02 s a step would hold 50 fixed steps if the
    // clock ran.
    Step(10, 0.1f);
    EXPECT_EQ(r->fixedUpdates, 3) << "a stopped clock runs no fixed step";
}

TEST_F(LifecycleTest, ApplicationMessagesReachActiveObjectsOnly) {
    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    // The two cases differ in what is switched off: for A only the component, which still gets the
    // messages, for B the whole object, which gets none.
    Add(a, "A")->SetEnabled(false);
    Add(b, "B");
    b->SetActive(false);
    Calls().clear();
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->Quit();
    // The second call must add nothing: the record holds a single "A.Quit".
    engine->Quit();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Pause", "A.Resume", "A.Quit"}));
}

TEST_F(LifecycleTest, TeardownDestroysEverythingWithItsHooks) {
    Add(SceneObject::Create("A"), "A");
    Calls().clear();
    // Destroying the engine has to run the hooks of whatever still lives. Calls() does not belong
    // to the engine, so it can be read afterwards.
    engine.reset();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
    Restart();
}

} // namespace

/*
 * Follows a walker from ground to ground and checks what the detector's handlers do on the way.
 * Two tagged ground types record enters and exits, which shows the order of handlers and
 * callbacks. The platform tests then look at registering with a platform, being carried by it and
 * getting gravity back; the last test looks at the push of a conveyor belt. Events go into one
 * shared journal, so a test can compare a whole sequence at once, clearing the journal between
 * stages.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "orvane/Navigation/DummyNavigator.h"
#include "orvane/Navigation/Ground/ConveyorBeltGround.h"
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"
#include "orvane/Navigation/Ground/PlatformGround.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane::GroundBehaviourDetector;
using orvane::IGroundBehaviour;
using orvane::IGroundBehaviourHandler;
using orvane::Navigator;
using orvane::PlatformGround;

namespace ground_behaviours_test {

// Written by handlers, callbacks and platform events alike, which makes their order relative to
// each other visible. Being global it outlives a test, so SetUp empties it.
std::vector<std::string> journal;

// Two behaviour types that write what their handlers and callbacks see into the journal.
template <char Tag>
class TaggedGround : public Behaviour, public IGroundBehaviour {
public:
    // The using declarations keep the base class's other overloads visible; declaring an override
    // hides every inherited function of the same name.
    class Handler final : public IGroundBehaviourHandler<TaggedGround> {
    public:
        using IGroundBehaviourHandler<TaggedGround>::OnEnter;
        using IGroundBehaviourHandler<TaggedGround>::OnExit;
        using IGroundBehaviourHandler<TaggedGround>::OnUpdate;
        void OnEnter(TaggedGround* g) override {
            journal.push_back(std::string("enter ") + Tag + " " + g->Name());
        }
        void OnExit(TaggedGround* g) override {
            journal.push_back(std::string("exit ") + Tag + " " + g->Name());
        }
        // Counted and not journaled, since an entry per frame would drown the enters and exits.
        void OnUpdate(TaggedGround*) override { ++updates; }
        int updates = 0;
    };
    std::unique_ptr<IGroundBehaviourHandler<>> CreateHandler(SceneObject*) override {
        ++handlersMade;
        return std::make_unique<Handler>();
    }
    // Each Tag makes its own class and so its own counter: handlers made for GroundA do not count
    // for GroundB.
    static inline int handlersMade = 0;
};
class GroundA : public TaggedGround<'A'> {
    ENGINE_OBJECT(GroundA, Behaviour)
};
class GroundB : public TaggedGround<'B'> {
    ENGINE_OBJECT(GroundB, Behaviour)
};
ENGINE_REGISTER_TYPE(GroundA)
ENGINE_REGISTER_TYPE(GroundB)

class GroundBehavioursTest : public testing_support::EngineTest {
protected:
    static constexpr int kGroundLayer = 23;
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        LayerMask::SetLayerName(kGroundLayer, "Terrain.Ground");
        walker = SceneObject::Create("Walker");
        navigator = walker->AddComponent<orvane::DummyNavigator>();
        detector = walker->AddComponent<GroundBehaviourDetector>();
        walker->transform()->SetPosition(Vector3(0.f, 0.5f, 0.f));
    }
    void TearDown() override {
        // The static event outlives the test, and a subscriber may hold a reference to a local of
        // the test body. Left in place, it would be called with that local gone.
        PlatformGround::StaticNavigatorRegisteredChanged().Clear();
        EngineTest::TearDown();
    }
    // A 4 x 1 x 4 ground slab centred at x, its top at y = 0.5.
    SceneObject* MakeGround(const char* name, float x) {
        SceneObject* ground = SceneObject::Create(name);
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(4.f, 1.f, 4.f));
        ground->transform()->SetPosition(Vector3(x, 0.f, 0.f));
        return ground;
    }
    PlatformGround* MakePlatform(const char* name, float x) {
        auto* platform = MakeGround(name, x)->AddComponent<PlatformGround>();
        platform->NavigatorRegisteredChanged.Subscribe([](PlatformGround* p, Navigator*, bool registered) {
            journal.push_back(std::string(registered ? "registered " : "unregistered ") + p->Name());
        });
        return platform;
    }
    // Keeps the walker at the height of the slabs' tops, so x alone decides what it stands on.
    void WalkTo(float x) { walker->transform()->SetPosition(Vector3(x, 0.5f, 0.f)); }

    SceneObject* walker = nullptr;
    orvane::DummyNavigator* navigator = nullptr;
    GroundBehaviourDetector* detector = nullptr;
};

TEST_F(GroundBehavioursTest, BehavioursAreEnteredInComponentOrderAndExitCallbacksOnlyRunOnAGroundChange) {
    SceneObject* first = MakeGround("First", 0.f);
    first->AddComponent<GroundA>();
    first->AddComponent<GroundB>();
    MakeGround("Second", 10.f)->AddComponent<GroundA>();
    // Callbacks are registered for GroundA alone, so GroundB's entries show a handler running
    // without one.
    detector->RegisterOnEnterCallback<GroundA>(
        [](GroundA* g) { journal.push_back("on enter " + g->Name()); });
    detector->RegisterOnExitCallback<GroundA>([](GroundA* g) { journal.push_back("on exit " + g->Name()); });
    // The counter is static and may hold handlers made by earlier tests.
    GroundA::handlersMade = 0;

    Step();
    Step();
    // Two frames give one set of entries: staying on the same ground does not enter it again. The
    // callback follows its own type's handler directly, before the next component is entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A First", "on enter First", "enter B First"}));
    journal.clear();
    WalkTo(10.f);
    Step();
    // Everything on the old ground is exited before anything on the new one is entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit A First", "on exit First", "exit B First",
                                                 "enter A Second", "on enter Second"}));
    EXPECT_EQ(GroundA::handlersMade, 1) << "one handler per type and detector";
    journal.clear();
    WalkTo(20.f); // into the air
    Step();
    // No new ground takes over here, so the handler exits but the exit callback stays silent.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit A Second"}));
    EXPECT_FALSE(detector->CurrentGroundHit().has_value());

    journal.clear();
    detector->UnregisterOnEnterCallback<GroundA>();
    WalkTo(0.f);
    Step();
    detector->SetEnabled(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter A First", "enter B First", "exit A First", "exit B First"}))
        << "disabling exits without callbacks";
}

TEST_F(GroundBehavioursTest, SteppingFromPlatformToPlatformMovesTheRegistrationAtOnce) {
    PlatformGround* first = MakePlatform("First", 0.f);
    // Both slabs are 4 wide, so they meet at x = 2 without a gap, and x = 3 is on the second one.
    PlatformGround* second = MakePlatform("Second", 4.f);
    std::vector<std::string> all;
    PlatformGround::StaticNavigatorRegisteredChanged().Subscribe(
        [&all](PlatformGround* p, Navigator*, bool registered) {
            all.push_back(p->Name() + (registered ? "+" : "-"));
        });
    // A platform stays disabled until a navigator registers, and is disabled again when its last
    // one leaves.
    EXPECT_FALSE(first->Enabled());

    Step();
    EXPECT_TRUE(first->Enabled());
    EXPECT_FALSE(navigator->UseGravity());
    // While carried, the walker probes the ground in every frame, so it notices a change of
    // platform without delay.
    EXPECT_EQ(detector->UpdateIntervalOverride(), -1.f);
    WalkTo(3.f);
    Step();
    // The first platform lets go in the same frame in which the second takes over. The wait that
    // applies when stepping into the air is skipped, so the walker is never registered with both.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"registered First", "unregistered First", "registered Second"}));
    EXPECT_EQ(all, (std::vector<std::string>{"First+", "First-", "Second+"}));
    EXPECT_FALSE(navigator->UseGravity());
    EXPECT_FALSE(first->Enabled());
    EXPECT_EQ(second->NavigatorsCount(), 1);

    // Only the second platform carries the walker now.
    first->transform()->SetPosition(Vector3(0.f, 0.f, 1.f));
    second->transform()->SetPosition(Vector3(4.f, 0.f, 0.5f));
    // The platforms move by different amounts, 1 and 0.5 along z. Ending at 0.5 shows that the
    // first no longer adds its share.
    Step();
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, walker->transform()->Position(),
                        Vector3(3.f, 0.5f, 0.5f), 1e-5f);
}

TEST_F(GroundBehavioursTest, SteppingOffAndBackOnWithinATenthOfASecondKeepsTheRegistration) {
    PlatformGround* platform = MakePlatform("Platform", 0.f);
    Step();
    journal.clear();
    WalkTo(10.f);
    Step(3); // 0.05 s in the air
    WalkTo(0.f);
    // Longer than the 0.1 seconds after which a walker in the air is let go, so the pending
    // removal must have been cancelled on return and not merely delayed.
    StepSeconds(0.3f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(platform->NavigatorsCount(), 1);

    WalkTo(10.f);
    // Five frames of a sixtieth of a second make 0.083 seconds, still below 0.1; two more make
    // 0.117 and the removal happens.
    Step(5);
    EXPECT_TRUE(journal.empty()) << "still within the wait";
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"unregistered Platform"}));
    // Leaving undoes what registering did: gravity returns, the probe override is cleared and the
    // empty platform is disabled.
    EXPECT_TRUE(navigator->UseGravity());
    EXPECT_FALSE(detector->UpdateIntervalOverride().has_value());
    EXPECT_FALSE(platform->Enabled());
}

TEST_F(GroundBehavioursTest, APlatformCarriesItsNavigatorsOnlyOnceItsDisplacementIsWorthAMove) {
    PlatformGround* platform = MakePlatform("Platform", 0.f);
    Step();
    // With the platform at rest the position must stay exactly as it was, hence the tolerance of
    // zero.
    Step(10);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, walker->transform()->Position(), Vector3(0.f, 0.5f, 0.f),
                        0.f);

    // Creeping by 1e-6 a frame: nothing moves until 1e-5 has built up, then all of it at once.
    Transform* t = platform->transform();
    // Nine steps add up to 9e-6, just under the threshold.
    for (int i = 0; i < 9; ++i) {
        t->SetPosition(t->Position() + Vector3(1e-6f, 0.f, 0.f));
        Step();
    }
    EXPECT_EQ(walker->transform()->Position().x, 0.f);
    t->SetPosition(Vector3(1.1e-5f, 0.f, 0.f));
    Step();
    // The walker receives the whole 1.1e-5, including the nine small steps held back so far.
    // Dropping them would leave it behind a slow platform for good.
    EXPECT_NEAR(walker->transform()->Position().x, 1.1e-5f, 1e-9f);

    // The walker is still registered at this point, so the handler has to cope with a platform
    // that has gone.
    Object::Destroy(platform->sceneObject());
    Step();
    EXPECT_TRUE(navigator->UseGravity()) << "a destroyed platform gives gravity back";
}

TEST_F(GroundBehavioursTest, AConveyorBeltPushesByItsVelocityTurnedIntoWorldSpaceWhileEnabled) {
    SceneObject* beltObject = MakeGround("Belt", 0.f);
    beltObject->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
    auto* belt = beltObject->AddComponent<orvane::ConveyorBeltGround>();
    // The velocity is in the belt's own space. The belt is turned 90 degrees about Y, so its +Z
    // points along world +X and (0, 0, 2) becomes (2, 0, 0).
    belt->SetBeltVelocity(Vector3(0.f, 0.f, 2.f));
    for (int i = 0; i < 3; ++i) {
        // Reset before each frame, so that the check sees the push of that frame and nothing left
        // over from the last.
        navigator->SetVelocity(Vector3::Zero());
        Step();
        EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, navigator->Velocity(), Vector3(2.f, 0.f, 0.f),
                            1e-5f);
    }
    belt->SetEnabled(false);
    navigator->SetVelocity(Vector3::Zero());
    Step();
    // The walker has not left the belt, yet enabling it again does not restart the push.
    belt->SetEnabled(true);
    Step(3);
    EXPECT_EQ(navigator->Velocity(), Vector3::Zero()) << "a disabled belt ends its push for good";

    // A detector without a navigator gets a handler that does nothing.
    SceneObject* crate = SceneObject::Create("Crate");
    crate->transform()->SetPosition(Vector3(0.f, 0.5f, 0.f));
    crate->AddComponent<GroundBehaviourDetector>();
    Step(2);
    EXPECT_FALSE(Logged(LogType::Exception, ""));
}

} // namespace ground_behaviours_test

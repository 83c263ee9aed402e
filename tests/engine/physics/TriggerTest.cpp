/*
 * Checks who hears of a trigger contact, when and in what order, by building small scenes and
 * comparing a text log of the calls. The contact logs all write to one static list, which outlives
 * a test, so the fixture clears it in SetUp. A test places objects, runs fixed steps and then
 * takes the log. Whole lists are compared, so the order of calls is checked too.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace trigger_test {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Writes "Receiver.Enter(Other)" for each call it receives.
class ContactLog : public Behaviour, public ITriggerHandler {
    ENGINE_OBJECT(ContactLog, Behaviour)
public:
    std::function<void(Collider*)> onEnter;

    // The call is noted before the hook runs, as the hook may throw or destroy the other object.
    // The entry then stands, and the name is read in time.
    void OnTriggerEnter(Collider* other) override {
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider* other) {
        Calls().push_back(Name() + "." + what + "(" + other->Name() + ")");
    }
};
ENGINE_REGISTER_TYPE(ContactLog)

class TriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }

    // One fixed step per frame.
    void StepFixed(int steps = 1) { Step(steps, Time::FixedDeltaTime()); }

    // A collider of the static world, with a contact log on its object.
    template <class C = BoxCollider>
    C* Static(const char* name, const Vector3& position, bool trigger = false) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<ContactLog>();
        C* collider = object->AddComponent<C>();
        collider->SetIsTrigger(trigger);
        return collider;
    }
    // The same on a rigid body.
    template <class C = BoxCollider>
    C* Body(const char* name, const Vector3& position, bool trigger = false) {
        C* collider = Static<C>(name, position, trigger);
        collider->sceneObject()->template AddComponent<Rigidbody>();
        return collider;
    }

    std::vector<std::string> TakeCalls() {
        std::vector<std::string> taken;
        // The swap empties the log as it is read, so the next look sees later calls only. A bare
        // TakeCalls() drops the entries of a setup step.
        taken.swap(Calls());
        return taken;
    }
};

using Calls_ = std::vector<std::string>;

// Relies on the default collider sizes: box and sphere must touch with centres 0.9 apart and be
// clear of each other at 3.
TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsInTheFixedStep) {
    Static("Zone", {0, 0, 0}, true);
    auto* ball = Body<SphereCollider>("Ball", {3, 0, 0});
    StepFixed();
    EXPECT_TRUE(TakeCalls().empty());

    ball->transform()->SetPosition({0.9f, 0, 0});
    EXPECT_TRUE(TakeCalls().empty()) << "nothing happens outside the fixed step";
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Ball.Enter(Zone)"}));
    StepFixed(2);
    EXPECT_EQ(TakeCalls(),
              (Calls_{"Zone.Stay(Ball)", "Ball.Stay(Zone)", "Zone.Stay(Ball)", "Ball.Stay(Zone)"}));

    ball->transform()->SetPosition({3, 0, 0});
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Exit(Ball)", "Ball.Exit(Zone)"}));
    StepFixed();
    EXPECT_TRUE(TakeCalls().empty());
}

// The first step has four pairs placed to overlap: wall and floor, crate and barrel, sensor and
// the crate's own box, sensor and barrel. The last alone joins a trigger to a body's collider on
// another object.
TEST_F(TriggerTest, OnlyATriggerAndABodyOfTheirOwnTouch) {
    Static("Wall", {0, 0, 0}, true);
    Static("Floor", {0.5f, 0, 0});
    auto* crate = Body("Crate", {5, 0, 0});
    Body("Barrel", {5.5f, 0, 0});
    auto* sensor = crate->sceneObject()->AddComponent<SphereCollider>();
    sensor->SetIsTrigger(true);
    StepFixed();
    // The static world never touches itself, two solids never touch, and a body's colliders
    // never touch each other: only the crate's sensor and the barrel.
    EXPECT_EQ(TakeCalls(), (Calls_{"Barrel.Enter(Crate)", "Crate.Enter(Barrel)"}));

    // Now the wall is the trigger and the sensor is solid. The crate's box and sphere each pair
    // with the wall, which doubles the Enter lines, while the solid floor adds none. The Exit from
    // the barrel comes last.
    sensor->SetIsTrigger(false);
    crate->transform()->SetPosition({0.2f, 0, 0});
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Wall.Enter(Crate)", "Crate.Enter(Wall)", "Wall.Enter(Crate)",
                                   "Crate.Enter(Wall)", "Barrel.Exit(Crate)", "Crate.Exit(Barrel)"}))
        << "both of the crate's colliders are in the wall";
}

// The zone gets one call, naming the foot, which owns the collider. The hero has no collider and
// is told after the foot because it holds the body.
TEST_F(TriggerTest, TheBodysObjectHearsTheContactsOfItsChildColliders) {
    Static("Zone", {0, 0, 0}, true);
    SceneObject* hero = SceneObject::Create("Hero");
    hero->AddComponent<Rigidbody>();
    hero->AddComponent<ContactLog>();
    hero->transform()->SetPosition({5, 0, 0});
    SceneObject* foot = SceneObject::Create("Foot", hero->transform());
    foot->AddComponent<ContactLog>();
    auto* footCollider = foot->AddComponent<SphereCollider>();
    EXPECT_EQ(footCollider->AttachedRigidbody(), hero->GetComponent<Rigidbody>());
    hero->transform()->SetPosition({0, 0, 0});
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Foot)", "Foot.Enter(Zone)", "Hero.Enter(Zone)"}));
}

// Both changes fall in one step. With Enter first, a handler counting the volumes it is in goes 1,
// 2, 1; with Exit first it would drop to 0 in between.
TEST_F(TriggerTest, PassingIntoAnOverlappingVolumeEntersBeforeLeaving) {
    Static("A", {0, 0, 0}, true);
    Static("B", {1.5f, 0, 0}, true);
    auto* probe = Body<SphereCollider>("Probe", {0, 0, 0});
    probe->SetRadius(0.1f);
    StepFixed();
    TakeCalls();
    probe->transform()->SetPosition({1.5f, 0, 0});
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"B.Enter(Probe)", "Probe.Enter(B)", "A.Exit(Probe)", "Probe.Exit(A)"}));
}

// Neither side is told when a collider drops out, so handlers can't count on an Exit for each
// Enter. A return starts with Enter again, not Stay.
TEST_F(TriggerTest, AColliderThatLeavesTheSimulationEndsItsContactsSilently) {
    auto* zone = Static("Zone", {0, 0, 0}, true);
    auto* ball = Body<SphereCollider>("Ball", {0, 0, 0});
    StepFixed();
    TakeCalls();

    ball->SetEnabled(false);
    StepFixed();
    EXPECT_TRUE(TakeCalls().empty()) << "no exit for a disabled collider";
    ball->SetEnabled(true);
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Ball.Enter(Zone)"}));

    // Off and on again between two steps still counts as a new contact.
    zone->sceneObject()->SetActive(false);
    zone->sceneObject()->SetActive(true);
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Ball.Enter(Zone)"}));

    Object::DestroyImmediate(ball->sceneObject());
    StepFixed(2);
    EXPECT_TRUE(TakeCalls().empty()) << "no exit for a destroyed collider";
}

TEST_F(TriggerTest, HandlersMayDestroyWhatTheyTouch) {
    auto* zone = Static("Zone", {0, 0, 0}, true);
    Body<SphereCollider>("Ball", {0, 0, 0});
    Body<SphereCollider>("Rock", {0.2f, 0, 0});
    // The zone is called first, so its hook destroys the ball before the ball's own call is due.
    // The rock's contact must still be handled after that.
    zone->GetComponent<ContactLog>()->onEnter = [](Collider* other) {
        Object::DestroyImmediate(other->sceneObject());
    };
    StepFixed();
    // Each destroyed object misses its own half of the enter.
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Zone.Enter(Rock)"}));
    StepFixed();
    EXPECT_TRUE(TakeCalls().empty());
}

// A disabled component still gets its trigger calls. An exception from one handler is logged and
// doesn't keep the other side of the pair from being called.
TEST_F(TriggerTest, DisabledHandlersAreCalledAndFailuresAreLogged) {
    auto* zone = Static("Zone", {0, 0, 0}, true);
    auto* ball = Body<SphereCollider>("Ball", {0, 0, 0});
    ball->GetComponent<ContactLog>()->SetEnabled(false);
    zone->GetComponent<ContactLog>()->onEnter = [](Collider*) { throw InvalidOperationException("boom"); };
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Ball.Enter(Zone)"}));
    EXPECT_TRUE(Logged(LogType::Exception, "boom"));
}

TEST_F(TriggerTest, NoFixedStepNoContacts) {
    Static("Zone", {0, 0, 0}, true);
    Body<SphereCollider>("Ball", {0, 0, 0});
    // At scale 0 the five frames bring no fixed step, so the overlap goes unnoticed until the
    // first fixed step after the scale is restored.
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_TRUE(TakeCalls().empty());
    Time::SetTimeScale(1);
    StepFixed();
    EXPECT_EQ(TakeCalls().size(), 2u);
}

TEST_F(TriggerTest, AMeshZoneTouchesWhatEntersItsConvexVolume) {
    // A square pyramid (base side 2 on the object's y = 0, apex at y = 2), scaled twice by its object.
    auto* mesh = Asset::Create<Mesh>("Pyramid");
    const Vector3 points[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}};
    const int triangles[] = {0, 1, 2, 0, 2, 3, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0};
    mesh->SetVertices(points);
    mesh->SetTriangles(triangles);
    auto* zone = Static<MeshCollider>("Zone", {10, 0, 0}, true);
    zone->transform()->SetLocalScale({2, 2, 2});
    // At height 3.5 the scaled pyramid reaches 2 * (1 - 3.5 / 4) = 0.25 from its axis, so the
    // ball's centre is inside once the mesh is set.
    auto* ball = Body<SphereCollider>("Ball", {10, 3.5f, 0});
    ball->SetRadius(0.1f);
    StepFixed();
    EXPECT_TRUE(TakeCalls().empty()) << "no mesh yet: a point at the object's position";

    zone->SetSharedMesh(mesh);
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Enter(Ball)", "Ball.Enter(Zone)"})) << "under the apex at y = 4";
    // Now the ball is 1.9 from the axis, where the slope leaves 0.25. It is still within the
    // bounding box, which ends at x = 12, so a box test alone would miss the Exit.
    ball->transform()->SetPosition({11.9f, 3.5f, 0});
    StepFixed();
    EXPECT_EQ(TakeCalls(), (Calls_{"Zone.Exit(Ball)", "Ball.Exit(Zone)"})) << "beside a sloping face";
    EXPECT_EQ(zone->ClosestPoint({10, 1, 0}), Vector3(10, 1, 0));
    EXPECT_EQ(zone->ClosestPoint({10, 9, 0}), Vector3(10, 4, 0));
}

} // namespace trigger_test

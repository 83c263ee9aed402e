/*
 * Tests components that turn physics trigger contacts and enable changes into calls. The main
 * subject is a composite trigger, which joins several colliders into one zone: it counts contacts
 * per entering collider and reports an enter for the first and an exit for the last. Helper
 * listeners on the zone's objects forward contacts, and a listener on an admitted collider's
 * object forces the exit when that object is switched off or destroyed. Tests move balls by
 * position, run a fixed step so that physics sees the change, and compare the recorded calls.
 */
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "orvane/Utils/BoundEventTriggerListener.h"
#include "orvane/Utils/EnableListener.h"
#include "orvane/Utils/EventTriggerListener.h"
#include "orvane/Utils/SafeCompositeTrigger.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane::SafeCompositeTrigger;
using Calls = std::vector<std::string>;

namespace trigger_listeners_test {

// Records what the composite reports. The tests replace admit to refuse colliders, and asked
// counts how often the composite put the question, including refusals.
class CompositeZone : public SafeCompositeTrigger {
    ENGINE_OBJECT(CompositeZone, orvane::SafeCompositeTrigger)
public:
    CompositeZone() = default;
    std::function<bool(Collider*)> admit = [](Collider*) { return true; };
    Calls calls;
    Calls* journal = nullptr; // shared by several zones, as "zone: what"
    int asked = 0;

protected:
    bool CanEnter(Collider* other) override {
        ++asked;
        return admit(other);
    }
    void OnEnter(Collider* other) override { Note("Enter " + other->Name()); }
    void OnExit(Collider* other) override { Note("Exit " + other->Name()); }

private:
    // Writes to the zone's own list and, if one is set, to the shared journal, where the zone's
    // name shows the order of calls between zones.
    void Note(const std::string& what) {
        calls.push_back(what);
        if (journal) journal->push_back(Name() + ": " + what);
    }
};
ENGINE_REGISTER_TYPE(CompositeZone)

class TriggerListenersTest : public testing_support::EngineTest {
protected:
    // Each frame lasts exactly one fixed interval, so that physics advances with every step and
    // contacts are up to date afterwards.
    void StepFixed(int steps = 1) { Step(steps, Time::FixedDeltaTime()); }

    // A zone made of two unit boxes: one on the zone's object at x = 0, one on a child at x = 2.
    CompositeZone* MakeZone() {
        SceneObject* root = SceneObject::Create("CompositeZone");
        root->AddComponent<BoxCollider>();
        SceneObject* wing = SceneObject::Create("Wing", root->transform());
        wing->transform()->SetLocalPosition({2, 0, 0});
        auto* box = wing->AddComponent<BoxCollider>();
        // The root box ends at x = 0.5, so the two boxes overlap between 0.25 and 0.5, where a
        // ball can touch both at once.
        box->SetSize({3.5f, 1, 1}); // reaches back over x = 0.25 .. 3.75
        // Added last, because the composite gathers its colliders when it is created and would
        // miss any box added later.
        return root->AddComponent<CompositeZone>();
    }
    SphereCollider* Ball(const char* name, const Vector3& at, float radius = 0.1f) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<Rigidbody>();
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // Only sets the position; enters and exits are reported in the next fixed step.
    static void MoveTo(Collider* c, const Vector3& at) { c->transform()->SetPosition(at); }
};

TEST_F(TriggerListenersTest, InitialisationGathersTheCollidersAndListensOnTheirObjects) {
    CompositeZone* zone = MakeZone();
    ASSERT_EQ(zone->Triggers().size(), 2u);
    for (const auto& trigger : zone->Triggers()) {
        // The boxes were added as ordinary colliders, so the composite itself has made them
        // triggers.
        EXPECT_TRUE(trigger->IsTrigger());
        auto* listener = trigger->GetComponent<SafeCompositeTrigger::TriggerListener>();
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->MainScript.Get(), zone);
    }
}

TEST_F(TriggerListenersTest, OneEnterAndOneExitAcrossOverlappingColliders) {
    CompositeZone* zone = MakeZone();
    SphereCollider* ball = Ball("Ball", {-3, 0, 0});
    StepFixed();
    // With a radius of 0.1 the ball spans 0.3 to 0.5, inside both boxes: two contacts but a single
    // enter.
    MoveTo(ball, {0.4f, 0, 0}); // in both boxes
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Enter Ball"}));
    EXPECT_EQ(zone->EnteredCount(ball), 2);
    // Leaving the root box lowers the count from 2 to 1, and an exit is due only at 0.
    MoveTo(ball, {3, 0, 0}); // the wing only
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Enter Ball"}));
    EXPECT_EQ(zone->EnteredCount(ball), 1);
    MoveTo(ball, {9, 0, 0});
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Enter Ball", "Exit Ball"}));
    EXPECT_EQ(zone->EnteredCount(ball), 0);
}

TEST_F(TriggerListenersTest, DeactivatingAnObjectInsideReportsItsExitForEachAdmittedCollider) {
    CompositeZone* zone = MakeZone();
    // The ball spans -0.4 to -0.2, and so does the second collider below. Both touch the root box
    // only, which gives each a count of 1.
    SphereCollider* ball = Ball("Ball", {-0.3f, 0, 0});
    auto* second = ball->sceneObject()->AddComponent<BoxCollider>();
    second->SetSize({0.2f, 0.2f, 0.2f});
    StepFixed();
    ASSERT_EQ(zone->EnteredCount(ball), 1);
    ASSERT_EQ(zone->EnteredCount(second), 1);
    // Counting goes by collider, not by object. Both entries read "Ball" because a collider takes
    // the name of its object.
    ASSERT_EQ(zone->calls, (Calls{"Enter Ball", "Enter Ball"}));
    zone->calls.clear();

    ball->sceneObject()->SetActive(false);
    EXPECT_EQ(zone->calls, (Calls{"Exit Ball", "Exit Ball"})) << "at once, one per admitted collider";
    EXPECT_EQ(zone->EnteredCount(ball), 0);
    EXPECT_EQ(zone->EnteredCount(second), 0);
    StepFixed();
    // The contacts have already been settled by the forced exits, so the next physics step must
    // not report them a second time.
    EXPECT_EQ(zone->calls.size(), 2u);

    ball->sceneObject()->SetActive(true);
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Exit Ball", "Exit Ball", "Enter Ball", "Enter Ball"}));
    auto* listener = ball->GetComponent<SafeCompositeTrigger::OnDisableListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(ball->sceneObject()->GetComponents<SafeCompositeTrigger::OnDisableListener>().size(), 1u)
        << "the listener is reused";
    // One registration for each admitted collider, held by a single listener on their common
    // object.
    EXPECT_EQ(listener->RegistrationCount(), 2u);
}

TEST_F(TriggerListenersTest, ForcedExitsRunFromTheLastCompositeToTheFirst) {
    Calls journal;
    CompositeZone* first = MakeZone();
    CompositeZone* second = MakeZone();
    first->sceneObject()->SetName("First");
    second->sceneObject()->SetName("Second");
    first->journal = second->journal = &journal;
    // Both zones stand at the origin, so the ball enters the root box of each in the same step.
    SphereCollider* ball = Ball("Ball", {0, 0, 0});
    StepFixed();
    EXPECT_EQ(journal, (Calls{"First: Enter Ball", "Second: Enter Ball"}));
    journal.clear();
    Object::Destroy(ball->sceneObject());
    // Destroy only marks the object; the forced exits come when this frame carries it out, in the
    // reverse order of entry.
    Step();
    EXPECT_EQ(journal, (Calls{"Second: Exit Ball", "First: Exit Ball"}));
    StepFixed(2);
    EXPECT_EQ(journal.size(), 2u) << "nothing more once destroyed";
}

TEST_F(TriggerListenersTest, DisablingTheCompositeExitsEverythingInsideAndSwitchesItsCollidersOff) {
    CompositeZone* zone = MakeZone();
    // A touches only the root box and B only the wing, so the exits below cover both colliders of
    // the zone.
    SphereCollider* a = Ball("A", {0, 0, 0});
    SphereCollider* b = Ball("B", {3, 0, 0});
    StepFixed();
    ASSERT_EQ(zone->calls.size(), 2u);
    zone->calls.clear();
    zone->SetEnabled(false);
    EXPECT_EQ(zone->calls, (Calls{"Exit A", "Exit B"}));
    for (const auto& trigger : zone->Triggers())
        EXPECT_FALSE(trigger->Enabled());
    // The listener component stays on the ball's object, but the zone has withdrawn its
    // registration, so switching the ball off later would not reach this zone.
    EXPECT_EQ(a->GetComponent<SafeCompositeTrigger::OnDisableListener>()->RegistrationCount(), 0u);
    zone->calls.clear();

    zone->SetEnabled(true);
    for (const auto& trigger : zone->Triggers())
        EXPECT_TRUE(trigger->Enabled());
    EXPECT_TRUE(zone->calls.empty()) << "nothing until new contacts come";
    // The balls never moved; they enter again because the colliders were switched back on and
    // physics finds the contacts anew.
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Enter A", "Enter B"}));
    (void)b;
}

TEST_F(TriggerListenersTest, ARefusedColliderLeavesNoTraceAndIsAskedAgain) {
    CompositeZone* zone = MakeZone();
    bool open = false;
    zone->admit = [&](Collider*) { return open; };
    SphereCollider* ball = Ball("Ball", {-3, 0, 0});
    // Moved before the first step, so physics never sees the outside position and the first
    // contact is the one at the origin.
    MoveTo(ball, {0, 0, 0});
    StepFixed();
    EXPECT_EQ(zone->asked, 1);
    EXPECT_TRUE(zone->calls.empty());
    EXPECT_EQ(ball->GetComponent<SafeCompositeTrigger::OnDisableListener>(), nullptr);
    StepFixed(3);
    EXPECT_EQ(zone->asked, 1) << "asked at contacts, not while staying";
    // Going from the root box to the wing is a new contact, which is refused again because the
    // zone is still closed.
    MoveTo(ball, {3, 0, 0});
    StepFixed();
    // Opened while the ball is already inside the wing: admission is decided at the contact, so
    // leaving afterwards must still produce no exit.
    open = true;
    MoveTo(ball, {-3, 0, 0});
    StepFixed();
    EXPECT_TRUE(zone->calls.empty()) << "no exit for a collider never admitted";
    MoveTo(ball, {0, 0, 0});
    StepFixed();
    EXPECT_EQ(zone->calls, (Calls{"Enter Ball"}));
}

TEST_F(TriggerListenersTest, EventTriggerListenersReportOnlyWhileEnabled) {
    SceneObject* door = SceneObject::Create("Door");
    auto* box = door->AddComponent<BoxCollider>();
    auto* events = door->AddComponent<orvane::EventTriggerListener>();
    auto* bound = door->AddComponent<orvane::BoundEventTriggerListener>();
    EXPECT_TRUE(box->IsTrigger()) << "enabling makes the collider a trigger";
    Calls calls;
    events->Enter.Subscribe([&](Collider* c) { calls.push_back("Enter " + c->Name()); });
    events->Exit.Subscribe([&](Collider* c) { calls.push_back("Exit " + c->Name()); });
    bound->OnEnterEvent.Subscribe([&](Collider* c) { calls.push_back("Bound " + c->Name()); });
    SphereCollider* ball = Ball("Ball", {0, 0, 0});
    StepFixed();
    EXPECT_EQ(calls, (Calls{"Enter Ball", "Bound Ball"}));
    // With both listeners off, the ball leaves and comes back without a report, so the count stays
    // at 2.
    events->SetEnabled(false);
    bound->SetEnabled(false);
    MoveTo(ball, {5, 0, 0});
    StepFixed();
    MoveTo(ball, {0, 0, 0});
    StepFixed();
    EXPECT_EQ(calls.size(), 2u);
    // Only this listener is switched on again. The exit that follows is reported even though the
    // last entry was not.
    events->SetEnabled(true);
    MoveTo(ball, {5, 0, 0});
    StepFixed();
    EXPECT_EQ(calls.back(), "Exit Ball");
}

TEST_F(TriggerListenersTest, EnableListenerRunsContentCallsThenCodeListeners) {
    UseOwnContent();
    WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
        {"name": "Lamp", "id": "lamp", "active": false},
        {"name": "Switch", "active": false, "components": [{"type": "EnableListener", "fields": {
            "OnEnableEvent": [{"target": "#lamp", "method": "SetActive", "argument": true}],
            "OnDisableEvent": [{"target": "#lamp", "method": "SetActive", "argument": false}]}}]}
    ]}})");
    Scene* scene = SceneManager::LoadScene("Main");
    SceneObject* lamp = scene->GetRootObjects()[0];
    SceneObject* switcher = scene->GetRootObjects()[1];
    auto* listener = switcher->GetComponent<orvane::EnableListener>();
    Calls calls;
    // The code listeners read the lamp's state when called. "on, lamp on" can appear only if the
    // call set up in content has already switched the lamp, which proves the order.
    listener->OnEnableEvent.AddListener([&] { calls.push_back(lamp->ActiveSelf() ? "on, lamp on" : "on"); });
    listener->OnDisableEvent.AddListener(
        [&] { calls.push_back(lamp->ActiveSelf() ? "off" : "off, lamp off"); });
    // The object starts inactive so that the code listeners are attached before the first enable
    // event.
    switcher->SetActive(true);
    EXPECT_TRUE(lamp->ActiveSelf());
    // Disabling the component alone is enough to raise the event; the object stays active.
    listener->SetEnabled(false);
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(calls, (Calls{"on, lamp on", "off, lamp off"}));
}

} // namespace trigger_listeners_test

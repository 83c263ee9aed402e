/*
 * Covers handles to engine objects and the events that objects subscribe to. A Ref does not keep
 * its target alive: once the target is destroyed the handle reads as empty, and using it throws.
 * Destroy takes effect at the end of the frame and DestroyImmediate at once, so the tests step a
 * frame only for the former. The event tests need no engine and use plain TEST.
 */
#include "TestComponents.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <unordered_set>

using namespace engine;

namespace {

class HandleTest : public testing_support::EngineTest {};

TEST_F(HandleTest, ReadsNoneAfterDestructionAndNeverDangles) {
    auto* object = SceneObject::Create("A");
    auto* recorder = object->AddComponent<core_test::Probe>();
    Ref<SceneObject> objectRef(object);
    Ref<core_test::Probe> componentRef(recorder);
    Ref<Behaviour> asBase = componentRef;
    Ref<Object> copy = objectRef;

    Object::Destroy(object);
    EXPECT_TRUE(objectRef) << "deferred destruction: alive until the end of the frame";
    Step(); // frees the memory too
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(copy);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_THROW(objectRef->Name(), MissingReferenceException);
    EXPECT_THROW((void)componentRef->updates, MissingReferenceException);
    Ref<SceneObject> unset;
    EXPECT_THROW(unset->Name(), NullReferenceException);
    // The difference behind the two exceptions above: a handle that lost its target throws
    // MissingReferenceException, one never set throws NullReferenceException.
    EXPECT_TRUE(objectRef.WasAssigned());
    EXPECT_FALSE(unset.WasAssigned());
}

TEST_F(HandleTest, ImmediateDestructionClearsAtOnce) {
    auto* object = SceneObject::Create("A");
    Ref<Transform> transform(object->transform());
    Object::DestroyImmediate(object);
    EXPECT_FALSE(transform);
    // The raw pointer may be passed only because no frame has been stepped since the destruction.
    EXPECT_FALSE(IsAlive(object)) << "the memory lives until the end of the frame";
}

TEST_F(HandleTest, RefersToInterfacesAndHashesByIdentity) {
    auto* a = SceneObject::Create("A")->AddComponent<core_test::Probe>();
    auto* b = SceneObject::Create("B")->AddComponent<core_test::Probe>();
    Ref<Component> ra(a), rb(b), ra2(a);
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    std::unordered_set<Ref<Component>> set{ra, rb, ra2};
    // ra and ra2 point to the same component and hash alike, so three entries make two.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(ra.As<core_test::Probe>().Get(), a);
    // A cast to a type the target does not have gives an empty handle and does not throw.
    EXPECT_EQ(ra.As<core_test::Marker>().Get(), nullptr);
}

TEST_F(HandleTest, AHandleToAnAlreadyDestroyedObjectReadsNone) {
    auto* object = SceneObject::Create("A");
    Object::DestroyImmediate(object);
    Ref<SceneObject> late(object);
    EXPECT_FALSE(late);
    // Unlike a handle whose target died later, one made from a destroyed object counts as never
    // assigned.
    EXPECT_FALSE(late.WasAssigned());
}

TEST(EventTest, SubscribersRunInOrderAndChangesDuringARaiseWaitForTheNext) {
    Event<int> event;
    std::vector<std::string> seen;
    // Declared ahead of the first subscriber, which captures it by reference; it gets its value
    // before the first raise.
    EventToken second = 0;
    event.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { seen.push_back("late " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    // In this raise "first" removes "second" before its turn and adds a "late" that must wait. The
    // raise with 2 runs that one and adds another, which never gets a raise, so "late 2" appears
    // once.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(EventTest, OwnerAndMethodPairsUnsubscribeLikeDelegates) {
    struct Listener {
        int hits = 0;
        void On(int v) { hits += v; }
    };
    Listener a, b;
    Event<int> event;
    event.Subscribe(&a, &Listener::On);
    event.Subscribe(&b, &Listener::On);
    event.Subscribe(&a, &Listener::On);
    event.Unsubscribe(&a, &Listener::On); // removes one of a's two
    event.Invoke(1);
    // With both of a's subscriptions left this would be 2.
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    event.UnsubscribeAll(&a);
    event.Invoke(1);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(event.SubscriberCount(), 1u);
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace


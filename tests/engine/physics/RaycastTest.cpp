/*
 * Tests ray queries against colliders placed in a scene: which collider is found, which ones are
 * filtered out, and how poses and sizes enter into it. Queries are made straight after objects are
 * created, moved or switched off, so the tests also require that changes count without a frame in
 * between. The last two tests go further, into a hit record that outlives its collider and into
 * colliders whose fields are read from scene content.
 */
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RaycastTest : public testing_support::EngineTest {
protected:
    // Creates an object with one collider of the given type, left at its default size, and returns
    // the collider so that a test can adjust it.
    template <class C>
    C* Place(const char* name, const Vector3& position, int layer = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<C>();
    }
};

TEST_F(RaycastTest, TheNearestColliderOnTheRayIsHit) {
    // The far box is created first, so the order of creation cannot explain why the near sphere is
    // found.
    auto* far = Place<BoxCollider>("Far", {0, 0, 10});
    auto* near = Place<SphereCollider>("Near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider(), near);
    EXPECT_EQ(hit.transform(), near->transform());
    // The sphere's radius is 0.5, so its front lies at 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3::Back());

    auto all = Physics::RaycastAll(Ray(Vector3::Zero(), Vector3::Forward()));
    // The list is sorted by distance, and its size is asserted before it is indexed.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider(), near);
    EXPECT_EQ(all[1].collider(), far);

    // A reach of 4 ends half a unit before the sphere.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), 4.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), hit)) << "no direction, no hit";
}

TEST_F(RaycastTest, LayersTriggersAndStateFilterTheColliders) {
    // Going down from y = 5 the ray meets the trigger, then the ignored box, then the ground. Each
    // query below lets it through to a different one of the three.
    auto* ground = Place<BoxCollider>("Ground", {0, -1, 0}, 8);
    auto* ignored = Place<BoxCollider>("Ignored", {0, 1, 0}, Physics::IgnoreRaycastLayer);
    auto* trigger = Place<BoxCollider>("Trigger", {0, 2, 0});
    trigger->SetIsTrigger(true);
    const Vector3 top(0, 5, 0);
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider(), trigger) << "queries see triggers by default";
    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit, 100, Physics::DefaultRaycastLayers(),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), ground) << "the Ignore Raycast layer is outside the default mask";
    // With all layers allowed and triggers ignored, the box at y = 1 comes before the ground.
    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit, 100, Physics::AllLayers(),
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider(), ignored);
    // The mask has just bit 8 set, the ground's layer, so both boxes above it are skipped.
    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit, 100, LayerMask(1u << 8)));
    EXPECT_EQ(hit.collider(), ground);

    // Changes the default for queries that say nothing about triggers; an explicit choice in the
    // call still wins, as the Collide query shows.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider(), ground);
    ASSERT_TRUE(Physics::Raycast(top, Vector3::Down(), hit, 100, Physics::DefaultRaycastLayers(),
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider(), trigger);

    // By now the default query passes the trigger and the ignored layer, so with the ground out of
    // play nothing is left to hit. Disabling the component and deactivating its object are tried
    // separately.
    ground->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(top, Vector3::Down(), hit));
    ground->SetEnabled(true);
    ground->sceneObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(top, Vector3::Down(), hit));
    ground->sceneObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(top, Vector3::Down(), hit));
}

TEST_F(RaycastTest, ARayStartingInsideAColliderPassesThroughIt) {
    // The ray starts at the centre of this sphere and would leave through its surface at 0.5; the
    // wall behind is the hit expected.
    auto* inner = Place<SphereCollider>("Inner", {0, 0, 0});
    auto* wall = Place<BoxCollider>("Wall", {0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider(), wall);
    // The same rule holds when a single collider is asked directly.
    EXPECT_FALSE(inner->Raycast(Ray(Vector3::Zero(), Vector3::Forward()), hit, 100));
}

TEST_F(RaycastTest, CollidersFollowTheirTransformsScaleAndRotation) {
    auto* box = Place<BoxCollider>("Box", {0, 0, 0});
    box->SetCenter({0, 1, 0});
    box->SetSize({2, 2, 2});
    // The scale applies to the centre as well as the size: centre 1 * 3 = 3 and half height 1 * 3
    // = 3, so the top is at 6.
    box->transform()->SetLocalScale({1, 3, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit));
    EXPECT_FLOAT_EQ(hit.point.y, 6.0f) << "centre y 3, half height 3";
    EXPECT_EQ(box->WorldBounds().center, Vector3(0, 3, 0));

    auto* capsule = Place<CapsuleCollider>("Capsule", {10, 0, 0});
    capsule->SetDirection(CapsuleCollider::Direction::XAxis);
    capsule->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Its local x axis now runs along world -z: two units long in total.
    EXPECT_EQ(capsule->WorldBounds().Size(), Vector3(1, 1, 2));
    // The capsule's tip lies 1 from its centre along z.
    EXPECT_EQ(capsule->ClosestPoint(Vector3(10, 0, -5)), Vector3(10, 0, -1));
    // The bounds are 1 wide along x, which puts their side at 10 + 0.5.
    EXPECT_EQ(capsule->ClosestPointOnBounds(Vector3(20, 0, 0)), Vector3(10.5f, 0, 0));

    // No step follows the move, so the query has to read the transform as it is now.
    box->sceneObject()->transform()->SetPosition({0, 100, 0});
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3::Down(), hit)) << "no stale pose";
}

TEST_F(RaycastTest, AKeptHitLetsGoOfADestroyedCollider) {
    auto* box = Place<BoxCollider>("Box", {0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
    Object::Destroy(box->sceneObject());
    // Lets the requested destruction take place before the kept hit is looked at.
    Step();
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Forward(), hit));
}

TEST_F(RaycastTest, ContentSetsColliderFields) {
    UseOwnContent();
    // The crate is disabled in the content itself, and its size is still expected to be read.
    WriteContent("Scenes/Level.json", R"({"scene": {"objects": [
        {"name": "Pillar", "components": [{"type": "CapsuleCollider", "fields": {
            "isTrigger": true, "center": [0, 1, 0], "radius": 0.25, "height": 3, "direction": "ZAxis"}}]},
        {"name": "Crate", "components": [{"type": "BoxCollider", "enabled": false,
                                          "fields": {"size": [2, 1, 1]}}]}
    ]}})");
    Scene* scene = SceneManager::LoadScene("Level");
    // Root objects are expected in the order of the content: the pillar first, then the crate.
    auto* capsule = scene->GetRootObjects()[0]->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->IsTrigger());
    EXPECT_EQ(capsule->GetDirection(), CapsuleCollider::Direction::ZAxis);
    // Twice the radius of 0.25 across and the full height of 3 along z, the direction given by
    // name in the content.
    EXPECT_EQ(capsule->WorldBounds().Size(), Vector3(0.5f, 0.5f, 3));
    EXPECT_EQ(capsule->WorldBounds().center, Vector3(0, 1, 0));
    auto* box = scene->GetRootObjects()[1]->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(box->Size(), Vector3(2, 1, 1));
    RaycastHit hit;
    // The crate sits at the origin, right in the ray's way. The pillar cannot be hit instead: it
    // is a trigger, and at y = 1 with radius 0.25 it lies above the ray.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -5), Vector3::Forward(), hit, 100, Physics::AllLayers(),
                                  QueryTriggerInteraction::Ignore))
        << "the disabled crate takes no part";
}

} // namespace

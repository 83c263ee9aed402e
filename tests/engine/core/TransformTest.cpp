/*
 * Checks positions, rotations, scales and tree links of transforms, and the searches that walk the
 * tree. Most tests build a small hierarchy, change one thing and compare it with values worked out
 * by hand. The last test takes another way: it recomputes world matrices from the local poses and
 * compares them with the ones the engine keeps between reads. Parent links decide both the world
 * values and the search results, so many checks change the tree first.
 */
#include "TestComponents.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/storage/JsonUtility.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// Compares each axis separately with an absolute tolerance, since rotations by sines and cosines
// rarely give exact zeros and ones.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    auto* parent = SceneObject::Create("P")->transform();
    auto* child = SceneObject::Create("C", parent)->transform();
    parent->SetLocalPosition(Vector3(10, 0, 0));
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    child->SetLocalPosition(Vector3(0, 0, 1));

    // Yawing 90 degrees turns forward (+z) into right (+x), then scaled by 2.
    ExpectNear(child->Position(), Vector3(12, 0, 0));
    ExpectNear(child->Forward(), Vector3(1, 0, 0));
    // Scales multiply down the chain: the child's own scale of 1 under a parent's 2 reads as 2.
    ExpectNear(child->LossyScale(), Vector3(2, 2, 2));
    ExpectNear(parent->InverseTransformPoint(child->Position()), child->LocalPosition());
    ExpectNear(child->TransformDirection(Vector3::Forward()), Vector3(1, 0, 0));
    ExpectNear(child->InverseTransformDirection(Vector3(1, 0, 0)), Vector3::Forward());
    // A vector takes the parent's scale and comes out with length 2, while a direction, as checked
    // above for the child, is only rotated.
    ExpectNear(parent->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));

    // Setting a world position works back to a local one. The offset from the parent is (0, 4, 0),
    // the yaw leaves y alone, and dividing by the scale of 2 gives (0, 2, 0).
    child->SetPosition(Vector3(10, 4, 0));
    ExpectNear(child->LocalPosition(), Vector3(0, 2, 0));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    auto* parent = SceneObject::Create("P")->transform();
    parent->SetPosition(Vector3(5, 0, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    auto* a = SceneObject::Create("A")->transform();
    auto* b = SceneObject::Create("B")->transform();
    a->SetPosition(Vector3(1, 1, 1));
    b->SetPosition(Vector3(1, 1, 1));

    // Keeping the world pose rewrites the local one: x becomes (1 - 5) / 2 = -2, and y and z
    // become 1 / 2.
    a->SetParent(parent, true);
    ExpectNear(a->Position(), Vector3(1, 1, 1));
    ExpectNear(a->LocalPosition(), Vector3(-2, 0.5f, 0.5f));
    ExpectNear(a->LossyScale(), Vector3::One());

    // Keeping the local pose moves the object in the world: x becomes 5 + 2 * 1 = 7, and y and z
    // become 2 * 1 = 2.
    b->SetParent(parent, false);
    ExpectNear(b->LocalPosition(), Vector3(1, 1, 1));
    ExpectNear(b->Position(), Vector3(7, 2, 2));

    a->SetParent(nullptr, true);
    ExpectNear(a->Position(), Vector3(1, 1, 1));
    EXPECT_EQ(a->Parent(), nullptr);
    // An object without a parent belongs to the scene's root list, so removing the parent must put
    // it back there.
    auto& roots = SceneManager::GetActiveScene()->GetRootObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), a->sceneObject()), roots.end());
}

TEST_F(TransformTest, RefusesCycles) {
    auto* parent = SceneObject::Create("P")->transform();
    auto* child = SceneObject::Create("C", parent)->transform();
    // The parent would end up below its own child. The call logs an error and leaves the tree as
    // it was, without throwing.
    parent->SetParent(child);
    EXPECT_EQ(parent->Parent(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "child of itself"));
}

TEST_F(TransformTest, SiblingOrderAndLookup) {
    auto* root = SceneObject::Create("Root")->transform();
    auto* a = SceneObject::Create("A", root)->transform();
    auto* b = SceneObject::Create("B", root)->transform();
    auto* leaf = SceneObject::Create("Leaf", b)->transform();
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // An index past the end is taken as the last place, here 1 of two children.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(1), b);
    // The path starts below the transform that is asked, so it does not contain "Root". The search
    // through SceneObject below starts at the scene's roots and does, although a bare name is
    // found at any depth.
    EXPECT_EQ(root->Find("B/Leaf"), leaf);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_TRUE(leaf->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(leaf));
    EXPECT_EQ(leaf->Root(), root);
    EXPECT_EQ(SceneObject::Find("Root/B/Leaf"), leaf->sceneObject());
    EXPECT_EQ(SceneObject::Find("Leaf"), leaf->sceneObject());
    // Switching off B also makes the leaf below it inactive in the scene, although the leaf itself
    // was not touched.
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Leaf"), nullptr) << "inactive objects are not found";
}

TEST_F(TransformTest, LookAtAndRotate) {
    auto* t = SceneObject::Create("T")->transform();
    // The argument is a point in the world, not a direction; seen from the origin, it lies along
    // -z.
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(t->Forward(), Vector3(0, 0, -1));
    t->SetRotation(Quaternion::Identity());
    t->Rotate(Vector3(0, 90, 0));
    ExpectNear(t->Forward(), Vector3(1, 0, 0));
    t->Translate(Vector3(0, 0, 2));
    ExpectNear(t->Position(), Vector3(2, 0, 0)); // self space follows the rotation
    // The same turn that takes +z to +x takes +x on to -z, so the point (2, 0, 0) swings round to
    // (0, 0, -2).
    t->RotateAround(Vector3::Zero(), Vector3::Up(), 90);
    ExpectNear(t->Position(), Vector3(0, 0, -2));
}

TEST_F(TransformTest, ComponentSearchesFollowTheTree) {
    auto* root = SceneObject::Create("Root");
    auto* mid = SceneObject::Create("Mid", root->transform());
    auto* leaf = SceneObject::Create("Leaf", mid->transform());
    auto* deep = leaf->AddComponent<core_test::Marker>();
    auto* top = root->AddComponent<core_test::Marker>();
    EXPECT_EQ(root->GetComponentInChildren<core_test::Marker>(), top) << "the object itself comes first";
    EXPECT_EQ(mid->GetComponentInChildren<core_test::Marker>(), deep);
    EXPECT_EQ(leaf->GetComponentInParent<core_test::Marker>(), deep);
    EXPECT_EQ(mid->GetComponentInParent<core_test::Marker>(), top);
    EXPECT_EQ(root->GetComponentsInChildren<core_test::Marker>().size(), 2u);
    // Everything from mid downwards is now inactive. Searches pass over those objects unless the
    // call asks for inactive ones with true.
    mid->SetActive(false);
    EXPECT_EQ(mid->GetComponentInChildren<core_test::Marker>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<core_test::Marker>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<core_test::Marker>().size(), 1u);
    EXPECT_EQ(leaf->GetComponentInParent<core_test::Marker>(), top)
        << "the inactive leaf and mid are skipped";
    EXPECT_EQ(leaf->GetComponentInParent<core_test::Marker>(true), deep);
    EXPECT_EQ(Object::FindFirstObjectByType<core_test::Marker>(), top);
    EXPECT_EQ(Object::FindObjectsByType<core_test::Marker>(true).size(), 2u);
}

// The world matrix as the chain of local poses gives it, computed afresh.
Matrix4x4 ComposedWorld(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    // The parent's matrix stands on the left, so a point goes through the local pose first and
    // then through each ancestor up to the root.
    return t->Parent() ? ComposedWorld(t->Parent()) * local : local;
}

// World values are kept between reads; every way a pose or a parent link changes must show in
// the next read of a descendant.
TEST_F(TransformTest, KeptWorldMatricesFollowEveryChange) {
    struct Chain {
        Transform* top;
        Transform* mid;
        Transform* leaf;
        Transform* other;
    };
    // Each entry is one way to make a kept world matrix out of date, and runs on a chain of its
    // own. They include paths that do not use the pose setters, such as overwriting fields from
    // JSON. The chain is passed by reference so that an entry can also clear a pointer.
    const std::vector<std::pair<const char*, std::function<void(Chain&)>>> changes = {
        {"local position above", [](Chain& c) { c.top->SetLocalPosition(Vector3(5, 6, 7)); }},
        {"local rotation above", [](Chain& c) { c.mid->SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
        {"local scale above", [](Chain& c) { c.top->SetLocalScale(Vector3(3, 1, 2)); }},
        {"world position", [](Chain& c) { c.mid->SetPosition(Vector3(-4, 0, 9)); }},
        {"world rotation", [](Chain& c) { c.mid->SetRotation(Quaternion::Euler(0, 45, 0)); }},
        {"re-parented, world kept", [](Chain& c) { c.mid->SetParent(c.other, true); }},
        {"re-parented, local kept", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        {"moved to the root", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        {"fields overwritten from JSON",
         [](Chain& c) { JsonUtility::FromJsonOverwrite(R"({"localPosition":[1,2,3]})", *c.top); }},
        {"leaf moved up, its old parent destroyed", [](Chain& c) {
             // The leaf has to leave mid before mid is destroyed, because destroying an object
             // takes its children with it. The pointer is then cleared so that the checks below
             // skip it.
             c.mid->SetParent(nullptr, false);
             c.leaf->SetParent(c.top, false);
             Object::DestroyImmediate(c.mid->sceneObject());
             c.mid = nullptr;
         }}};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Chain c;
        c.top = SceneObject::Create("Top")->transform();
        c.mid = SceneObject::Create("Mid", c.top)->transform();
        c.leaf = SceneObject::Create("Leaf", c.mid)->transform();
        c.other = SceneObject::Create("Other")->transform();
        // Before the change, the leaf stands at (3, 0, 0): mid's yaw turns its (0, 0, 1) into (1,
        // 0, 0), the scale of 2 doubles that, and top adds 1.
        c.top->SetLocalPosition(Vector3(1, 0, 0));
        c.top->SetLocalScale(Vector3(2, 2, 2));
        c.mid->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        c.leaf->SetLocalPosition(Vector3(0, 0, 1));
        // The other root is both moved and tilted, so hanging mid below it with the local pose
        // kept changes the leaf's world matrix.
        c.other->SetLocalPosition(Vector3(0, 8, 0));
        c.other->SetLocalRotation(Quaternion::Euler(0, 0, 30));
        (void)c.leaf->LocalToWorldMatrix();
        (void)c.mid->WorldToLocalMatrix();

        // The two reads just above fill the kept matrices. Without them, a change that failed to
        // mark them as outdated would go unnoticed, since the first read would compute them
        // anyway.
        change(c);
        // Compared exactly, without a tolerance, so the kept matrix must come from the same
        // products in the same order as ComposedWorld.
        EXPECT_EQ(c.leaf->LocalToWorldMatrix(), ComposedWorld(c.leaf));
        ExpectNear(c.leaf->Position(), ComposedWorld(c.leaf).MultiplyPoint3x4(Vector3::Zero()));
        if (c.mid) {
            EXPECT_EQ(c.mid->WorldToLocalMatrix(), ComposedWorld(c.mid).Inverse());
        }

        // A copy is posed where its original is, and moves on its own.
        Transform* copy = Object::Instantiate(c.leaf, c.other, false);
        EXPECT_EQ(copy->LocalToWorldMatrix(), ComposedWorld(copy));
        // The copy's matrix was read a moment ago, so moving its parent checks that the copy too
        // is told of changes above it.
        c.other->SetLocalPosition(Vector3(0, -8, 0));
        EXPECT_EQ(copy->LocalToWorldMatrix(), ComposedWorld(copy));
        // The copy hangs below other and goes with it.
        for (Transform* t : {c.top, c.other})
            Object::DestroyImmediate(t->sceneObject());
    }
}

} // namespace

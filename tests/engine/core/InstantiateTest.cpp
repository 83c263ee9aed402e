/*
 * Checks what Object::Instantiate copies, where it puts the copy and when the copy's hooks run.
 * References are the main concern: those pointing into the copied subtree must follow the copy,
 * and those pointing out of it must stay. Most tests build an original, copy it and compare the
 * two; the one about waking reads the shared Calls() record instead.
 */
#include "TestComponents.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using core_test::Calls;
using core_test::Probe;

namespace {

class InstantiateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Calls() outlives a single test, so entries left by an earlier one would otherwise mix
        // with this one's.
        Calls().clear();
    }
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyArePointedAtTheCopy) {
    auto* outside = SceneObject::Create("Outside");
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child", root->transform());
    auto* rootRecorder = root->AddComponent<Probe>();
    auto* childRecorder = child->AddComponent<Probe>();
    // Sets up each case at once: references down into the subtree, out of it, mixed in one list,
    // and back up from child to root.
    rootRecorder->_child = child->transform();
    rootRecorder->_other = outside;
    rootRecorder->_peer = childRecorder;
    rootRecorder->_points = {child->transform(), outside->transform()};
    rootRecorder->_speed = 3.5f;
    rootRecorder->_text = "copied";
    childRecorder->_peer = rootRecorder;
    childRecorder->SetEnabled(false);

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    auto* copy = Object::Instantiate(rootRecorder);
    ASSERT_NE(copy, rootRecorder);
    SceneObject* copyRoot = copy->sceneObject();
    EXPECT_EQ(copyRoot->Name(), "Root(Clone)");
    ASSERT_EQ(copyRoot->transform()->ChildCount(), 1u);
    Transform* copyChild = copyRoot->transform()->GetChild(0);
    EXPECT_EQ(copyChild->Name(), "Child");
    EXPECT_EQ(copy->_child.Get(), copyChild) << "inside the subtree: the copy's own child";
    EXPECT_EQ(copy->_other.Get(), outside) << "outside the subtree: unchanged";
    EXPECT_EQ(copy->_peer.Get(), copyChild->sceneObject()->GetComponent<Probe>());
    // Root to child and back again must end at the copy; a single reference left on the original
    // would break the round trip.
    EXPECT_EQ(copy->_peer->_peer.Get(), copy);
    EXPECT_EQ(copy->_points[0].Get(), copyChild);
    EXPECT_EQ(copy->_points[1].Get(), outside->transform());
    EXPECT_FLOAT_EQ(copy->_speed, 3.5f);
    EXPECT_EQ(copy->_text, "copied");
    EXPECT_FALSE(copy->_peer->Enabled()) << "the enabled flag is copied";
    EXPECT_EQ(rootRecorder->_child.Get(), child->transform()) << "the original is untouched";
}

TEST_F(InstantiateTest, PlacementForms) {
    auto* original = SceneObject::Create("O");
    original->transform()->SetPosition(Vector3(1, 2, 3));
    auto* parent = SceneObject::Create("P");
    parent->transform()->SetPosition(Vector3(10, 0, 0));

    auto* plain = Object::Instantiate(original);
    EXPECT_EQ(plain->transform()->Parent(), nullptr);
    EXPECT_EQ(plain->transform()->Position(), Vector3(1, 2, 3));

    // With false the local position is kept, so the parent's 10 is added: x = 10 + 1 = 11.
    auto* local = Object::Instantiate(original, parent->transform(), false);
    EXPECT_EQ(local->transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->Position(), Vector3(11, 2, 3));

    // With true the world position is kept, so the local x has to become 1 - 10 = -9.
    auto* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->Position(), Vector3(1, 2, 3));

    auto* posed =
        Object::Instantiate(original, Vector3(0, 5, 0), Quaternion::Identity(), parent->transform());
    // The position given is in world space: the parent's offset of 10 is not added.
    EXPECT_EQ(posed->transform()->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(posed->transform()->Parent(), parent->transform());
}

TEST_F(InstantiateTest, ACopyOfAnInactiveOriginalWakesOnlyWhenActivated) {
    auto* original = SceneObject::Create("O");
    auto* recorder = original->AddComponent<Probe>();
    recorder->label = "O";
    original->SetActive(false);
    // Drops what the original recorded while it was still active, so that the record shows the
    // copy alone.
    Calls().clear();
    auto* copy = Object::Instantiate(original);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Calls().empty());
    // Set before activation, since the hooks record the label they find when they run.
    copy->GetComponent<Probe>()->label = "Copy";
    copy->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Copy.Awake", "Copy.OnEnable"}));
}

TEST_F(InstantiateTest, AssetsAreCopiedWithTheirFields) {
    auto* text = Asset::Create<TextAsset>("Notes");
    text->SetText("hello");
    auto* copy = Object::Instantiate(text);
    EXPECT_EQ(copy->Name(), "Notes(Clone)");
    EXPECT_NE(copy, text);
    EXPECT_EQ(copy->Text(), "hello");
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_THROW(Object::Instantiate<SceneObject>(nullptr), ArgumentException);
}

} // namespace

/*
 * Checks that a rig pose can be captured from one skeleton and applied to another. The tests build
 * small bone trees, give the source a recognisable pose, call Fetch on its root and Apply on the
 * root of a second tree, then compare local transforms. The root is paired with the root whatever
 * it is called, and the bones below are matched by name under their parent. Apply needs a capture
 * or loaded content first, and a later Fetch has to replace whatever an earlier Apply prepared.
 */
#include "orvane/Animations/RigPose.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane::RigPose;

namespace rig_pose_test {

class RigPoseTest : public testing_support::EngineTest {
protected:
    // Root
    //   Hips
    //     Spine
    //       Head
    //     ArmL (inactive when asked)
    //       HandL
    SceneObject* MakeSkeleton(const std::string& rootName, bool armActive = true) {
        // Bones start with zero position and unit scale, so in an unposed copy a zero position
        // later means that nothing was written.
        SceneObject* root = SceneObject::Create(rootName);
        SceneObject* hips = Bone("Hips", root);
        Bone("Head", Bone("Spine", hips));
        SceneObject* arm = Bone("ArmL", hips);
        Bone("HandL", arm);
        arm->SetActive(armActive);
        return root;
    }
    SceneObject* Bone(const char* name, SceneObject* parent) {
        return SceneObject::Create(name, parent->transform());
    }
    static Transform* Find(SceneObject* root, const char* path) { return root->transform()->Find(path); }
    // Gives every bone of the hierarchy a distinct pose, from `seed`.
    static void Pose(Transform* t, float seed) {
        // With seed 2 this gives position (2, 4, -2), angles (20, 10, 0) and an x scale of 1.2.
        t->SetLocalPosition(Vector3(seed, seed * 2.f, -seed));
        t->SetLocalRotation(Quaternion::Euler(seed * 10.f, seed * 5.f, 0.f));
        t->SetLocalScale(Vector3(1.f + seed * 0.1f, 1.f, 1.f));
        // The seed grows with depth and with the child's index. From seed 1 at the root, Hips gets
        // 2, Spine 3, Head 4 and HandL 5. Inactive children are posed too.
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            Pose(t->GetChild(i), seed + 1.f + static_cast<float>(i));
    }
    // Compares local values, so a difference in a parent is not reported again for its children.
    // The angle tolerance is wider because an angle computed from nearly equal float quaternions
    // is imprecise close to zero.
    static void ExpectSamePose(Transform* a, Transform* b) {
        SCOPED_TRACE(a->sceneObject()->Name());
        EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, a->LocalPosition(), b->LocalPosition(), 1e-5f);
        EXPECT_NEAR(Quaternion::Angle(a->LocalRotation(), b->LocalRotation()), 0.f, 0.05f);
        EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, a->LocalScale(), b->LocalScale(), 1e-5f);
    }
    // Keeps the order of the flat list, so comparing the result checks the traversal order as well
    // as the content.
    std::vector<std::string> Names(const RigPose& pose) {
        std::vector<std::string> names;
        for (const auto& data : pose.Transforms())
            names.push_back(data.Name);
        return names;
    }
};

TEST_F(RigPoseTest, CapturesTheActiveSubtreeAndPosesACopyWhateverTheRootsName) {
    SceneObject* posed = MakeSkeleton("Model", false);
    Pose(posed->transform(), 1.f);
    // Only the root may be inactive and still be captured; below it, an inactive bone drops out
    // with its whole branch.
    posed->SetActive(false);
    auto* pose = Asset::Create<RigPose>();
    pose->Fetch(posed->transform());
    EXPECT_EQ(Names(*pose), (std::vector<std::string>{"Model", "Hips", "Spine", "Head"}))
        << "pre-order; the inactive arm is left out with its hand; the inactive root is kept";
    ASSERT_EQ(pose->Transforms().front().Children.size(), 1u);
    EXPECT_EQ(pose->Transforms()[1].Children.size(), 1u) << "Hips records Spine only";

    SceneObject* copy = MakeSkeleton("Copy (1)");
    Transform* arm = Find(copy, "Hips/ArmL");
    // A marker that neither the default pose nor the capture contains, so any write to the arm
    // would show.
    arm->SetLocalPosition(Vector3(7.f, 7.f, 7.f));
    pose->Apply(copy->transform());
    for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Head"})
        ExpectSamePose(Find(copy, path), Find(posed, path));
    ExpectSamePose(copy->transform(), posed->transform());
    EXPECT_EQ(arm->LocalPosition(), Vector3(7.f, 7.f, 7.f)) << "the arm was not captured";
}

TEST_F(RigPoseTest, LeavesExtraAndRenamedBonesAlone) {
    SceneObject* posed = MakeSkeleton("Model");
    Pose(posed->transform(), 1.f);
    auto* pose = Asset::Create<RigPose>();
    pose->Fetch(posed->transform());

    SceneObject* copy = MakeSkeleton("Model");
    SceneObject* tail = Bone("Tail", Find(copy, "Hips")->sceneObject());
    tail->transform()->SetLocalPosition(Vector3(0.f, -1.f, 0.f));
    // The record for Spine now finds no child of that name under Hips, and the search does not go
    // on below it. Head keeps its name and still stays at zero, although it was captured at (4, 8,
    // -4).
    Find(copy, "Hips/Spine")->sceneObject()->SetName("Chest");
    // Being inactive matters only when capturing; Apply still goes through this arm to its hand.
    Find(copy, "Hips/ArmL")->sceneObject()->SetActive(false);
    pose->Apply(copy->transform());
    EXPECT_EQ(tail->transform()->LocalPosition(), Vector3(0.f, -1.f, 0.f));
    EXPECT_EQ(Find(copy, "Hips/Chest")->LocalPosition(), Vector3::Zero()) << "renamed: not posed";
    EXPECT_EQ(Find(copy, "Hips/Chest/Head")->LocalPosition(), Vector3::Zero()) << "nor anything below it";
    SCOPED_TRACE("an inactive bone of the target is posed");
    ExpectSamePose(Find(copy, "Hips/ArmL/HandL"), Find(posed, "Hips/ArmL/HandL"));
}

TEST_F(RigPoseTest, ReportsAMissingRootOrAnEmptyCapture) {
    auto* pose = Asset::Create<RigPose>();
    SceneObject* model = MakeSkeleton("Model");
    model->transform()->SetLocalPosition(Vector3(1.f, 2.f, 3.f));
    // Nothing has been captured yet, so this logs an error and leaves the model where it is. The
    // two null calls below log one error each, which makes three.
    pose->Apply(model->transform());
    EXPECT_TRUE(Logged(LogType::Error, "No rig data"));
    EXPECT_EQ(model->transform()->LocalPosition(), Vector3(1.f, 2.f, 3.f));
    pose->Fetch(nullptr);
    pose->Apply(nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 3u);
    EXPECT_TRUE(Logged(LogType::Error, "Root transform is null."));
}

TEST_F(RigPoseTest, SiblingsOfOneNameFailEveryApplyUntilCapturedAgain) {
    SceneObject* posed = MakeSkeleton("Model");
    SceneObject* arm = Find(posed, "Hips/ArmL")->sceneObject();
    // Hips now has two children called Spine. The pointer is kept because a path could no longer
    // tell them apart.
    arm->SetName("Spine");
    Pose(posed->transform(), 1.f);
    auto* pose = Asset::Create<RigPose>();
    // Capturing accepts the duplicate; it is Apply that throws.
    pose->Fetch(posed->transform());

    SceneObject* copy = MakeSkeleton("Model");
    // The second round shows that a failed attempt is not remembered as a finished one. The copy's
    // root stays at zero although (1, 2, -1) was captured, so the exception comes before the first
    // write.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(pose->Apply(copy->transform()), ArgumentException);
        EXPECT_EQ(copy->transform()->LocalPosition(), Vector3::Zero()) << "nothing changes";
    }
    arm->SetName("ArmL");
    // Renaming the bone is not enough, because the pose still holds the old names until it is
    // captured again.
    pose->Fetch(posed->transform());
    pose->Apply(copy->transform());
    ExpectSamePose(Find(copy, "Hips/ArmL/HandL"), Find(posed, "Hips/ArmL/HandL"));
}

TEST_F(RigPoseTest, ANewCaptureReplacesTheTablesOfTheOldOne) {
    SceneObject* posed = MakeSkeleton("Model");
    Pose(posed->transform(), 1.f);
    auto* pose = Asset::Create<RigPose>();
    pose->Fetch(posed->transform());
    SceneObject* copy = MakeSkeleton("Model");
    // Applying once makes the pose build its lookup tables from the first capture, which is what
    // the second capture has to discard.
    pose->Apply(copy->transform());

    // From seed 5 the head gets 8 and moves from (4, 8, -4) to (8, 16, -8), so stale tables would
    // show up in the comparison.
    Pose(posed->transform(), 5.f);
    pose->Fetch(posed->transform());
    pose->Apply(copy->transform());
    ExpectSamePose(Find(copy, "Hips/Spine/Head"), Find(posed, "Hips/Spine/Head"));
}

TEST_F(RigPoseTest, LoadsNestedRecordsFromContent) {
    // Saved as captured, tables marked built: loading must build them again.
    WriteContent("Data/Pose.json", R"({"asset": {"type": "RigPose", "name": "Pose", "fields": {
        "_isInitialized": true,
        "_transforms": [
          {"Name": "Root", "Position": [0, 1, 0], "Rotation": [0, 0, 0, 1], "Scale": [1, 1, 1],
           "Children": [{"Name": "Hips", "Position": [0, 2, 0], "Rotation": [0, 0, 0, 1], "Scale": [2, 2, 2],
                         "Children": [{"Name": "Spine", "Position": [0, 3, 0]}]}]},
          {"Name": "Hips"}, {"Name": "Spine"}]}}})");
    // Has to come before the load, so that the file just written is the one found.
    UseOwnContent();
    auto* pose = Resources::Load<RigPose>("Data/Pose");
    ASSERT_NE(pose, nullptr);
    // The root is called Root in the content and Anything here, and is posed all the same.
    SceneObject* model = MakeSkeleton("Anything");
    pose->Apply(model->transform());
    EXPECT_EQ(model->transform()->LocalPosition(), Vector3(0.f, 1.f, 0.f));
    EXPECT_EQ(Find(model, "Hips")->LocalScale(), Vector3(2.f, 2.f, 2.f));
    // Local position, so the doubled scale of Hips does not change it.
    EXPECT_EQ(Find(model, "Hips/Spine")->LocalPosition(), Vector3(0.f, 3.f, 0.f));
    EXPECT_EQ(Find(model, "Hips/Spine")->LocalScale(), Vector3::One()) << "an unset scale reads as one";
}

} // namespace rig_pose_test

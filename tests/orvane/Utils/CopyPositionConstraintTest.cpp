/*
 * Checks a constraint that copies one coordinate of a target to one coordinate of its own object.
 * Each test passes its settings as JSON to Follower, which loads a scene with them and returns the
 * constraint, and then steps frames to let it run. The written coordinate is the target's times
 * the multiplier, plus the start coordinate when the offset is on; the other two keep their
 * values.
 */
#include "orvane/Utils/CopyPositionConstraint.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::CopyPositionConstraint;

namespace {

class CopyPositionConstraintTest : public testing_support::EngineTest {
protected:
    // A follower driven by a constraint loaded with these fields, and its target at (3, 0, 5).
    CopyPositionConstraint* Follower(const std::string& fields, const Vector3& start,
                                     const Vector3& parentPosition = Vector3::Zero()) {
        UseOwnContent();
        // `fields` is spliced in after a comma, so it must hold at least one entry and must not
        // end in a comma.
        WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
            {"name": "Target", "id": "target", "transform": {"fields": {"localPosition": [3, 0, 5]}}},
            {"name": "Parent", "transform": {"fields": {"localPosition": )" +
                                             Json(ToJson(parentPosition)).dump() + R"(}},
             "children": [{"name": "Follower", "transform": {"fields": {"localPosition": )" +
                                             Json(ToJson(start)).dump() + R"(}},
                           "components": [{"type": "CopyPositionConstraint", "fields": {"_target": "#target", )" +
                                             fields + "}}]}]}]}}");
        Scene* scene = SceneManager::LoadScene("Main");
        // Parent is the second root object in the JSON, so index 1 depends on that order.
        return scene->GetRootObjects()[1]->transform()->GetChild(0)->GetComponent<CopyPositionConstraint>();
    }
};

TEST_F(CopyPositionConstraintTest, CopiesOneScaledCoordinate) {
    auto* c = Follower(R"("_targetAxis": "X", "_selfAxis": "Y", "_multiplier": 2)", {1, 1, 4});
    Step();
    // The target's x of 3 times 2 gives y = 6, while x and z stay at 1 and 4.
    EXPECT_EQ(c->transform()->Position(), Vector3(1, 6, 4));
}

TEST_F(CopyPositionConstraintTest, TheOffsetAddsTheStartPositionFrameAfterFrame) {
    auto* c =
        Follower(R"("_targetAxis": "X", "_selfAxis": "Y", "_multiplier": 2, "_offset": true)", {1, 1, 4});
    // Three frames must still give 3 × 2 + 1 = 7. Adding the current y instead of the start y
    // would climb to 7, 13 and 19.
    Step(3);
    EXPECT_EQ(c->transform()->Position(), Vector3(1, 7, 4));
    c->Target()->SetPosition({0.5f, 0, 0});
    Step();
    // The start y of 1 still applies after the target has moved: 0.5 × 2 + 1 = 2.
    EXPECT_EQ(c->transform()->Position(), Vector3(1, 2, 4));
}

TEST_F(CopyPositionConstraintTest, LocalSpaceWritesTheLocalPosition) {
    auto* c =
        Follower(R"("_targetAxis": "Z", "_selfAxis": "X", "_selfSpace": "Local")", {1, 1, 1}, {10, 0, 0});
    Step();
    // The target's z of 5 goes to the local x, and the parent at x = 10 makes that 15 in the
    // world.
    EXPECT_EQ(c->transform()->LocalPosition(), Vector3(5, 1, 1));
    EXPECT_EQ(c->transform()->Position(), Vector3(15, 1, 1)) << "the parent still places it";
}

TEST_F(CopyPositionConstraintTest, WithoutATargetItStaysAndWarnsOnce) {
    auto* c = Follower(R"("_targetAxis": "X")", {1, 1, 1});
    c->SetTarget(nullptr);
    Step(3);
    EXPECT_EQ(c->transform()->Position(), Vector3(1, 1, 1));
    // Three frames pass without a target, yet a single warning is logged, so the log isn't flooded
    // on every frame.
    EXPECT_EQ(CountLogs(LogType::Warning), 1u);
}

} // namespace

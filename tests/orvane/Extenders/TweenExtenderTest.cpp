#include "orvane/Extenders/TweenExtender.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace tween_extender_test {

using namespace engine;
using orvane::TweenExtender;

class TweenExtenderTest : public testing_support::EngineTest {};

TEST_F(TweenExtenderTest, AMissingTweenIsTheNextFrameValue) {
    EXPECT_EQ(TweenExtender::WaitForCompletion(Tween()), Routines::NextFrame());
}

Routine WaitForShow(Sequence show, int& doneAt) {
    co_yield TweenExtender::WaitForCompletion(show);
    doneAt = Time::FrameCount();
}

TEST_F(TweenExtenderTest, BounceScaleShowPopsXAndYAndLeavesZ) {
    Transform* t = SceneObject::Create("Button")->transform();
    t->SetLocalScale({2, 2, 2});
    int doneAt = -1;
    Sequence show = TweenExtender::DOBounceScaleShow(t);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.0001f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 0.0001f);
    Routines::Run(WaitForShow(show, doneAt));
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1); // y is done after 1 s
    EXPECT_NE(t->LocalScale().x, 1.f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().z, 2);
    Step();
    EXPECT_EQ(doneAt, 14);
}

} // namespace tween_extender_test

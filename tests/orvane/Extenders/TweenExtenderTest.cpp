/*
 * Checks the tween helpers by stepping the engine in 0.1 s frames and reading transforms and alpha
 * between steps. A small routine waits on a sequence and records the frame in which it resumes,
 * which ties the waiting helper to the show animation.
 */
#include "orvane/Extenders/TweenExtender.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace tween_extender_test {

using namespace engine;
using orvane::TweenExtender;

class TweenExtenderTest : public testing_support::EngineTest {};

TEST_F(TweenExtenderTest, AMissingTweenIsTheNextFrameValue) {
    // An empty tween has nothing to wait for, so a routine yielding this value simply goes on in
    // the next frame.
    EXPECT_EQ(TweenExtender::WaitForCompletion(Tween()), Routines::NextFrame());
}

// Writes through the reference after resuming, so the caller's variable must outlive the routine.
Routine WaitForShow(Sequence show, int& doneAt) {
    co_yield TweenExtender::WaitForCompletion(show);
    doneAt = Time::FrameCount();
}

TEST_F(TweenExtenderTest, BounceScaleShowPopsXAndYAndLeavesZ) {
    Transform* t = SceneObject::Create("Button")->transform();
    t->SetLocalScale({2, 2, 2});
    int doneAt = -1;
    Sequence show = TweenExtender::DOBounceScaleShow(t);
    // The start scale is set by the call itself, before any step, so the button is never seen at
    // its old size.
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.0001f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 0.0001f);
    Routines::Run(WaitForShow(show, doneAt));
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1); // y is done after 1 s
    // After 10 steps of 0.1 s x is still moving; three more bring it to its end at 1.3 s.
    EXPECT_NE(t->LocalScale().x, 1.f);
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().z, 2);
    Step();
    // The steps add up to 10 + 3 + 1 = 14. The initial -1 would remain if the routine had never
    // resumed.
    EXPECT_EQ(doneAt, 14);
}

TEST_F(TweenExtenderTest, FadeSlideShowsFadeInWhileSlidingBackIntoPlace) {
    RectTransform* banner = RectTransform::Create("Banner", nullptr);
    banner->SetAnchoredPosition({0, 40});
    auto* group = banner->sceneObject()->AddComponent<CanvasGroup>();
    TweenExtender::DOFadeSlideShow(group, -100);
    EXPECT_EQ(group->Alpha(), 0);
    // The offset is added to the resting place: 40 - 100 = -60. The slide then ends at 40 again.
    EXPECT_EQ(banner->AnchoredPosition().y, -60);
    Step(3, 0.1f);
    // The fade is over after 0.3 s while the slide still runs; it needs up to 0.5 s.
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_LT(banner->AnchoredPosition().y, 40);
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(banner->AnchoredPosition().y, 40);

    RectTransform* label = RectTransform::Create("Label", nullptr);
    auto* image = label->sceneObject()->AddComponent<Image>();
    TweenExtender::DOFadeSlideShow(image);
    EXPECT_EQ(image->color().a, 0);
    // No offset was passed, so starting from 0 this pins the default of -100.
    EXPECT_EQ(label->AnchoredPosition().y, -100);
    Step(5, 0.1f);
    EXPECT_EQ(image->color().a, 1);
    EXPECT_FLOAT_EQ(label->AnchoredPosition().y, 0);
}

} // namespace tween_extender_test

/*
 * Checks the tween shortcuts for interface elements: anchored position, size, colour, alpha and
 * image fill. Tests build a rect, run several tweens on it side by side and read the properties
 * after the last one has ended, which shows that each writes only its own part. End values are
 * mostly compared exactly, since a finished tween should land on its end without rounding.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_tweens_test {

using namespace engine;

class UiTweensTest : public testing_support::EngineTest {
protected:
    RectTransform* MakeRect(const char* name) { return RectTransform::Create(name, nullptr); }
};

TEST_F(UiTweensTest, AnchoredPositionAndSizeTweenPerAxisOrWhole) {
    RectTransform* rect = MakeRect("Panel");
    rect->SetAnchoredPosition({10, 20});
    // This tween and the next drive one axis each of the same vector at the same time. If either
    // wrote the whole vector, it would overwrite the other's progress.
    DOAnchorPosY(rect, -1700, 0.5f).SetEase(Ease::Linear);
    DOAnchorPosX(rect, 80, 0.5f).SetEase(Ease::Linear);
    DOSizeDelta(rect, {300, 50}, 0.5f);
    Step(5, 0.1f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(80, -1700));
    EXPECT_EQ(rect->SizeDelta(), Vector2(300, 50));
    DOAnchorPos(rect, {0, 0}, 0.5f);
    Step(5, 0.1f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(UiTweensTest, AnchoredShakesAndPunchesStayInThePlaneAndReturn) {
    RectTransform* rect = MakeRect("Bar");
    rect->SetAnchoredPosition({5, 5});
    Random::InitState(11);
    // With no strength on x, that axis must stay at exactly 5 during the shake. Ten steps of 0.05
    // s cover its 0.5 s.
    DOShakeAnchorPos(rect, 0.5f, Vector2(0, 10), 15, 90);
    Step(3, 0.05f);
    EXPECT_EQ(rect->AnchoredPosition().x, 5);
    EXPECT_NE(rect->AnchoredPosition().y, 5);
    Step(7, 0.05f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 5));
    DOPunchAnchorPos(rect, {0, 20}, 0.3f);
    Step(6, 0.05f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 5, 1e-4f);
}

TEST_F(UiTweensTest, FadesOfGraphicsAndGroupsAndImageFills) {
    RectTransform* rect = MakeRect("Icon");
    auto* image = rect->sceneObject()->AddComponent<Image>();
    auto* group = rect->sceneObject()->AddComponent<CanvasGroup>();
    image->SetColor({1, 0, 0, 1});
    // The target's type picks the shortcut: for an image the fade changes only the alpha of its
    // colour, for a group it changes the group's own alpha.
    DOFade(image, 0, 0.25f);
    DOFade(group, 0.5f, 0.25f);
    DOFillAmount(image, 0.25f, 0.25f);
    // 0.3 s goes past the 0.25 s of all three tweens.
    Step(3, 0.1f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0));
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(image->FillAmount(), 0.25f);
    DOColor(image, Color::White(), 0.2f);
    Step(2, 0.1f);
    EXPECT_EQ(image->color(), Color::White());
    // The finished tweens have already been removed, so none is left to kill.
    EXPECT_EQ(Tweens::Kill(image), 0);
}

} // namespace ui_tweens_test

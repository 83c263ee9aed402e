/*
 * Checks two layout helpers on small hierarchies built in code: finding the outermost canvas above
 * a given one, and stretching a rectangle over its parent. The canvas test compares the helper
 * with the engine's own root lookup after a canvas is disabled, where the two differ.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "orvane/Extenders/CanvasExtender.h"
#include "orvane/Extenders/RectTransformExtender.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UIExtendersTest : public testing_support::EngineTest {
protected:
    // Creates an object with a RectTransform and puts a canvas on it; without a parent it becomes
    // a root.
    static Canvas* CanvasOn(const char* name, Transform* parent = nullptr) {
        return RectTransform::Create(name, parent)->sceneObject()->AddComponent<Canvas>();
    }
};

TEST_F(UIExtendersTest, SafeRootCanvasIsTheOutermostCanvasAbove) {
    Canvas* single = CanvasOn("Single");
    EXPECT_EQ(orvane::CanvasExtender::SafeRootCanvas(single), single);

    Canvas* outer = CanvasOn("Outer");
    Canvas* middle = CanvasOn("Middle", outer->transform());
    // This level has no canvas, so the search must carry on past ancestors that lack one.
    SceneObject* plain = RectTransform::Create("Plain", middle->transform())->sceneObject();
    Canvas* inner = CanvasOn("Inner", plain->transform());
    EXPECT_EQ(orvane::CanvasExtender::SafeRootCanvas(inner), outer);

    // With the outer canvas switched off, the engine's root of the inner one is the middle one,
    // which sits below another canvas all the same.
    outer->SetEnabled(false);
    EXPECT_EQ(inner->RootCanvas(), middle);
    EXPECT_EQ(orvane::CanvasExtender::SafeRootCanvas(inner), outer);
}

TEST_F(UIExtendersTest, FitToParentCoversTheParentExactly) {
    RectTransform* parent = RectTransform::Create("Panel");
    parent->SetSizeDelta({400, 300});
    RectTransform* child = RectTransform::Create("Fill", parent);
    // Anchors, size, position and scale all start away from the expected result, so a property the
    // helper left alone would show up in the checks below.
    child->SetAnchorMin({0.5f, 0.5f});
    child->SetAnchorMax({0.5f, 0.5f});
    child->SetSizeDelta({50, 20});
    child->SetAnchoredPosition({12, -7});
    child->SetLocalScale({2, 2, 2});
    orvane::RectTransformExtender::FitToParent(child);
    EXPECT_EQ(child->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(child->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(child->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(child->OffsetMax(), Vector2(0, 0));
    EXPECT_EQ(child->LocalScale(), Vector3(1, 1, 1));
    // With anchors from 0 to 1 and zero offsets the size follows the parent alone: 50 x 20 becomes
    // 400 x 300.
    EXPECT_EQ(child->rect().width, 400);
    EXPECT_EQ(child->rect().height, 300);
}

} // namespace

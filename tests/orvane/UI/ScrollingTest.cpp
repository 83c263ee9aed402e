/*
 * Drives scroll views with simulated fingers and a mouse wheel, and checks where their content
 * ends up; a second fixture checks a world-space marker that moves onto a screen canvas. Input
 * calls only describe what the pointers do, and the Step that follows lets the views react, so
 * expectations come after it. MakeView builds the view and leaves its content in the fixture for
 * the tests to measure. The numbers assume a 1080 by 1920 screen, whose centre is (540, 960).
 */
#include "TestScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "orvane/FX/Billboard.h"
#include "orvane/UI/ResetScrollRectOnEnable.h"
#include "orvane/UI/UIClampScrolling.h"
#include "orvane/UI/UIWorldToScreen.h"
#include "orvane/UI/ZoomableScrollRect.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane_ui_test::TestScreen;

namespace {

// The content rect is shared through the fixture because MakeView returns just the scroll
// component.
class ScrollingTest : public testing_support::EngineTest {
protected:
    // A view of `size` at the screen's centre over content of `contentSize`, centred on it.
    template <class T>
    T* MakeView(Vector2 size, Vector2 contentSize) {
        auto* canvas = RectTransform::Create("Canvas");
        canvas->sceneObject()->AddComponent<Canvas>();
        canvas->sceneObject()->AddComponent<GraphicRaycaster>();
        auto* view = RectTransform::Create("View", canvas);
        view->SetSizeDelta(size);
        // The Image gives the raycaster something to hit, so touches within the view reach the
        // scroll component.
        view->sceneObject()->AddComponent<Image>();
        content = RectTransform::Create("Content", view);
        content->SetSizeDelta(contentSize);
        auto* scroll = view->sceneObject()->AddComponent<T>();
        scroll->SetContent(content);
        // Without inertia the content stops with the fingers, so positions can be compared
        // exactly. Tests that need a drag velocity turn it back on.
        scroll->SetInertia(false);
        return scroll;
    }
    // Null until MakeView has run.
    RectTransform* content = nullptr;
};

TEST_F(ScrollingTest, TwoFingersZoomAboutTheirCentreAndTheWheelByTenPercent) {
    auto* zoom = MakeView<orvane::ZoomableScrollRect>({1000, 1000}, {1000, 1000});
    // The content is exactly as large as the view, so a bounded movement type would pull it back
    // once the pinch moved or scaled it.
    zoom->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The pinch begins between x 340 and 540: its centre, 100 left of the content's, becomes the
    // content's pivot, without moving the content.
    Input::TouchDown(0, {390, 960});
    Input::TouchDown(1, {490, 960});
    // Both fingers move 50 outwards, which leaves their midpoint at x 440 and makes the starting
    // distance 200.
    Input::TouchMove(0, {340, 960});
    Input::TouchMove(1, {540, 960});
    Step(2);
    // The content spans x 40 to 1040, so the midpoint gives (440 - 40) / 1000 = 0.4.
    EXPECT_NEAR(content->Pivot().x, 0.4f, 1e-5f);
    EXPECT_NEAR(content->Pivot().y, 0.5f, 1e-5f);
    std::array<Vector3, 4> corners;
    content->GetWorldCorners(corners);
    // Corner 0 is the bottom left: 540 - 500 = 40, as before the pivot changed.
    EXPECT_NEAR(corners[0].x, 40, 1e-3f);
    Input::TouchMove(0, {240, 960});
    Input::TouchMove(1, {640, 960});
    Step();
    // The fingers are now 400 apart against 200 at the start, so the scale is 400 / 200 = 2.
    EXPECT_NEAR(content->LocalScale().x, 2, 1e-4f);

    // A third finger restarts the pinch from the newest two: no jump.
    Input::TouchDown(2, {540, 1300});
    // The newest pair is now (640, 960) and (540, 1400), about 451 apart. Measured against the old
    // start of 200, that would give a scale near 2.26 instead of 2.
    Input::TouchMove(2, {540, 1400});
    Step(2);
    EXPECT_NEAR(content->LocalScale().x, 2, 1e-3f);
    // The first finger ending leaves the newest two pinching on.
    Input::TouchUp(0);
    Step();
    EXPECT_NEAR(content->LocalScale().x, 2, 1e-3f);
    // The newest ending restarts from the two left.
    Input::TouchUp(2);
    Step();
    EXPECT_NEAR(content->LocalScale().x, 2, 1e-3f);
    Input::TouchUp(1);
    Step();

    zoom->SetZoomMax(2.1f);
    // The wheel acts on what lies under the pointer, so the pointer is put over the view first.
    Input::MouseMove({540, 960});
    Input::Scroll({0, 1});
    Step(2);
    // One notch up asks for 2 * 1.1 = 2.2, which the maximum cuts to 2.1.
    EXPECT_NEAR(content->LocalScale().x, 2.1f, 1e-4f);
    Input::Scroll({0, -1});
    Step();
    // One notch down gives 2.1 * 0.9 = 1.89. Had the uncut 2.2 been remembered, the result would
    // be 1.98.
    EXPECT_NEAR(content->LocalScale().x, 1.89f, 1e-4f);
}

TEST_F(ScrollingTest, APinchIsClampedToTheZoomRange) {
    auto* zoom = MakeView<orvane::ZoomableScrollRect>({1000, 1000}, {1000, 1000});
    zoom->SetMovementType(ScrollRect::MovementType::Unrestricted);
    zoom->SetZoomMax(1.5f);
    Input::TouchDown(0, {490, 960});
    Input::TouchDown(1, {590, 960});
    Input::TouchMove(0, {440, 960});
    Input::TouchMove(1, {640, 960});
    // The second pair of moves widens the pinch from 200 to 600, asking for a scale of 3, twice
    // the maximum.
    Input::TouchMove(0, {240, 960});
    Input::TouchMove(1, {840, 960});
    Step(3);
    EXPECT_NEAR(content->LocalScale().x, 1.5f, 1e-4f);

    // A finger whose drag began while the view was disabled ends: the pinch keeps its start, so
    // pinching in from beyond the bound stays at the bound until the distance passes it.
    Input::TouchDown(2, {540, 1300});
    Step();
    // The third finger starts to move while the view is disabled, so the view sees the end of a
    // drag whose beginning it never handled.
    zoom->SetEnabled(false);
    Input::TouchMove(2, {540, 1400});
    Step();
    zoom->SetEnabled(true);
    Input::TouchUp(2);
    Step();
    // The distance shrinks to 500, and 500 / 200 = 2.5 is still above the maximum. A pinch
    // restarted at 600 with scale 1.5 would instead drop to 1.25.
    Input::TouchMove(0, {290, 960});
    Input::TouchMove(1, {790, 960});
    Step(2);
    EXPECT_NEAR(content->LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(ScrollingTest, ClampScrollingPinsTheChosenEdgesOnly) {
    auto* scroll = MakeView<ScrollRect>({400, 400}, {400, 1200});
    // The clamp reads the drag's velocity, which inertia keeps.
    scroll->SetInertia(true);
    scroll->SetHorizontal(false);
    // Both anchors lie on the view's top edge and span its width, so a size delta of (0, 1200)
    // means the view's width and a height of 1200. With the pivot at the top too, anchored
    // position 0 lines up the two top edges.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    auto* clamp = scroll->sceneObject()->AddComponent<orvane::UIClampScrolling>();
    clamp->SetClamp(orvane::UIClampScrolling::Side::Top);
    // Switching the clamp off and on means the pinning below is checked on a clamp that has been
    // enabled again.
    clamp->SetEnabled(false);
    clamp->SetEnabled(true);
    Step();
    // Pulling down past the top: pinned there.
    Input::TouchDown(0, {540, 960});
    // The finger goes from 960 to 760 in seven small moves rather than one jump, and eight frames
    // follow to take them in.
    for (int y = 940; y >= 760; y -= 30)
        Input::TouchMove(0, {540, float(y)});
    Step(8);
    // Position 1 is the top and 0 the bottom. A gap above the content would read as more than 1.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f);
    Input::TouchUp(0);
    Step(2);
    // Pulling up past the bottom overscrolls.
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    Input::TouchDown(0, {540, 960});
    for (int y = 980; y <= 1160; y += 30)
        Input::TouchMove(0, {540, float(y)});
    Step(8);
    // The content can travel 1200 - 400 = 800, so -0.01 is an overscroll of 8 units. The bottom is
    // not among the clamped sides, so it may give.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), -0.01f);
    Input::TouchUp(0);
    Step();

    // With no scroll view on its object the clamp has nothing to act on and ends up disabled.
    auto* lone = RectTransform::Create("Lone")->sceneObject()->AddComponent<orvane::UIClampScrolling>();
    EXPECT_FALSE(lone->Enabled());
}

TEST_F(ScrollingTest, AHorizontalViewStillClampsItsSides) {
    auto* scroll = MakeView<ScrollRect>({400, 400}, {1200, 400});
    scroll->SetInertia(true);
    scroll->SetVertical(false);
    auto* clamp = scroll->sceneObject()->AddComponent<orvane::UIClampScrolling>();
    // Sides are flags and can be combined. The drag below tries the left one.
    clamp->SetClamp(orvane::UIClampScrolling::Side::Left | orvane::UIClampScrolling::Side::Right);
    scroll->SetHorizontalNormalizedPosition(0);
    Step();
    Input::TouchDown(0, {540, 960});
    // Dragging right from the left end pulls the content's left edge into the view, which
    // unclamped would read as less than 0.
    for (int x = 560; x <= 740; x += 30)
        Input::TouchMove(0, {float(x), 960});
    Step(8);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-3f);
    Input::TouchUp(0);
    Step();
}

TEST_F(ScrollingTest, AResetViewReturnsToItsFirstFramesPosition) {
    auto* scroll = MakeView<ScrollRect>({400, 400}, {400, 1200});
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Set before the component's first frame, so this is the position it has to remember.
    scroll->SetVerticalNormalizedPosition(0.75f);
    scroll->sceneObject()->AddComponent<orvane::ResetScrollRectOnEnable>();
    Step();
    // A later move must not replace the remembered 0.75.
    scroll->SetVerticalNormalizedPosition(0.2f);
    Step();
    scroll->sceneObject()->SetActive(false);
    scroll->sceneObject()->SetActive(true);
    // No frame is stepped after the reactivation, so the position must already be restored when
    // SetActive returns.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
}

class WorldToScreenTest : public testing_support::EngineTest {
protected:
    // The base set-up comes first because writing content and loading a scene need a running
    // engine.
    void SetUp() override {
        EngineTest::SetUp();
        // The marker sits at (2, 3, 0) under a holder at (1, 1, 0), and names its slot and camera
        // by id. Of the two screens, Other starts with its component disabled, so it counts as
        // hidden. The marker's rotation and Face's turn are there to be undone.
        WriteContent("Scenes/W.json", R"({"scene": {"objects": [
            {"name": "Eye", "id": "eye", "tag": "MainCamera", "transform": {"fields": {"localPosition": [0, 0, -10]}},
             "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5}}]},
            {"name": "Screen", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"}, {"type": "TestScreen"}],
             "children": [{"name": "Slot", "id": "slot", "transform": {"type": "RectTransform"}}]},
            {"name": "Other", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"}, {"type": "TestScreen", "enabled": false}],
             "children": [{"name": "Slot", "id": "otherSlot", "transform": {"type": "RectTransform"}}]},
            {"name": "Holder", "transform": {"fields": {"localPosition": [1, 1, 0]}}, "children": [
                {"name": "Marker", "transform": {"type": "RectTransform", "fields": {"localPosition": [2, 3, 0],
                                                                                     "localRotation": [0, 0, 30]}},
                 "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}, {"type": "GraphicRaycaster"},
                                {"type": "UIWorldToScreen", "fields": {"_parent": "#slot", "_camera": "#eye"}}],
                 "children": [{"name": "Face", "active": false, "transform": {"fields": {"localRotation": [0, 90, 0]}},
                               "components": [{"type": "Billboard"}]}]}]}
        ]}})");
        UseOwnContent();
        SceneManager::LoadScene("W");
        marker = Object::FindFirstObjectByType<orvane::UIWorldToScreen>();
    }
    orvane::UIWorldToScreen* marker = nullptr;
};

TEST_F(WorldToScreenTest, TheMarkerMovesIntoItsScreenAndFollowsTheWorldPoint) {
    ASSERT_NE(marker, nullptr);
    Step();
    // Once the marker has moved to the screen, this object stays under the holder to keep the
    // world point it follows.
    SceneObject* anchor = SceneObject::Find("Holder/Marker Target");
    ASSERT_NE(anchor, nullptr);
    // The holder's offset plus the marker's own: (1 + 2, 1 + 3, 0).
    EXPECT_EQ(anchor->transform()->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(marker->transform()->Parent()->Name(), "Slot");
    EXPECT_NEAR(marker->transform()->LocalScale().x, 2.8125f, 1e-5f);
    // The 30 degrees from the scene are dropped, so the marker stands upright on the screen.
    EXPECT_EQ(marker->transform()->LocalRotation(), Quaternion::Identity());
    // Its own canvas and raycaster are gone.
    EXPECT_EQ(marker->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(marker->GetComponent<GraphicRaycaster>(), nullptr);
    // So is the billboard below it, even inactive, and its turn is undone.
    Transform* face = marker->transform()->Find("Face");
    EXPECT_EQ(face->sceneObject()->GetComponent<orvane::Billboard>(), nullptr);
    EXPECT_EQ(face->LocalRotation(), Quaternion::Identity());
    Step();
    // The orthographic size of 5 shows 10 units over 1920 pixels, or 192 per unit, so the point
    // lies near (540 + 576, 960 + 768) = (1116, 1728).
    Vector3 screen = marker->camera()->WorldToScreenPoint(Vector3(3, 4, 0));
    EXPECT_NEAR(marker->transform()->Position().x, screen.x, 1e-2f);
    EXPECT_NEAR(marker->transform()->Position().y, screen.y, 1e-2f);
    // The camera's depth is discarded, which keeps the marker in the canvas plane.
    EXPECT_EQ(marker->transform()->Position().z, 0.0f);

    auto* screenCanvas = SceneObject::Find("Screen")->GetComponent<TestScreen>();
    screenCanvas->SetEnabled(false);
    EXPECT_FALSE(marker->Enabled());
    screenCanvas->SetEnabled(true);
    EXPECT_TRUE(marker->Enabled());

    // Moved to a hidden screen: it leaves the first, joins the second, and is made once.
    Transform* otherSlot = SceneObject::Find("Other")->transform()->Find("Slot");
    marker->SetParent(otherSlot);
    EXPECT_FALSE(marker->Enabled());
    EXPECT_NEAR(marker->transform()->LocalScale().x, 2.8125f, 1e-5f);
    // Switching the first screen off and on would enable the marker if it were still subscribed
    // there.
    screenCanvas->SetEnabled(false);
    screenCanvas->SetEnabled(true);
    EXPECT_FALSE(marker->Enabled());
    // Changing the parent must reuse the existing anchor, so exactly one child of the holder may
    // carry its name.
    int anchors = 0;
    for (Transform* t : {SceneObject::Find("Holder")->transform()})
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            anchors += t->GetChild(i)->Name() == "Marker Target";
    EXPECT_EQ(anchors, 1);

    // The anchor goes with the component.
    Object::Destroy(marker->sceneObject());
    Step();
    EXPECT_EQ(SceneObject::Find("Holder/Marker Target"), nullptr);
    // Both screens raise an event after the marker is gone. A subscription left behind would call
    // into a destroyed object here.
    screenCanvas->SetEnabled(false);
    SceneObject::Find("Other")->GetComponent<TestScreen>()->SetEnabled(true);
}

} // namespace

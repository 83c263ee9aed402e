/*
 * Checks the geometry of rectangles placed by anchors, pivot, size and offsets, and that the
 * anchored position and the plain transform position stay in step whichever one is written. Most
 * tests hang their rectangles under one 400 × 200 parent centred on a 1080 × 1920 canvas, so
 * expected numbers can be worked out by hand from the parent's edges. Later tests cover
 * reparenting, copying, loading from content and converting screen points into a rectangle's own
 * space.
 */
#include "UITestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RectTransformTest : public ui_test::UITest {
protected:
    // A 400 × 200 parent centred on the screen's canvas.
    RectTransform* Parent() {
        // Built on first use and then reused, so repeated calls within a test give the same
        // parent. A test that does not call it gets no canvas from here.
        if (!_parent) _parent = MakeRect("Parent", MakeCanvas("Canvas")->transform(), {}, {400, 200});
        return _parent;
    }

private:
    RectTransform* _parent = nullptr;
};

// Compares within a small tolerance, since the positions come out of float arithmetic through
// several transforms.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;     // expected local rectangle
    Vector2 local; // expected local position (x, y)
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    // The size is sizeDelta plus the anchors' span of the parent, and the rectangle starts at
    // minus pivot times size. For "stretched, inset" that is 400 - 40 = 360 by 200 - 60 = 140,
    // starting at (-180, -70). The local position is the anchor point, measured from the parent's
    // pivot, plus the anchored position: for the top-left corner, (-200, 100) + (5, -5) = (-195,
    // 95).
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretched, inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -60},
         {-10, -10},
         {-180, -70, 360, 140},
         {-10, -10}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {0, -50, 100, 50}, {-195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 8}, {-200, 0, 400, 30}, {0, -92}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = RectTransform::Create(c.name, Parent());
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        Rect r = rt->rect();
        ExpectNear(r.Position(), c.rect.Position());
        ExpectNear(r.Size(), c.rect.Size());
        ExpectNear(Vector2(rt->LocalPosition().x, rt->LocalPosition().y), c.local);
        // Reads the anchored position back, to show that the layout did not alter the written
        // value.
        ExpectNear(rt->AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndWorldCornersAreInScreenPixels) {
    auto* rt = RectTransform::Create("Panel", Parent());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Offsets run from the anchors to the rectangle's corners: the lower left moves in by (10,
    // 20), the upper right by (30, 40). That leaves 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectNear(rt->OffsetMin(), {10, 20});
    ExpectNear(rt->OffsetMax(), {-30, -40});
    ExpectNear(rt->rect().Size(), {360, 140});

    // The parent spans x 340..740 and y 860..1060 on the 1080 × 1920 screen.
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom right.
    ExpectNear(corners[0], {350, 880, 0});
    ExpectNear(corners[1], {350, 1020, 0});
    ExpectNear(corners[2], {710, 1020, 0});
    ExpectNear(corners[3], {710, 880, 0});

    // The anchors stay stretched across the parent's 400, so a width of 100 has to be stored as a
    // sizeDelta of 100 - 400 = -300.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-3f);
    EXPECT_NEAR(rt->SizeDelta().x, -300, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    auto* top = RectTransform::Create("Top", Parent());
    top->SetAnchorMin({0.5f, 1});
    top->SetAnchorMax({0.5f, 1});
    top->SetAnchoredPosition({0, -10});
    auto* fill = RectTransform::Create("Fill", Parent());
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    auto* grandchild = RectTransform::Create("Corner", fill);
    grandchild->SetAnchorMin({1, 1});
    grandchild->SetAnchorMax({1, 1});

    // Resized after the children were placed, so they must follow without being written again.
    Parent()->SetSizeDelta({400, 600});

    ExpectNear(top->AnchoredPosition(), {0, -10});
    // The parent's top edge is now at 600 / 2 = 300 above its centre, and the anchored offset
    // takes off 10.
    EXPECT_NEAR(top->LocalPosition().y, 290, 1e-3f);
    ExpectNear(fill->rect().Size(), {400, 600});
    // The grandchild hangs on the corner of a rectangle that itself stretched, so the change has
    // to pass down two levels.
    ExpectNear(Vector2(grandchild->LocalPosition().x, grandchild->LocalPosition().y), {200, 300});
}

TEST_F(RectTransformTest, PlainTransformMovesAndReparentingKeepTheModelConsistent) {
    auto* rt = MakeRect("Item", Parent(), {0, 0}, {50, 50});
    // New anchors keep the anchored position: the element moves to the parent's bottom-left.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    ExpectNear(rt->AnchoredPosition(), {0, 0});
    ExpectNear(rt->Position(), {340, 860, 0});

    // Moved as a plain transform (as a position tween does): the anchored position follows.
    rt->SetPosition(Vector3(400, 900, 0));
    // The anchors are at the parent's bottom left, (340, 860) on the screen, so (400, 900) lies
    // (60, 40) away from them.
    ExpectNear(rt->AnchoredPosition(), {60, 40});
    rt->Translate(Vector3(10, 0, 0), Space::World);
    ExpectNear(rt->AnchoredPosition(), {70, 40});

    auto* other = MakeRect("Other", Parent()->Parent(), {0, 400}, {1000, 100});
    // Without keeping the world position, the anchored position is carried over. The new parent's
    // bottom left is (-500, -50) from its centre, so the local position becomes (-430, -10).
    rt->SetParent(other, false);
    ExpectNear(rt->AnchoredPosition(), {70, 40});
    ExpectNear(Vector2(rt->LocalPosition().x, rt->LocalPosition().y), {-430, -10});

    Vector3 world = rt->Position();
    // Keeping the world position works the other way round: the item stays put on the screen and
    // its anchored position is worked out anew from this parent's corner.
    rt->SetParent(Parent(), true);
    ExpectNear(rt->Position(), world);
    ExpectNear(rt->AnchoredPosition(), {Vector2(world.x - 340, world.y - 860)});
}

TEST_F(RectTransformTest, AddingARectangleToAPlainObjectKeepsItsPlaceAndChildren) {
    auto* object = SceneObject::Create("Plain", Parent());
    object->transform()->SetLocalPosition(Vector3(30, 40, 5));
    auto* child = SceneObject::Create("Child", object->transform());
    // Replaces the object's transform, so pointers to the old one must not be used from here on.
    // The object's place, its parent and its child have to move over to the new transform.
    auto* rt = object->AddComponent<RectTransform>();
    ASSERT_EQ(object->transform(), rt);
    ExpectNear(rt->LocalPosition(), {30, 40, 5});
    ExpectNear(rt->AnchoredPosition3D(), {30, 40, 5});
    EXPECT_EQ(child->transform()->Parent(), rt);
    EXPECT_EQ(rt->Parent(), Parent());
}

TEST_F(RectTransformTest, InstantiateCopiesTheAnchoredPlacement) {
    auto* item = MakeRect("Item", Parent(), {0, 0}, {40, 40});
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({0, 1});
    item->SetAnchoredPosition({20, -20});
    auto* inner = MakeRect("Inner", item, {5, 5}, {10, 10});
    // A move through the plain transform since the last anchored write must be copied too.
    inner->SetLocalPosition(Vector3(7, 8, 0));

    auto* wide = MakeRect("Wide", Parent()->Parent(), {0, 0}, {1000, 1000});
    auto* copy = Object::Instantiate(item, wide, false);
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->AnchoredPosition(), {20, -20});
    // The anchors are at the top left, which for the wide parent is (-500, 500) from its centre;
    // adding (20, -20) gives the result. Copying the local position instead would have put the
    // copy elsewhere.
    ExpectNear(Vector2(copy->LocalPosition().x, copy->LocalPosition().y), {-480, 480});
    // Find returns a plain Transform, so the cast also checks that the copied child is still a
    // RectTransform.
    auto* innerCopy = dynamic_cast<RectTransform*>(copy->Find("Inner"));
    ASSERT_NE(innerCopy, nullptr);
    ExpectNear(innerCopy->AnchoredPosition(), {7, 8});
}

TEST_F(RectTransformTest, ContentPlacesRectanglesByAnchoredOrLocalPosition) {
    WriteContent("Scenes/Ui.json", R"({"scene": {"objects": [
        {"name": "Canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas"}],
         "children": [
            {"name": "Corner", "transform": {"type": "RectTransform", "fields": {
                "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [200, 80],
                "anchoredPosition": [-10, -20]}}},
            {"name": "Loose", "transform": {"type": "RectTransform", "fields": {"localPosition": [15, 25, 0]}}}
         ]}
    ]}})");
    UseOwnContent();
    SceneManager::LoadScene("Ui");
    auto* corner = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Corner")->transform());
    auto* loose = dynamic_cast<RectTransform*>(SceneObject::Find("Canvas/Loose")->transform());
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(loose, nullptr);
    std::array<Vector3, 4> corners;
    corner->GetWorldCorners(corners);
    // The anchor and the pivot are both the top-right corner: (1080, 1920) + (-10, -20) = (1070,
    // 1900). Taking off the size of 200 × 80 gives the bottom left, (870, 1820).
    ExpectNear(corners[2], {1070, 1900, 0});
    ExpectNear(corners[0], {870, 1820, 0});
    // Content gave just a local position; with the default centre anchors the anchored position
    // must come out the same.
    ExpectNear(loose->AnchoredPosition(), {15, 25});
}

TEST_F(RectTransformTest, ScreenPointsConvertIntoTheRectangle) {
    auto* rt = MakeRect("Box", Parent(), {0, 0}, {100, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {560, 930}, nullptr, local));
    ExpectNear(local, {20, -30});
    // The box spans x 490..590 and y 910..1010, so this is its top-right corner, and the edge
    // counts as inside. One pixel further, at x = 591, is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {590, 1010}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {591, 960}, nullptr));
    // Padding shrinks (positive) or grows (negative) the area.
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*rt, {580, 960}, nullptr, Vector4(0, 0, 20, 0)));
    // The third padding value acts on the right edge: 20 pulled it in to 570, leaving x = 580
    // outside, and -20 pushes it out to 610, which takes in x = 600.
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(*rt, {600, 960}, nullptr, Vector4(0, 0, -20, 0)));

    rt->SetLocalEulerAngles(Vector3(0, 0, 90));
    rt->SetLocalScale(Vector3(2, 1, 1));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {540, 1000}, nullptr, local));
    // The conversion has to undo both rotation and scale: local (20, 0) is scaled to (40, 0) and
    // turned by 90 degrees to (0, 40), which is the point 40 pixels above the box's centre at
    // (540, 960).
    ExpectNear(local, {20, 0});
}

} // namespace

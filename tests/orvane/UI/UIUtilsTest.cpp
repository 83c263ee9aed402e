/*
 * Covers two parts of UIUtils: RefreshList, which fills a parent with copies of a template child,
 * and the blockers, which cover a canvas and take its touches. UIUtilsTest builds a list whose
 * only child is an inactive template with a label beneath it, and its tests step a frame before
 * reading the child names so that removed children are gone. BlockerTest builds a canvas with one
 * button that counts its clicks, so a count of zero shows that the blocker took the touch.
 */
#include "orvane/UI/UIUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/CancellationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane::UIUtils;

namespace {

class UIUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        list = RectTransform::Create("List");
        templ = RectTransform::Create("Item", list);
        // The label sits below the template, so each copy has a label of its own that RefreshList
        // can hand to the callback in place of this one.
        label = RectTransform::Create("Label", templ)->sceneObject()->AddComponent<Label>();
        templ->sceneObject()->SetActive(false);
    }

    // Names the children in sibling order, leaving out those already destroyed but still attached
    // to the list.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (!list->GetChild(i)->sceneObject()->IsDestroyed()) names.push_back(list->GetChild(i)->Name());
        return names;
    }

    RectTransform* list = nullptr;
    RectTransform* templ = nullptr;
    Label* label = nullptr;
};

TEST_F(UIUtilsTest, EachItemGetsAFilledNumberedCopyActivatedBeforeTheNext) {
    // Placed ahead of the template, to show that siblings on that side are cleared as well.
    RectTransform::Create("Header", list)->transform()->SetAsFirstSibling();
    std::vector<std::string> data = {"a", "b", "c"};
    std::vector<int> indices;
    std::vector<Label*> filled;
    UIUtils::RefreshList(templ, data, label, [&](Label* l, const std::string& item, int index) {
        // Filled while inactive, after the previous copy was activated.
        EXPECT_FALSE(l->sceneObject()->ActiveInHierarchy());
        if (!filled.empty()) {
            EXPECT_TRUE(filled.back()->sceneObject()->ActiveInHierarchy());
        }
        // The callback must get the label inside the copy; writing to the template's label would
        // change the source of later copies.
        EXPECT_NE(l, label);
        l->SetText(item);
        indices.push_back(index);
        filled.push_back(l);
    });
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    Step();
    // The hand-placed header goes too: only the template is kept.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item", "Item 1", "Item 2", "Item 3"}));
    EXPECT_EQ(filled[1]->Text(), "b");
    // Copies are named after the template with a number from 1, while the callback index starts at
    // 0, so index 1 belongs to "Item 2".
    EXPECT_EQ(filled[1]->transform()->Parent()->Name(), "Item 2");
    EXPECT_FALSE(templ->sceneObject()->ActiveSelf());
    EXPECT_EQ(templ->GetComponent<orvane::UIUtilsItem>(), nullptr);
}

TEST_F(UIUtilsTest, InstancesOnlyKeepsHandPlacedSiblingsAndAnEmptyListOnlyClears) {
    RectTransform::Create("Header", list);
    // This overload takes a count instead of data, and a null callback is accepted. The final true
    // limits the clearing to copies made earlier, so Header stays.
    UIUtils::RefreshList(templ, 2, label, nullptr, true);
    Step();
    UIUtils::RefreshList(templ, 1, label, nullptr, true);
    Step();
    // The two copies of the first refresh are gone and the new one is numbered from 1 again. It
    // lands after Header because copies are added at the end.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item", "Header", "Item 1"}));
    int calls = 0;
    // An empty list still clears the earlier copies, but has no item to call the callback for.
    UIUtils::RefreshList(
        templ, std::vector<int>{}, label, [&](Label*, int, int) { ++calls; }, true);
    Step();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item", "Header"}));
    EXPECT_EQ(calls, 0);
}

TEST_F(UIUtilsTest, TwoRefreshesInOneFrameLeaveTheSecondsCopies) {
    // No frame passes between the calls, so the second has to discard copies made a moment ago.
    // The result is 3 copies, not 2 + 3 = 5, and the numbering restarts at 1.
    UIUtils::RefreshList(templ, 2, label);
    UIUtils::RefreshList(templ, 3, label);
    Step();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item", "Item 1", "Item 2", "Item 3"}));
}

TEST_F(UIUtilsTest, AReferenceOutsideTheTreePassesUnchanged) {
    // This label is not under the template and so has no counterpart in a copy; both calls receive
    // this very pointer. The image sits on the template's own object, so each call receives the
    // one on its copy.
    auto* outside = RectTransform::Create("Elsewhere")->sceneObject()->AddComponent<Label>();
    auto* image = templ->sceneObject()->AddComponent<Image>();
    std::vector<Label*> outsides;
    std::vector<Image*> images;
    UIUtils::RefreshList(templ, std::vector<int>{1, 2}, outside, image, [&](Label* o, Image* i, int, int) {
        outsides.push_back(o);
        images.push_back(i);
    });
    EXPECT_EQ(outsides, (std::vector<Label*>{outside, outside}));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->sceneObject()->Name(), "Item 1");
    EXPECT_EQ(images[1]->sceneObject()->Name(), "Item 2");
}

TEST_F(UIUtilsTest, FailuresLeaveWhatTheyFound) {
    auto* orphan = RectTransform::Create("Orphan");
    // Without a parent there is no list to fill, so a template at the root raises the same error
    // as a null one.
    EXPECT_THROW(UIUtils::RefreshList(orphan, 2, label), NullReferenceException);
    EXPECT_THROW(UIUtils::RefreshList(static_cast<Transform*>(nullptr), 2, label), NullReferenceException);
    RectTransform::Create("Header", list);
    // The count has to be checked before anything is cleared. This call does not ask to keep
    // hand-placed siblings, so a later check would already have cost Header.
    EXPECT_THROW(UIUtils::RefreshList(templ, -1, label), ArgumentOutOfRangeException);
    Step();
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item", "Header"}));

    std::vector<Label*> seen;
    // Row 0 is filled and activated, then row 1 throws during its fill. Activation comes after the
    // fill, so row 1 stays inactive, and row 2 is never filled. The exception reaches the caller
    // unchanged.
    EXPECT_THROW(UIUtils::RefreshList(templ, 3, label,
                                      [&](Label* l, int index) {
                                          seen.push_back(l);
                                          if (index == 1) throw InvalidOperationException("bad row");
                                      }),
                 InvalidOperationException);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0]->sceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(seen[1]->sceneObject()->ActiveInHierarchy());
}

class BlockerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* rect = RectTransform::Create("Canvas");
        canvas = rect->sceneObject()->AddComponent<Canvas>();
        // Order 100 and layer 3 let the test tell the two apart: the blocker takes the layer from
        // this canvas but not the order.
        canvas->SetSortingOrder(100);
        canvas->SetSortingLayerID(3);
        rect->sceneObject()->AddComponent<GraphicRaycaster>();
        auto* b = RectTransform::Create("Button", rect);
        b->SetSizeDelta({200, 100});
        b->sceneObject()->AddComponent<Image>();
        button = b->sceneObject()->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(BlockerTest, ABlockerCoversTheRootCanvasAboveItAndSwallowsTouches) {
    SceneObject* blocker = UIUtils::CreateBlocker(button);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Name(), "Blocker");
    // The button is passed in, yet the blocker hangs from the canvas, so it can cover the whole
    // area and not just the button.
    EXPECT_EQ(blocker->transform()->Parent(), canvas->transform());
    auto* own = blocker->GetComponent<Canvas>();
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), 30000);
    EXPECT_EQ(own->SortingLayerID(), 3);
    // Zero alpha makes the image invisible, but it still takes touches, as the tap below shows.
    EXPECT_EQ(blocker->GetComponent<Image>()->color().a, 0.0f);
    std::array<Vector3, 4> corners;
    static_cast<RectTransform*>(blocker->transform())->GetWorldCorners(corners);
    // The corner at (1080, 1920) shows that the blocker spans the full area and not the button's
    // 200 by 100.
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0));

    UIDriver::Tap("Canvas/Button");
    Step(2);
    EXPECT_EQ(clicks, 0);
    // Removed at once and not at the end of the frame, so the next tap reaches the button and the
    // count goes from 0 to 1.
    Object::DestroyImmediate(blocker);
    UIDriver::Tap("Canvas/Button");
    Step(2);
    EXPECT_EQ(clicks, 1);

    auto* loose = SceneObject::Create("Loose")->AddComponent<Image>();
    // An object with no canvas above it is refused, and the Find that follows makes sure no
    // half-built blocker was left in the scene.
    EXPECT_THROW(UIUtils::CreateBlocker(loose), NullReferenceException);
    EXPECT_EQ(SceneObject::Find("Blocker"), nullptr);
}

TEST_F(BlockerTest, AClickableBlockerGoesAtTheEndOfTheFrameOfItsFirstClick) {
    Button* blockerButton = nullptr;
    // This overload also hands back the blocker's own button through the reference parameter.
    SceneObject* blocker = UIUtils::CreateBlocker(button, blockerButton);
    ASSERT_NE(blockerButton, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    Ref<SceneObject> handle = blocker;
    // Two clicks in one frame must do no more than one. The blocker is still there after both and
    // goes during the Step.
    blockerButton->OnClick().Invoke();
    blockerButton->OnClick().Invoke();
    EXPECT_TRUE(handle);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(BlockerTest, AnAwaitedBlockerEndsOnAClickOrAsCancelled) {
    // This source is not cancelled anywhere in the test, so only the touch can complete the task.
    CancellationTokenSource never;
    Task<void> clicked = UIUtils::CreateBlockerAsync(button, never.Token());
    Ref<SceneObject> first = SceneObject::Find("Canvas/Blocker");
    // The middle of the 1080 by 1920 area, which the blocker covers.
    UIDriver::TapAt({540, 960});
    Step(3);
    EXPECT_TRUE(clicked.IsCompletedSuccessfully());
    EXPECT_FALSE(first);
    EXPECT_EQ(clicks, 0);

    CancellationTokenSource source;
    Task<void> cancelled = UIUtils::CreateBlockerAsync(button, source.Token());
    Ref<SceneObject> second = SceneObject::Find("Canvas/Blocker");
    // Cancelling removes the blocker just as a click does, but the task ends as cancelled, so an
    // awaiting caller can tell the two apart.
    source.Cancel();
    Step(2);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(second);

    // Already cancelled: removed at once, cancelled without waiting for a touch.
    Task<void> late = UIUtils::CreateBlockerAsync(button, source.Token());
    Step(2);
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(SceneObject::Find("Canvas/Blocker"), nullptr);
}

} // namespace

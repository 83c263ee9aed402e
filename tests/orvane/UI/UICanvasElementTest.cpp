/*
 * Checks how components follow the screen canvas above them, using TestScreen, whose enabled state
 * is its shown state. An element finds its canvas when it is created, applies that canvas's state
 * once, and from then on reacts to the Shown and Hidden events. The counting element records those
 * calls, and the stubborn one shows what happens when an override leaves out the base. The last
 * tests cover callbacks tied to a canvas and to a trigger's own enabling.
 */
#include "orvane/UI/UICanvasElement.h"

#include "TestScreen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "orvane/UI/UICanvasEventListener.h"
#include "orvane/UI/UIEventTrigger.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane_ui_test::TestScreen;

namespace ui_canvas_element_test {

// Follows its canvas as the base does, and counts the hooks.
class CountingElement : public orvane::UICanvasElement {
    ENGINE_OBJECT(CountingElement, orvane::UICanvasElement)
public:
    int shown = 0;
    int hidden = 0;
    // These two make the base's canvas queries callable from the tests.
    bool Shown() const { return IsCanvasShown(); }
    bool Orphan() const { return NoParentCanvas(); }

protected:
    void OnCanvasShown() override {
        ++shown;
        // The base call is what enables the component; the count alone would leave it as it was.
        UICanvasElement::OnCanvasShown();
    }
    void OnCanvasHidden() override {
        ++hidden;
        UICanvasElement::OnCanvasHidden();
    }
};
ENGINE_REGISTER_TYPE(CountingElement)

// Overrides the shown hook without the base: its canvas never enables it.
class StubbornElement : public orvane::UICanvasElement {
    ENGINE_OBJECT(StubbornElement, orvane::UICanvasElement)
protected:
    // The hidden hook is left to the base, so this element can still be switched off by its
    // canvas.
    void OnCanvasShown() override {}
};
ENGINE_REGISTER_TYPE(StubbornElement)

class UICanvasElementTest : public testing_support::EngineTest {
protected:
    // A hidden screen is one whose component is disabled while its object stays active. It is
    // switched before elements are added, so they meet a settled state.
    TestScreen* MakeScreen(const char* name, bool shown, Transform* parent = nullptr) {
        auto* screen = SceneObject::Create(name, parent)->AddComponent<TestScreen>();
        screen->SetEnabled(shown);
        return screen;
    }
    template <class T>
    T* MakeElement(Transform* parent) {
        // The new object is active unless its parent is not, so the element has normally applied
        // its canvas's state by the time this returns.
        return SceneObject::Create("Element", parent)->AddComponent<T>();
    }
    // Outlives the engine's teardown, which hides the screens.
    std::vector<std::string> calls;
};

TEST_F(UICanvasElementTest, AnElementAppliesItsCanvasStateOnceAtCreationAndFollowsIt) {
    TestScreen* shown = MakeScreen("Shown", true);
    auto* a = MakeElement<CountingElement>(shown->transform());
    EXPECT_EQ(a->shown, 1);
    EXPECT_EQ(a->hidden, 0);
    EXPECT_TRUE(a->Enabled());

    TestScreen* hidden = MakeScreen("Hidden", false);
    auto* b = MakeElement<CountingElement>(hidden->transform());
    EXPECT_EQ(b->shown, 0);
    // Creation under a hidden canvas runs the hidden hook, although no event was raised at that
    // moment.
    EXPECT_EQ(b->hidden, 1);
    EXPECT_FALSE(b->Enabled());

    // Disabled, it still hears its canvas being shown.
    hidden->SetEnabled(true);
    EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(b->Shown());
    hidden->SetEnabled(false);
    EXPECT_FALSE(b->Enabled());
    // One call from creation and one from the canvas being hidden again.
    EXPECT_EQ(b->hidden, 2);

    // Once destroyed, it hears nothing more.
    Object::DestroyImmediate(b->sceneObject());
    hidden->SetEnabled(true);
    // The destroyed element was the sole subscriber, so none may remain.
    EXPECT_EQ(hidden->Shown().SubscriberCount(), 0u);
}

TEST_F(UICanvasElementTest, TheCanvasIsTheNearestOnTheObjectOrAboveInactiveOnesIncluded) {
    TestScreen* outer = MakeScreen("Outer", true);
    // The inner screen's component is disabled, yet it must still be chosen over the enabled outer
    // one.
    TestScreen* inner = MakeScreen("Inner", false, outer->transform());
    auto* element = MakeElement<CountingElement>(inner->transform());
    EXPECT_FALSE(element->Enabled());
    // Had the element subscribed to the outer screen, this would raise its shown count.
    outer->SetEnabled(false);
    outer->SetEnabled(true);
    EXPECT_EQ(element->shown, 0);

    auto* own = SceneObject::Create("Own");
    own->AddComponent<TestScreen>();
    // A canvas on the element's own object counts too, not just those on its parents.
    auto* onOwn = own->AddComponent<CountingElement>();
    EXPECT_EQ(onOwn->shown, 1);

    // An element placed under an inactive screen is created when the screen's object activates,
    // and takes the hidden state.
    auto* sleeping = SceneObject::Create("Sleeping");
    sleeping->AddComponent<TestScreen>()->SetEnabled(false);
    // While the object is inactive, components added below it are not yet started, so the element
    // has no canvas until the activation.
    sleeping->SetActive(false);
    auto* child = SceneObject::Create("Child", sleeping->transform());
    auto* late = child->AddComponent<CountingElement>();
    sleeping->SetActive(true);
    EXPECT_EQ(late->hidden, 1);
    EXPECT_FALSE(late->Orphan());
}

TEST_F(UICanvasElementTest, WithoutACanvasAnElementKeepsItsStateAndNeverHearsOfOne) {
    auto* element = MakeElement<CountingElement>(nullptr);
    EXPECT_TRUE(element->Orphan());
    EXPECT_FALSE(element->Shown());
    EXPECT_TRUE(element->Enabled());
    // Neither hook runs, not even once at creation, so the component keeps its default enabled
    // state.
    EXPECT_EQ(element->shown + element->hidden, 0);
    // Moving under a canvas later changes nothing.
    TestScreen* screen = MakeScreen("Screen", true);
    // The canvas is looked up at creation alone, so the hide that follows does not reach the
    // element.
    element->transform()->SetParent(screen->transform());
    screen->SetEnabled(false);
    EXPECT_TRUE(element->Enabled());
    Object::DestroyImmediate(element->sceneObject());
}

TEST_F(UICanvasElementTest, AnOverrideWithoutTheBaseIsNotSwitchedByItsCanvas) {
    TestScreen* screen = MakeScreen("Screen", false);
    auto* element = MakeElement<StubbornElement>(screen->transform());
    // The inherited hidden hook disabled it at creation; the empty shown hook is why it stays that
    // way below.
    EXPECT_FALSE(element->Enabled());
    screen->SetEnabled(true);
    EXPECT_FALSE(element->Enabled());
}

TEST_F(UICanvasElementTest, ListenersRunTheirCallbacksAndCallAtOnceInTheMatchingState) {
    TestScreen* screen = MakeScreen("Screen", true);
    auto* listener = MakeElement<orvane::UICanvasEventListener>(screen->transform());
    // The canvas is shown already, so this callback runs during the call. The hidden one is just
    // stored until its event comes.
    listener->AddOnCanvasShownListener([&] { calls.push_back("shown"); });
    listener->AddOnCanvasHiddenListener([&] { calls.push_back("hidden"); });
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    screen->SetEnabled(false);
    // The listener itself stays enabled.
    EXPECT_TRUE(listener->Enabled());
    screen->SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden", "shown"}));

    auto* orphan = MakeElement<orvane::UICanvasEventListener>(nullptr);
    orphan->AddOnCanvasShownListener([&] { calls.push_back("orphan shown"); });
    orphan->AddOnCanvasHiddenListener([&] { calls.push_back("orphan hidden"); });
    // An orphan matches neither state, so the count stays at the three earlier calls.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UICanvasElementTest, ATriggerRunsItsListsWhenEnabledAndDisabled) {
    // The trigger starts disabled so that loading the scene does not run its enable list. Its two
    // lists switch Target off and on again.
    WriteContent("Scenes/T.json", R"({"scene": {"objects": [
        {"name": "Target", "id": "target"},
        {"name": "Trigger", "components": [{"type": "UIEventTrigger", "enabled": false, "fields": {
            "_onEnable": [{"target": "#target", "method": "SetActive", "argument": false}],
            "_onDisable": [{"target": "#target", "method": "SetActive", "argument": true}]}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("T");
    auto* trigger = SceneObject::Find("Trigger")->GetComponent<orvane::UIEventTrigger>();
    trigger->SetEnabled(true);
    // Find passes over inactive objects, so null here means that Target was deactivated.
    EXPECT_EQ(SceneObject::Find("Target"), nullptr);
    trigger->SetEnabled(false);
    EXPECT_NE(SceneObject::Find("Target"), nullptr);
}

} // namespace ui_canvas_element_test

/*
 * Drives touches through the event system and checks which objects receive which events, and in
 * which frame. Touches are queued through UIDriver or Input and are delivered as Step advances
 * frames, so the number of steps is part of what the tests assert. Button clicks are counted in
 * local integers, while recorder components append to one static journal whose order is compared
 * with an expected list. The fixture empties that journal before each test.
 */
#include "engine/ui/EventSystem.h"

#include "UITestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace event_system_test {

// Writes every event it receives into a shared journal as "Name:Event".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
    ENGINE_OBJECT(Recorder, Behaviour)
public:
    // One list for the whole process, shared by both recorder types, so the order of events across
    // different objects can be compared. It outlives a test and has to be cleared between tests.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::function<void()> onClick;

    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override {
        Write("click");
        if (onClick) onClick();
    }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    // Logs the pointer's y alone, cut to a whole number, so that vertical drag steps can be told
    // apart: y = 980 gives "drag 980".
    void OnDrag(PointerEventData& e) override { Write("drag " + std::to_string(int(e.position.y))); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& event) { Journal().push_back(Name() + ":" + event); }
};
ENGINE_REGISTER_TYPE(Recorder)

// Only clicks, and it throws on them.
class Thrower : public Behaviour, public IPointerClickHandler {
    ENGINE_OBJECT(Thrower, Behaviour)
public:
    // The message is what the test later looks for in the log, so the two strings must stay equal.
    void OnPointerClick(PointerEventData&) override { throw InvalidOperationException("boom"); }
};
ENGINE_REGISTER_TYPE(Thrower)

// Presses and clicks only, into the same journal.
class PressRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
    ENGINE_OBJECT(PressRecorder, Behaviour)
public:
    void OnPointerDown(PointerEventData&) override { Recorder::Journal().push_back(Name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { Recorder::Journal().push_back(Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { Recorder::Journal().push_back(Name() + ":click"); }
};
ENGINE_REGISTER_TYPE(PressRecorder)

class EventSystemTest : public ui_test::UITest {
public:
    // A full-screen image.
    Image* Cover(Transform* parent) { return MakeImage("Cover", parent, {}, {1080, 1920}); }
    // Public because the cover cases call it through an EventSystemTest reference; a test class
    // derived from the fixture may not reach a protected member that way.
    Canvas* Layer(const char* name, int order, Transform* parent = nullptr) {
        return MakeCanvas(name, order, parent);
    }

protected:
    void SetUp() override {
        UITest::SetUp();
        // Without this, events left in the static journal by an earlier test would appear in this
        // one's.
        Recorder::Journal().clear();
    }
    std::vector<std::string>& Journal() { return Recorder::Journal(); }
};

TEST_F(EventSystemTest, ATapPressesInOneFrameAndClicksInTheNext) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Play", canvas->transform(), clicks);
    UIDriver::Tap("Canvas/Play");
    // The first frame delivers the press, which already selects an object but does not click yet.
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::Get().CurrentSelectedObject() != nullptr);
    Step();
    EXPECT_EQ(clicks, 1);
    // Further frames must not repeat the click.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

struct CoverCase {
    const char* name;
    // Builds whatever lies over (or around) the button at the screen's centre.
    std::function<void(EventSystemTest& t, Canvas* canvas, Button* button)> arrange;
    // True expects exactly one click, false expects none.
    bool reacts;
};

TEST_F(EventSystemTest, OnlyTheTopmostInteractableReceiverReacts) {
    using T = EventSystemTest;
    const CoverCase cases[] = {
        {"nothing over it", [](T&, Canvas*, Button*) {}, true},
        {"a later sibling covers it", [](T& t, Canvas* c, Button*) { t.Cover(c->transform()); }, false},
        {"an earlier sibling lies under it",
         [](T& t, Canvas* c, Button*) { t.Cover(c->transform())->transform()->SetAsFirstSibling(); }, true},
        {"the cover is no raycast target",
         [](T& t, Canvas* c, Button*) { t.Cover(c->transform())->SetRaycastTarget(false); }, true},
        {"the cover is disabled",
         [](T& t, Canvas* c, Button*) { t.Cover(c->transform())->SetEnabled(false); }, true},
        {"the cover's group blocks nothing",
         [](T& t, Canvas* c, Button*) {
             // The group sits on the cover itself, so the pointer passes through to the button
             // below.
             t.Cover(c->transform())->sceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         true},
        {"its own group blocks nothing",
         [](T&, Canvas*, Button* b) {
             // Here the group is on the button, which makes the button itself invisible to the
             // pointer.
             b->sceneObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         false},
        {"its group is not interactable",
         [](T&, Canvas* c, Button*) {
             // The group sits on the canvas, so this also checks that a group's setting reaches
             // the objects below it.
             c->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"it is not interactable", [](T&, Canvas*, Button* b) { b->SetInteractable(false); }, false},
        {"a canvas of higher order covers it",
         [](T& t, Canvas*, Button*) { t.Cover(t.Layer("Over", 1)->transform()); }, false},
        {"a canvas of lower order covers it",
         [](T& t, Canvas*, Button*) { t.Cover(t.Layer("Under", -1)->transform()); }, true},
        {"a disabled canvas covers it",
         [](T& t, Canvas*, Button*) {
             Canvas* over = t.Layer("Over", 1);
             t.Cover(over->transform());
             over->SetEnabled(false);
         },
         true},
        {"its canvas is disabled", [](T&, Canvas* c, Button*) { c->SetEnabled(false); }, false},
        {"an earlier nested canvas sorted above covers it",
         [](T& t, Canvas* c, Button*) {
             // Being the first sibling would put this canvas under the button. The override lets
             // its own order, 5, count against the root's, which is what lifts the cover above the
             // button.
             Canvas* nested = t.Layer("Nested", 5, c->transform());
             nested->SetOverrideSorting(true);
             nested->transform()->SetAsFirstSibling();
             t.Cover(nested->transform());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas and button per case, since the arrange step may disable, cover or regroup
        // them.
        Canvas* root = MakeCanvas("Canvas");
        int clicks = 0;
        Button* button = MakeButton("Button", root->transform(), clicks);
        c.arrange(*this, root, button);
        UIDriver::TapAt(Centre());
        // One frame for the press and one for the release, which is when a click would come.
        Step(2);
        EXPECT_EQ(clicks, c.reacts ? 1 : 0);
        // The list is taken before anything is destroyed, and destroying a hierarchy's root takes
        // its nested canvases along. In the last case both "Canvas" and "Nested" are listed but
        // share one root, so the second one met is already dead and must be skipped by the IsAlive
        // check.
        for (Canvas* canvas : Object::FindObjectsByType<Canvas>(true))
            if (IsAlive(canvas))
                Object::DestroyImmediate(canvas->sceneObject()->transform()->Root()->sceneObject());
    }
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndEveryHandlerOnIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* card = MakeImage("Card", canvas->transform(), {}, {300, 300});
    card->sceneObject()->AddComponent<Recorder>();
    // Same type on the same object, but disabled: if it were called, each event would appear three
    // times in the journal instead of twice.
    card->sceneObject()->AddComponent<Recorder>()->SetEnabled(false);
    // Placed between the two enabled recorders, so that the second "Card:click" shows the calls
    // going on after the exception.
    card->sceneObject()->AddComponent<Thrower>();
    auto* second = card->sceneObject()->AddComponent<Recorder>();
    // The icon has no handler of its own: its parent receives.
    MakeImage("Icon", card->transform(), {}, {50, 50});
    UIDriver::TapAt(Centre());
    Step(2);
    // The disabled recorder hears nothing; the thrower is logged and the others still run.
    std::vector<std::string> expected = {"Card:enter", "Card:enter", "Card:down",  "Card:down", "Card:up",
                                         "Card:up",    "Card:click", "Card:click", "Card:exit", "Card:exit"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_TRUE(Logged(LogType::Exception, "boom"));
    (void)second;
}

// The pressed item handles presses and clicks, and its parent list handles drags, so one gesture
// is split between two objects. Once the drag begins, the item gets its release early and the list
// receives the rest.
TEST_F(EventSystemTest, ADragPastTheThresholdReleasesThePressedButtonWithoutAClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("List", canvas->transform(), {}, {600, 800});
    list->sceneObject()->AddComponent<Recorder>();
    int clicks = 0;
    Button* item = MakeButton("Item", list->transform(), clicks);
    item->sceneObject()->AddComponent<PressRecorder>();

    // Within the drag threshold it is still a click.
    UIDriver::DragAt(Centre(), {0, 8}, 2);
    // Four frames cover the press, the two moves and the release.
    Step(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"List:enter", "Item:down", "Item:up", "Item:click", "List:exit"}));

    Journal().clear();
    // Three moves of 20 pixels from y = 960 give 980, 1000 and 1020. The first move already passes
    // the threshold, so the list's begin and the item's release both come before the first drag
    // entry.
    UIDriver::DragAt(Centre(), {0, 60}, 3);
    Step(5);
    // Still 1 from the short drag: the long one must not add a click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"List:enter", "Item:down", "List:begin", "Item:up", "List:drag 980",
                                        "List:drag 1000", "List:drag 1020", "List:end", "List:exit"}));
}

TEST_F(EventSystemTest, AReleaseOverAnotherObjectIsNoClickAndDestroyedReceiversAreSkipped) {
    Canvas* canvas = MakeCanvas("Canvas");
    int left = 0, right = 0;
    MakeButton("Left", canvas->transform(), left, {-300, 0});
    Button* rightButton = MakeButton("Right", canvas->transform(), right, {300, 0});
    // Press on the left button, slide, release over the right one. Neither saw both the press and
    // the release, so neither may click.
    Input::TouchDown(0, Centre() + Vector2(-300, 0));
    Input::TouchMove(0, Centre() + Vector2(300, 0));
    Input::TouchUp(0);
    Step(3);
    EXPECT_EQ(left + right, 0);

    // The pressed button goes before its release.
    Input::TouchDown(1, Centre() + Vector2(300, 0));
    Step();
    // The press has been delivered by the step above, so the event system has to cope with a
    // pressed object that no longer exists when the finger lifts. The counter is a local of the
    // test and can still be read.
    Object::DestroyImmediate(rightButton->sceneObject());
    Input::TouchUp(1);
    Step();
    EXPECT_EQ(right, 0);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    int left = 0, right = 0;
    MakeButton("Left", canvas->transform(), left, {-300, 0});
    MakeButton("Right", canvas->transform(), right, {300, 0});
    // Raw touches are queued without waiting for each other, so both fingers are down in the same
    // frame and both clicks are in after two steps.
    Input::TouchDown(0, Centre() + Vector2(-300, 0));
    Input::TouchDown(1, Centre() + Vector2(300, 0));
    Input::TouchUp(0);
    Input::TouchUp(1);
    Step(2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // Queued one tap after the other, the second finger waits for the first.
    UIDriver::TapAt(Centre() + Vector2(-300, 0), 0);
    UIDriver::TapAt(Centre() + Vector2(300, 0), 1);
    // The second tap starts in the frame in which the first one is released, so two taps take
    // three frames and the right button still has its old count here.
    Step(2);
    EXPECT_EQ(right, 1);
    Step();
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
}

} // namespace event_system_test

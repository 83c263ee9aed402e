/*
 * Runs scripted guides, the tap hand and the drag hand in the game's main scene and checks what
 * they leave behind. The fixture fetches both hands from the game UI and adds a button for them to
 * point at. A guide starts from a stepped frame, runs the routine a test gave it, and on finishing
 * records its id and removes its component. Most checks concern release: listeners, visibility,
 * sorting orders and added components must return to their earlier state when a wait, a highlight
 * or a guide ends or is cut short.
 */
#include "game/UI/TutorialGuides/TutorialGuide.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Camera/GameCamera.h"
#include "game/Game.h"
#include "game/GameTestSupport.h"
#include "game/UI/GameUI.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tutorial_guide_test {

using namespace engine;
using game::GameUI;
using game::TutorialGuide;
using game::UITutorialHandScreenSpace;
using game::UITutorialHandWorldSpace;

// A guide whose id, start condition and steps the test sets before its first frame.
class ScriptedGuide : public TutorialGuide {
    ENGINE_OBJECT(ScriptedGuide, TutorialGuide)
public:
    std::string id = "Scripted";
    bool canStart = true;
    bool over = false;
    // Left empty, the guide has a default routine with nothing to wait for.
    std::function<Routine()> steps;
    // Shared, so that a test can count the runs of a guide that has destroyed itself.
    std::shared_ptr<int> runs = std::make_shared<int>(0);

    std::string Id() const override { return id; }
    bool CanStart() override { return canStart; }
    bool IsOver() override { return over; }
    // There is no co_yield in this body, so it is an ordinary function: the count rises at the
    // call, not when the returned routine first resumes.
    Routine RunSteps() override {
        ++*runs;
        return steps ? steps() : Routine();
    }
};
ENGINE_REGISTER_TYPE(ScriptedGuide)

Routine WaitForever() {
    // Has no way out, so a routine waiting on it ends only when it is stopped from outside.
    for (;;)
        co_yield Routines::NextFrame();
}

// The main scene on a returning player's save, with a canvas of the test's own holding a button.
class TutorialGuideTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        ui = GameUI::Instance();
        screenHand = ui->TutorialHandScreenSpace();
        worldHand = ui->TutorialHandWorldSpace();
        // An assert rather than an expect, because the tests go through both pointers without
        // checking them again.
        ASSERT_NE(screenHand, nullptr);
        ASSERT_NE(worldHand, nullptr);
        RectTransform* canvasRect = RectTransform::Create("TestCanvas");
        canvasRect->sceneObject()->AddComponent<Canvas>();
        RectTransform* rect = RectTransform::Create("Button", canvasRect);
        // TapHandSitsOnTheButtonAndFadesIn expects the hand to take exactly this size, so change
        // the two together.
        rect->SetSizeDelta(Vector2(200, 100));
        rect->SetAnchoredPosition(Vector2(30, 40));
        rect->sceneObject()->AddComponent<Image>();
        button = rect->sceneObject()->AddComponent<Button>();
        Step();
    }

    // The guide has not had a frame yet when this returns, so the caller must set its flags and
    // steps before the next Step. The object is called id plus "Guide", so "Intro" becomes
    // "IntroGuide", the path tests use once the guide component is gone.
    ScriptedGuide* AddGuide(const std::string& id) {
        SceneObject* object = SceneObject::Create(id + "Guide");
        auto* guide = object->AddComponent<ScriptedGuide>();
        guide->id = id;
        return guide;
    }
    // A reference to the live progression table, so a test can plant a finished id as well as look
    // one up.
    game::StringTable& Finished() const { return game::Game::Instance()->Progression().TutorialGuides; }
    // Calls the listeners directly, without pointer input or a frame between presses, so several
    // presses can fall within one frame.
    static void Press(Button* target, int times = 1) {
        for (int i = 0; i < times; ++i)
            target->OnClick().Invoke();
    }
    bool TutorialFadeActive() const {
        return SceneObject::Find("GameUI/ScreenSpace/TutorialFade") != nullptr;
    }
    static Image* HandImage() {
        return SceneObject::Find("GameUI/PoolableImages/HandPivot/Hand")->GetComponent<Image>();
    }
    // The argument true takes in inactive children, which matters because the world hand's object
    // is switched off once it stops.
    TrailRenderer* Trail() const { return worldHand->GetComponentInChildren<TrailRenderer>(true); }

    GameUI* ui = nullptr;
    UITutorialHandScreenSpace* screenHand = nullptr;
    UITutorialHandWorldSpace* worldHand = nullptr;
    Button* button = nullptr;
};

TEST_F(TutorialGuideTest, TapHandFinishesOnTheRequiredPressAndLetsGoOfTheButton) {
    struct Case {
        int required;
        int pressesToFinish;
    };
    // A required count of 0 or -2 behaves like 1: the wait still needs one press and does not end
    // by itself. The same hand and button serve all four cases, so a listener left by one would
    // show as a count of 2 in the next.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(c.required);
        RoutineHandle wait = screenHand->ShowTapButton(button, c.required);
        Step();
        EXPECT_TRUE(screenHand->sceneObject()->ActiveSelf());
        EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
        // With 3 required this runs for presses 1 and 2, and the press after the loop finishes the
        // wait. In the other cases it does not run at all.
        for (int i = 1; i < c.pressesToFinish; ++i) {
            Press(button);
            Step();
            EXPECT_TRUE(wait.IsRunning()) << "after press " << i;
        }
        Press(button);
        Step();
        EXPECT_FALSE(wait.IsRunning());
        EXPECT_FALSE(screenHand->sceneObject()->ActiveSelf());
        EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
        // The button was visible before the wait, so it must stay visible.
        // HiddenButtonShowsForTheTapAndHidesAfterIt covers the opposite start.
        EXPECT_TRUE(button->sceneObject()->ActiveSelf());
    }
}

TEST_F(TutorialGuideTest, TapHandSitsOnTheButtonAndFadesIn) {
    screenHand->ShowTapButton(button, 1);
    Step();
    auto* handRect = static_cast<RectTransform*>(screenHand->transform());
    auto* buttonRect = static_cast<RectTransform*>(button->transform());
    // The centre is taken in the button's local space and then carried to world space, so the
    // expected point holds for any pivot.
    const Vector2 centre = buttonRect->rect().Center();
    const Vector3 expected = buttonRect->TransformPoint(Vector3(centre.x, centre.y, 0));
    EXPECT_NEAR((handRect->Position() - expected).Magnitude(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(handRect->rect().width, 200.f);
    EXPECT_FLOAT_EQ(handRect->rect().height, 100.f);
    auto* group = screenHand->GetComponent<CanvasGroup>();
    // After one frame the fade is still under way, and 0.35 s more is enough to complete it.
    EXPECT_LT(group->Alpha(), 1.f);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
}

TEST_F(TutorialGuideTest, HiddenButtonShowsForTheTapAndHidesAfterIt) {
    button->sceneObject()->SetActive(false);
    RoutineHandle wait = screenHand->ShowTapButton(button, 2);
    // Checked with no step, so the button must be shown inside the ShowTapButton call itself.
    EXPECT_TRUE(button->sceneObject()->ActiveSelf());
    // Both presses land before a frame runs, so they must be counted as they arrive and not once a
    // frame.
    Press(button, 2);
    Step();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(button->sceneObject()->ActiveSelf());
}

TEST_F(TutorialGuideTest, TapHandOnANonInteractableButtonFinishesAtOnce) {
    // Such a button could never be pressed by the player, so waiting for it would hold a guide up
    // for good.
    button->SetInteractable(false);
    RoutineHandle wait = screenHand->ShowTapButton(button, 1);
    Step();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(screenHand->sceneObject()->ActiveSelf());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

TEST_F(TutorialGuideTest, ANewTapWaitReleasesTheButtonOfTheOldOne) {
    RectTransform* otherRect = RectTransform::Create("Other", button->transform()->Parent());
    otherRect->sceneObject()->AddComponent<Image>();
    auto* other = otherRect->sceneObject()->AddComponent<Button>();
    // Both waits share one hand. The second call must end the first wait and drop its listener,
    // otherwise a press on the old button could still reach the hand.
    RoutineHandle first = screenHand->ShowTapButton(button, 1);
    RoutineHandle second = screenHand->ShowTapButton(other, 1);
    Step();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    Press(other);
    Step();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(TutorialGuideTest, DragHandPlaysItsLoopsThenEnds) {
    const Vector3 start(0, 0, 0), end(2, 0, 1);
    // One drag at speed 1: 0.2 s fade-in, 1.5 s move, 0.1 s pause, 0.1 s fade-out.
    worldHand->PlayDragAndDrop(start, end, 2, 1.f);
    EXPECT_TRUE(worldHand->sceneObject()->ActiveSelf());
    // Two drags of 1.9 s last 3.8 s in all. At 3.7 s the hand is still playing, and at 4.1 s it is
    // done, with the image transparent and the trail emptied.
    StepSeconds(3.7f);
    EXPECT_TRUE(worldHand->IsPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(worldHand->IsPlaying());
    EXPECT_FLOAT_EQ(HandImage()->color().a, 0.f);
    EXPECT_EQ(Trail()->positionCount(), 0);

    // A count of zero plays nothing, unlike a negative one: the hand is already stopped when the
    // call returns.
    worldHand->PlayDragAndDrop(start, end, 0, 1.f);
    EXPECT_FALSE(worldHand->IsPlaying());
    EXPECT_FLOAT_EQ(HandImage()->color().a, 0.f);
}

TEST_F(TutorialGuideTest, DragHandAtSpeedOneAndAHalfMovesForOneSecondAfterItsFadeIn) {
    const Vector3 start(0, 0, 0), end(3, 0, 0);
    worldHand->PlayDragAndDrop(start, end, -1, 1.5f);
    Transform* pivot = Trail()->transform();
    // Speed divides the times of one drag: at 1.5 the fade-in takes about 0.133 s and the move 1
    // s, ending near 1.133 s. The checks fall at 0.12, 0.22, 1.07 and 1.19 s, on either side of
    // both changes. The last lies inside the short pause, before the next loop moves the hand
    // again. Frames of 0.01 s keep the samples from blurring these edges.
    StepSeconds(0.12f, 0.01f);
    EXPECT_LT(HandImage()->color().a, 1.f);
    EXPECT_FLOAT_EQ(pivot->Position().x, 0.f);
    StepSeconds(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(HandImage()->color().a, 1.f);
    EXPECT_GT(pivot->Position().x, 0.f);
    EXPECT_TRUE(Trail()->Emitting());
    StepSeconds(0.85f, 0.01f);
    EXPECT_LT(pivot->Position().x, 3.f);
    StepSeconds(0.12f, 0.01f);
    EXPECT_FLOAT_EQ(pivot->Position().x, 3.f);
    EXPECT_FALSE(Trail()->Emitting());

    // The hand is drawn where the camera sees the moving point.
    Camera* camera = game::GameCamera::Instance()->MainCamera();
    Vector3 screen = camera->WorldToScreenPoint(pivot->Position());
    // The projected z is the distance from the camera, which has no part in where the hand is
    // drawn, so it is cleared before comparing.
    screen.z = 0;
    EXPECT_NEAR((HandImage()->transform()->Parent()->Position() - screen).Magnitude(), 0.f, 1e-3f);

    // A negative count loops until Stop.
    StepSeconds(20.f);
    EXPECT_TRUE(worldHand->IsPlaying());
    worldHand->Stop();
    EXPECT_FALSE(worldHand->IsPlaying());
    EXPECT_FALSE(worldHand->sceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(HandImage()->color().a, 0.f);
}

TEST_F(TutorialGuideTest, GuideRunsItsStepsOnceAndRecordsItself) {
    bool release = false;
    ScriptedGuide* guide = AddGuide("Intro");
    // The captures of a coroutine lambda live in the closure, not in the coroutine's frame. Here
    // the guide's steps member holds the closure, so it lasts while the guide runs.
    guide->steps = [&release]() -> Routine {
        while (!release)
            co_yield Routines::NextFrame();
    };
    ScriptedGuide* second = AddGuide("Second");
    // Copied now because the second guide also removes itself on finishing, after which its
    // pointer must not be used. The shared count outlives it.
    const std::shared_ptr<int> secondRuns = second->runs;
    Step();
    EXPECT_TRUE(TutorialGuide::IsRunning());
    EXPECT_EQ(*guide->runs, 1);
    EXPECT_EQ(*secondRuns, 0) << "one guide at a time";
    EXPECT_FALSE(Finished().Contains("Intro"));

    release = true;
    Step(2);
    EXPECT_FALSE(TutorialGuide::IsRunning());
    EXPECT_TRUE(Finished().Contains("Intro"));
    // The lookup is dereferenced, so the object has to survive. Finishing removes the guide
    // component alone.
    EXPECT_EQ(SceneObject::Find("IntroGuide")->GetComponent<ScriptedGuide>(), nullptr);

    // The waiting guide tries again when it is next enabled.
    second->SetEnabled(false);
    // The first guide ending does not wake this one. Being enabled is what makes it check again
    // whether it may run.
    second->SetEnabled(true);
    Step(2);
    EXPECT_EQ(*secondRuns, 1);
    EXPECT_TRUE(Finished().Contains("Second"));
}

TEST_F(TutorialGuideTest, FinishedOrOverGuidesDoNotRun) {
    // The id goes into the table before the guide exists, so the guide finds itself finished on
    // its first frame.
    Finished().Add("Done");
    const std::shared_ptr<int> doneRuns = AddGuide("Done")->runs;
    ScriptedGuide* over = AddGuide("Over");
    // The guide could start, since canStart is still true, but being over comes first: it is
    // recorded as finished without running a step.
    over->over = true;
    const std::shared_ptr<int> overRuns = over->runs;
    Step(2);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(*doneRuns + *overRuns, 0);
    EXPECT_TRUE(Finished().Contains("Over"));
    EXPECT_FALSE(TutorialGuide::IsRunning());
    EXPECT_EQ(SceneObject::Find("DoneGuide")->GetComponent<ScriptedGuide>(), nullptr);
    EXPECT_EQ(SceneObject::Find("OverGuide")->GetComponent<ScriptedGuide>(), nullptr);
}

TEST_F(TutorialGuideTest, HighlightLiftsAnElementAndUndoesExactlyWhatItChanged) {
    ScriptedGuide* guide = AddGuide("Highlight");
    // Keeps the guide from running and finishing, so the highlights change only through the calls
    // below.
    guide->canStart = false;
    auto* plain = static_cast<RectTransform*>(button->transform());
    RectTransform* own = RectTransform::Create("Own", plain->Parent());
    auto* ownCanvas = own->sceneObject()->AddComponent<Canvas>();
    // Order 5 and a switched-off raycaster are the state that the highlight must remember and put
    // back. The plain button has neither component, so there the highlight has to add them and
    // take them away again.
    ownCanvas->SetSortingOrder(5);
    auto* ownRaycaster = own->sceneObject()->AddComponent<GraphicRaycaster>();
    ownRaycaster->SetEnabled(false);
    Step();

    guide->AddHighlight(plain);
    // The repeat must not count as a second highlight, nor save the lifted state as the original.
    // A single removal is enough to undo both calls.
    guide->AddHighlight(plain);
    guide->AddHighlight(own);
    EXPECT_TRUE(TutorialFadeActive());
    auto* added = plain->sceneObject()->GetComponent<Canvas>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->OverrideSorting());
    EXPECT_EQ(added->SortingOrder(), TutorialGuide::HighlightSortingOrder);
    EXPECT_EQ(ownCanvas->SortingOrder(), TutorialGuide::HighlightSortingOrder);
    EXPECT_TRUE(ownRaycaster->Enabled());

    guide->RemoveHighlight(plain);
    guide->RemoveHighlight(plain);
    // The added components are looked for after a frame, whereas the values restored on the
    // element's own canvas are read below with no step in between.
    Step();
    EXPECT_EQ(plain->sceneObject()->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(plain->sceneObject()->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(guide->IsHighlighted(own));
    // The same wait is enough for the fade to vanish once the last highlight is cleared, so its
    // presence here is not just a slow fade-out.
    StepSeconds(0.5f);
    EXPECT_TRUE(TutorialFadeActive()) << "one highlight is left";

    guide->ClearHighlights();
    EXPECT_EQ(ownCanvas->SortingOrder(), 5);
    EXPECT_FALSE(ownCanvas->OverrideSorting());
    EXPECT_FALSE(ownRaycaster->Enabled());
    StepSeconds(0.5f);
    EXPECT_FALSE(TutorialFadeActive());
}

TEST_F(TutorialGuideTest, DisablingAGuideHalfwayStopsBothHandsAndLetsGoOfEverything) {
    // Starting hidden gives the guide one more thing to restore, besides the listener, the
    // highlight and the two hands.
    button->sceneObject()->SetActive(false);
    UITutorialHandScreenSpace* tap = screenHand;
    UITutorialHandWorldSpace* drag = worldHand;
    Button* target = button;
    ScriptedGuide* guide = AddGuide("Halfway");
    guide->steps = [tap, drag, target, guide]() -> Routine {
        guide->AddHighlight(static_cast<RectTransform*>(target->transform()));
        drag->PlayDragAndDrop(Vector3(0, 0, 0), Vector3(1, 0, 0), -1, 1.5f);
        // The test never presses the button, so the guide stays at this wait, with the highlight
        // in place and the drag looping behind it.
        co_yield Routines::WaitUntilDone(tap->ShowTapButton(target, 1));
        co_yield WaitForever();
    };
    Step(2);
    // These must hold first. If the guide had never started, most of the checks after the disable
    // would pass without proving anything.
    ASSERT_TRUE(TutorialGuide::IsRunning());
    ASSERT_TRUE(screenHand->IsWaiting());
    ASSERT_TRUE(worldHand->IsPlaying());

    guide->SetEnabled(false);
    Step();
    EXPECT_FALSE(TutorialGuide::IsRunning());
    EXPECT_FALSE(screenHand->IsWaiting());
    EXPECT_FALSE(screenHand->sceneObject()->ActiveSelf());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    EXPECT_FALSE(button->sceneObject()->ActiveSelf());
    EXPECT_FALSE(worldHand->IsPlaying());
    EXPECT_FALSE(worldHand->sceneObject()->ActiveSelf());
    EXPECT_EQ(button->sceneObject()->GetComponent<Canvas>(), nullptr);
    EXPECT_FALSE(Finished().Contains("Halfway"));

    // Not finished, it runs again when enabled.
    guide->SetEnabled(true);
    Step(2);
    // An interrupted guide is not recorded and keeps its component, so its pointer is still good
    // here and the same guide can run a second time.
    EXPECT_EQ(*guide->runs, 2);
    EXPECT_TRUE(screenHand->IsWaiting());
    // Switching off the whole object is the other way to interrupt a guide, and it must release
    // the same things as disabling the component.
    guide->sceneObject()->SetActive(false);
    Step();
    EXPECT_FALSE(TutorialGuide::IsRunning());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    EXPECT_FALSE(worldHand->IsPlaying());
}

TEST_F(TutorialGuideTest, SwitchingTheTapHandOffReleasesTheButton) {
    screenHand->ShowTapButton(button, 3);
    screenHand->sceneObject()->SetActive(false);
    // No frame passes after the deactivation, so the wait has to let go of the button inside that
    // call.
    EXPECT_FALSE(screenHand->IsWaiting());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
}

} // namespace tutorial_guide_test

/*
 * Checks a popup's path through its states: Hidden, Showing, Shown, Hiding and back to Hidden.
 * Show and Hide start transitions that run over stepped time, while HideInstant finishes in the
 * call. RecordingPopup logs each hook together with the content's alpha, so the tests can check
 * both the order and how far the fade had come. Load must run first in each test, as it builds the
 * scene and fills the fixture's pointers.
 */
#include "orvane/UI/UIPopup.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using State = orvane::UIPopup::DisplayStateType;

namespace ui_popup_test {

// Records its hooks, with the content's alpha at each.
class RecordingPopup : public orvane::UIPopup {
    ENGINE_OBJECT(RecordingPopup, orvane::UIPopup)
public:
    std::vector<std::string> hooks;
    // Load sets this after the scene is in place. Write dereferences it, so no hook may run
    // earlier.
    Ref<CanvasGroup> watched;

protected:
    void OnShowing() override { Write("showing"); }
    void OnShown() override { Write("shown"); }
    void OnHiding() override { Write("hiding"); }
    void OnHidden() override { Write("hidden"); }

private:
    void Write(const char* hook) {
        // The alpha is written as a whole percentage, cut off rather than rounded, so "shown 100"
        // requires a full 1.0.
        hooks.push_back(std::string(hook) + " " + std::to_string(int(watched->Alpha() * 100)));
    }
};
ENGINE_REGISTER_TYPE(RecordingPopup)

class UIPopupTest : public testing_support::EngineTest {
protected:
    void Load(bool fullscreen = false, bool popupActive = true) {
        // The popup is small and scaled by half so that the full screen test can tell its own size
        // from the covered one. The content starts inactive.
        WriteContent("Scenes/P.json", R"({"scene": {"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
             "children": [{"name": "Popup", "active": )" +
                                          std::string(popupActive ? "true" : "false") +
                                          R"(, "transform": {"type": "RectTransform", "fields": {
                    "sizeDelta": [100, 100], "localScale": [0.5, 0.5, 0.5]}},
                "components": [{"type": "RecordingPopup", "fields": {"_content": "#content", "_forceFullscreen": )" +
                                          (fullscreen ? "true" : "false") + R"(}}],
                "children": [{"name": "Content", "id": "content", "active": false,
                              "transform": {"type": "RectTransform"}, "components": [{"type": "CanvasGroup"}]}]}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("P");
        // The argument includes inactive objects, which is needed when the popup is loaded
        // inactive.
        popup = Object::FindFirstObjectByType<RecordingPopup>(true);
        content = popup->transform()->GetChild(0)->sceneObject();
        group = content->GetComponent<CanvasGroup>();
        popup->watched = group;
    }
    RecordingPopup* popup = nullptr;
    SceneObject* content = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(UIPopupTest, ShowingFadesAndShrinksTheContentInOnRealTime) {
    Load(false, false);
    // Created (once its object is first active) with the content faded and grown.
    popup->sceneObject()->SetActive(true);
    // Show is then called on an inactive object, and has to activate it itself.
    popup->sceneObject()->SetActive(false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(content->transform()->LocalScale(), Vector3(1.1f, 1.1f, 1.1f));

    // Scaled time now stands still, so a transition that depended on it would never end.
    Time::SetTimeScale(0);
    popup->Show();
    EXPECT_TRUE(popup->sceneObject()->ActiveSelf());
    EXPECT_TRUE(content->ActiveInHierarchy());
    EXPECT_EQ(popup->DisplayState(), State::Showing);
    EXPECT_EQ(popup->hooks, std::vector<std::string>{"showing 0"});
    StepSeconds(0.1f);
    // Halfway at 0.1 seconds it is still showing; after 0.2 in all it is shown.
    EXPECT_EQ(popup->DisplayState(), State::Showing);
    StepSeconds(0.1f);
    EXPECT_EQ(popup->DisplayState(), State::Shown);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(content->transform()->LocalScale(), Vector3::One());
    EXPECT_EQ(popup->hooks, (std::vector<std::string>{"showing 0", "shown 100"}));

    // Shown: Show does nothing; Hide fades out and deactivates the content at the end.
    popup->Show();
    popup->Hide();
    // A Show during the hide is ignored: the state stays Hiding and the fade runs to its end.
    popup->Show();
    EXPECT_EQ(popup->DisplayState(), State::Hiding);
    StepSeconds(0.2f);
    EXPECT_EQ(popup->DisplayState(), State::Hidden);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(popup->hooks.back(), "hidden 0");
    popup->Hide();
    // Showing, shown, hiding and hidden make four; hiding a hidden popup adds none.
    EXPECT_EQ(popup->hooks.size(), 4u);
}

TEST_F(UIPopupTest, HideInstantRunsBothHooksAndAQuickShowEndsShown) {
    Load();
    popup->Show();
    StepSeconds(0.2f);
    popup->hooks.clear();
    popup->HideInstant();
    // No frame passes in between: the first hook still sees the full alpha and the second the
    // cleared one.
    EXPECT_EQ(popup->hooks, (std::vector<std::string>{"hiding 100", "hidden 0"}));
    EXPECT_EQ(content->transform()->LocalScale(), Vector3(1.1f, 1.1f, 1.1f));
    // Shown again before the hide's transition would have ended: it ends shown, content active.
    Step(2);
    popup->Show();
    // This is longer than the 0.2 second transition, so anything left over from the hide would
    // have had time to deactivate the content.
    StepSeconds(0.3f);
    EXPECT_EQ(popup->DisplayState(), State::Shown);
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(popup->hooks, (std::vector<std::string>{"hiding 100", "hidden 0", "showing 0", "shown 100"}));

    // Hidden while still showing: it never passes through Shown.
    popup->HideInstant();
    popup->Show();
    // Two frames leave the show unfinished, so the Hide below interrupts it.
    Step(2);
    popup->hooks.clear();
    popup->Hide();
    StepSeconds(0.3f);
    EXPECT_EQ(popup->hooks.size(), 2u);
    // Only the start of the text is compared, because the alpha at the interruption depends on how
    // far the fade had come.
    EXPECT_EQ(popup->hooks.front().rfind("hiding", 0), 0u);
    EXPECT_EQ(popup->hooks.back(), "hidden 0");
}

TEST_F(UIPopupTest, WaitsEndWhenTheirStateHolds) {
    Load();
    // The popup has not been shown yet, so this wait has nothing to wait for.
    Task<void> hidingNow = popup->WaitForHidingAsync();
    EXPECT_TRUE(hidingNow.IsCompleted());
    popup->Show();
    Task<void> shown = popup->WaitForShownAsync();
    bool routineDone = false;
    // The popup and the flag are passed as parameters because the lambda object is gone after this
    // statement, and captures would go with it. The coroutine keeps its parameters in its own
    // frame, and the flag it refers to lives until the test ends.
    Routines::Run([](orvane::UIPopup* p, bool& done) -> Routine {
        co_yield p->WaitForShownCoroutine();
        done = true;
    }(popup, routineDone));
    StepSeconds(0.25f);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(routineDone);
    Task<void> hiding = popup->WaitForHidingAsync();
    Step();
    // A shown popup leaves the wait pending, even after a frame.
    EXPECT_FALSE(hiding.IsCompleted());
    popup->Hide();
    Step(2);
    EXPECT_TRUE(hiding.IsCompleted());
}

TEST_F(UIPopupTest, AFullScreenPopupCoversTheRootCanvasAsIfUnscaled) {
    Load(true);
    auto* canvas = SceneObject::Find("Canvas")->GetComponent<Canvas>();
    // With this factor the 1080 by 1920 screen is 540 by 960 in canvas units, so a size taken
    // straight from pixels would be twice too large.
    canvas->SetScaleFactor(2);
    popup->Show();
    auto* rect = dynamic_cast<RectTransform*>(popup->transform());
    // Covering the canvas must change the rect and leave the popup's own scale alone.
    EXPECT_EQ(rect->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    // With its own scale removed, the corners show the rect itself. At 0.5 they would span half
    // the screen.
    rect->SetLocalScale(Vector3::One());
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    // Corner 2 is the top right, opposite corner 0 at the bottom left.
    EXPECT_NEAR(corners[2].x, 1080, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1920, 1e-2f);
}

} // namespace ui_popup_test

/*
 * Loads a scene from JSON with a toggle and a UIToggle, then checks which marks are shown and
 * which events run as the state changes. Load keeps the UIToggle in `dresser` and leaves it
 * disabled, so each test decides when the state is first applied. The events in the scene call
 * Journal, which appends to one static list, so the order of its entries is the order of the
 * events. That list outlives a single test, which is why SetUp empties it.
 */
#include "orvane/UI/UIToggle.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace ui_toggle_test {

class Journal : public Behaviour {
    ENGINE_OBJECT(Journal, Behaviour)
public:
    // The list is built on the first call and shared by all instances, so tests can read it
    // without looking up the component in the scene.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void On() { Lines().push_back("on"); }
    void Off() { Lines().push_back("off"); }
    void EnableOn() { Lines().push_back("enable on"); }
    void EnableOff() { Lines().push_back("enable off"); }
};
// The scene JSON refers to the type and its methods by these names as strings, so renaming one
// here means changing Load too.
ENGINE_REGISTER_TYPE(Journal)
ENGINE_REGISTER_METHOD(Journal, On)
ENGINE_REGISTER_METHOD(Journal, Off)
ENGINE_REGISTER_METHOD(Journal, EnableOn)
ENGINE_REGISTER_METHOD(Journal, EnableOff)

class UIToggleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal::Lines().clear();
    }
    // A canvas of order 5 with a toggle, its dresser (disabled until asked), a fade canvas and
    // objects for each state.
    void Load(bool isOn, bool interactable, bool withToggle = true) {
        // The fragment carries its own trailing comma. With `withToggle` false it is empty, comma
        // included, and the component array stays valid JSON.
        std::string toggle = withToggle ? R"({"type": "Toggle", "fields": {"isOn": )" +
                                              std::string(isOn ? "true" : "false") + R"(, "interactable": )" +
                                              (interactable ? "true" : "false") + "}},"
                                        : "";
        // The null in `_onObjects` puts an empty entry beside the real mark. Fade starts inactive,
        // so finding it later shows that the UIToggle turned it on.
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}, {"type": "GraphicRaycaster"}],
             "children": [
                {"name": "Switch", "transform": {"type": "RectTransform"}, "components": [
                    {"type": "Image"}, )" +
                                          toggle + R"(
                    {"type": "Journal", "id": "journal"},
                    {"type": "UIToggle", "enabled": false, "fields": {
                        "_fadeDisabledCanvas": "#fade", "_onObjects": ["#onMark", null], "_offObjects": ["#offMark"],
                        "_useEvents": true,
                        "_onToggleOn": [{"target": "#journal", "method": "On"}],
                        "_onToggleOff": [{"target": "#journal", "method": "Off"}],
                        "_useOnEnableEvents": true,
                        "_onEnableToggleOn": [{"target": "#journal", "method": "EnableOn"}],
                        "_onEnableToggleOff": [{"target": "#journal", "method": "EnableOff"}]}}],
                 "children": [
                    {"name": "Fade", "id": "fade", "active": false, "transform": {"type": "RectTransform"},
                     "components": [{"type": "Canvas"}]},
                    {"name": "OnMark", "id": "onMark"},
                    {"name": "OffMark", "id": "offMark"}]}]}]}})");
        UseOwnContent();
        // The content must be written and selected before this call, which finds Scenes/T.json by
        // the bare name T.
        SceneManager::LoadScene("T");
        dresser = SceneObject::Find("Canvas/Switch")->GetComponent<orvane::UIToggle>();
    }
    // Relies on Find giving null for an inactive object. A mistyped path gives null as well, so a
    // false result proves something only when the path is right.
    bool Active(const char* path) { return SceneObject::Find(path) != nullptr; }
    orvane::UIToggle* dresser = nullptr;
};

TEST_F(UIToggleTest, EnablingAppliesTheStateWithTheOnEnableEventsThenChangesUseTheToggleEvents) {
    Load(true, true);
    dresser->SetEnabled(true);
    // The toggle was loaded as on, so enabling runs EnableOn and not On.
    EXPECT_EQ(Journal::Lines(), std::vector<std::string>{"enable on"});
    EXPECT_TRUE(Active("Canvas/Switch/OnMark"));
    EXPECT_FALSE(Active("Canvas/Switch/OffMark"));
    EXPECT_FALSE(Active("Canvas/Switch/Fade"));

    UIDriver::Tap("Canvas/Switch");
    Step(2);
    // The tap turns the toggle off while the UIToggle is enabled, so the entry is "off" and not
    // "enable off".
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"enable on", "off"}));
    EXPECT_FALSE(Active("Canvas/Switch/OnMark"));
    EXPECT_TRUE(Active("Canvas/Switch/OffMark"));

    // Disabled, it no longer follows the toggle.
    dresser->SetEnabled(false);
    UIDriver::Tap("Canvas/Switch");
    Step(2);
    // Still the two entries from before: the second tap adds nothing and leaves the marks as they
    // were.
    EXPECT_EQ(Journal::Lines().size(), 2u);
    EXPECT_TRUE(Active("Canvas/Switch/OffMark"));
}

TEST_F(UIToggleTest, ANonInteractableToggleShowsItsOverlayJustAboveItsCanvas) {
    Load(false, false);
    dresser->SetEnabled(true);
    SceneObject* fade = SceneObject::Find("Canvas/Switch/Fade");
    ASSERT_NE(fade, nullptr);
    auto* canvas = fade->GetComponent<Canvas>();
    EXPECT_TRUE(canvas->OverrideSorting());
    // The canvas above has order 5, and the overlay takes 5 + 1 = 6.
    EXPECT_EQ(canvas->SortingOrder(), 6);
    EXPECT_FALSE(dresser->IsInteractable());
    dresser->SetIsInteractable(true);
    EXPECT_TRUE(dresser->IsInteractable());
    // There is no Step in between, so the overlay must be hidden within the SetIsInteractable call
    // itself.
    EXPECT_FALSE(Active("Canvas/Switch/Fade"));
    // The one entry comes from enabling with the toggle off; changing interactability runs no
    // event.
    EXPECT_EQ(Journal::Lines(), std::vector<std::string>{"enable off"});
}

TEST_F(UIToggleTest, WithoutAToggleItDoesNothing) {
    Load(false, true, false);
    dresser->SetEnabled(true);
    EXPECT_TRUE(Journal::Lines().empty());
    // Both marks were loaded active, and with no toggle to read neither of them is switched off.
    EXPECT_TRUE(Active("Canvas/Switch/OnMark"));
    EXPECT_TRUE(Active("Canvas/Switch/OffMark"));
    EXPECT_FALSE(dresser->IsInteractable());
}

} // namespace ui_toggle_test

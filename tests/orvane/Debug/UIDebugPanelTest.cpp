/*
 * Builds a debug panel from scene content and checks the buttons it makes from declared
 * operations, their labels, tabs and validation, and the four-finger gesture that shows or hides
 * it. TestPanel declares the operations and records what runs in static storage. Build writes a
 * canvas with a button template and some tab toggles, loads it and returns the panel. Tests then
 * tap through UIDriver or send touches, step the frames the input needs and read the result from
 * the children of the panel root. That root can be looked up only while it is active.
 */
#include "orvane/Debug/UIDebugPanel.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using orvane::UIDebugPanel;

namespace ui_debug_panel_test {

// A panel whose operations record their calls.
class TestPanel : public UIDebugPanel {
    ENGINE_OBJECT(TestPanel, UIDebugPanel)
public:
    // Held in a static and not in the panel, so that a test can read it without a live panel. The
    // same goes for Awoken, which is read after the panel has been destroyed. SetUp must reset
    // both, or one test would see the calls of another.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static bool& Awoken() {
        static bool awoken = false;
        return awoken;
    }
    // Makes the list available to scene content under "_tabs", where Build puts its references to
    // the toggles.
    static void DeclareFields(FieldSet<TestPanel>& fields) { fields.Add("_tabs", &TestPanel::tabs); }
    std::vector<Ref<Toggle>> tabs;
    bool canCheat = false;

    void A() { Calls().push_back("A"); }
    void B() { Calls().push_back("B"); }
    void C() { Calls().push_back("C"); }
    void AddGems(int amount) { Calls().push_back("AddGems " + std::to_string(amount)); }
    void SetLevel(int level) { Calls().push_back("SetLevel " + std::to_string(level)); }
    void Cheat() { Calls().push_back("Cheat"); }
    bool CanCheat() { return canCheat; }
    int NotABool() { return 1; }
    std::string CheatLabel() { return canCheat ? "Cheat (on)" : "Cheat (off)"; }
    void Silent() {}

protected:
    // The position in this list is the number that TabIndex refers to, so the order in the scene
    // content decides which buttons belong to which tab.
    std::vector<Toggle*> Tabs() const override {
        std::vector<Toggle*> out;
        for (const auto& t : tabs)
            out.push_back(t.Get());
        return out;
    }
    // The sort key is Order x 100 plus a running number that counts just the operations that get a
    // button. B is the second, so -1 x 100 + 1 = -99; C is the third, so 100 + 2 = 102. SetLevel
    // is skipped and uses up no number, which is why Cheat has 4 and not 5. Inserting an operation
    // here shifts the keys of those after it.
    void DeclareOperations(Operations& ops) override {
        DebugAttribute b;
        b.Order = -1;
        DebugAttribute c;
        c.Order = 1;
        DebugAttribute firstTab;
        firstTab.TabIndex = 0;
        DebugAttribute hidden;
        hidden.TabIndex = -3;
        DebugAttribute far;
        far.TabIndex = 7;
        DebugAttribute cheat("Cheat");
        cheat.Validate = "CanCheat";
        cheat.NameGetter = "CheatLabel";
        cheat.TabIndex = 1;
        // Both names are bad on purpose: NotABool exists but returns an int, and Missing is not
        // declared at all. The button must still be built.
        DebugAttribute wrong;
        wrong.Validate = "NotABool";
        wrong.NameGetter = "Missing";
        ops.Add("A", &TestPanel::A, firstTab);
        ops.Add("B", &TestPanel::B, b);
        ops.Add("C", &TestPanel::C, c);
        // A button press can pass no argument of its own, so the 5 given here is what AddGems
        // receives. SetLevel below has no such value and therefore gets a warning and no button.
        ops.Add("AddGems", &TestPanel::AddGems, DebugAttribute(), 5);
        ops.Add("SetLevel", &TestPanel::SetLevel, DebugAttribute(), NoDefault{});
        ops.Add("Cheat", &TestPanel::Cheat, cheat);
        // These three are added without an attribute and get no button. They are here so that
        // Validate and NameGetter can find them by name.
        ops.Add("CanCheat", &TestPanel::CanCheat);
        ops.Add("CheatLabel", &TestPanel::CheatLabel);
        ops.Add("NotABool", &TestPanel::NotABool);
        ops.Add("Silent", &TestPanel::Silent, DebugAttribute(""));
        ops.Add("Wrong", &TestPanel::Silent, wrong);
        ops.Add("Hidden", &TestPanel::Silent, hidden);
        ops.Add("Far", &TestPanel::Silent, far);
    }
    void OnAwake() override { Awoken() = true; }
};
// The scene content names this class as a component type, so it has to be registered before the
// scene is loaded.
ENGINE_REGISTER_TYPE(TestPanel)

class UIDebugPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestPanel::Calls().clear();
        TestPanel::Awoken() = false;
    }

    // A canvas with a panel root holding a button template between a header and a footer, and
    // tab toggles in a group that may switch off.
    TestPanel* Build(int tabCount = 2, bool developmentBuild = true) {
        // One toggle per tab, 300 units apart: tab 0 at x = -300 and tab 1 at x = 0, so that a tap
        // on one does not land on the other. With a count of 0 both strings stay empty, and the
        // content is still valid because the leading comma belongs to the tab's own text.
        std::string tabs, tabRefs;
        for (int i = 0; i < tabCount; ++i) {
            std::string n = std::to_string(i);
            tabs += R"(, {"name": "Tab)" + n +
                    R"(", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [)" +
                    std::to_string(-300 + 300 * i) + R"(, 800]}},
                "components": [{"type": "Image"}, {"type": "Toggle", "id": "tab)" +
                    n + R"(", "fields": {"group": "#canvas"}}]})";
            // Gathers the quoted references for "_tabs"; two tabs give "#tab0", "#tab1". The comma
            // is put before every entry but the first.
            tabRefs += (i ? ", " : "") + std::string("\"#tab") + n + "\"";
        }
        WriteContent("Scenes/Debug.json", R"({"scene": {"objects": [
            {"name": "Canvas", "id": "canvas", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                            {"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}],
             "children": [
                {"name": "Panel", "id": "panel", "transform": {"type": "RectTransform", "fields": {
                    "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 "children": [
                    {"name": "Header", "transform": {"type": "RectTransform"}},
                    {"name": "Template", "id": "template", "active": false,
                     "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                     "components": [{"type": "Image"}, {"type": "Button"}],
                     "children": [{"name": "Text", "transform": {"type": "RectTransform"},
                                   "components": [{"type": "Label"}]}]},
                    {"name": "Footer", "transform": {"type": "RectTransform"}}]})" +
                                              tabs + R"(]},
            {"name": "Debug", "components": [{"type": "TestPanel", "fields": {
                "_panel": "#panel", "_debugButtonTemplate": "#template", "_tabs": [)" +
                                              tabRefs + R"(]}}]}
        ]}})");
        // Has to be stored before the content is loaded, since Configure passes it to the engine
        // from this field.
        developmentBuildSetting = developmentBuild;
        UseOwnContent();
        SceneManager::LoadScene("Debug");
        SceneObject* debug = SceneObject::Find("Debug");
        // Tests that need the panel check this result first, because it is null if the object
        // cannot be found.
        return debug ? debug->GetComponent<TestPanel>() : nullptr;
    }

    void Configure(EngineSettings& settings) override { settings.developmentBuild = developmentBuildSetting; }
    bool developmentBuildSetting = true;

    // Lists the children of the panel root in sibling order, header, footer and template included,
    // and marks the inactive ones. The panel must be showing: after Hide the lookup finds nothing
    // and there would be no root to read.
    std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        Transform* root = SceneObject::Find("Canvas/Panel")->transform();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            names.push_back(root->GetChild(i)->Name() +
                            (root->GetChild(i)->sceneObject()->ActiveSelf() ? "" : " (hidden)"));
        return names;
    }
    Label* LabelOf(const std::string& button) {
        return SceneObject::Find("Canvas/Panel/" + button + "/Text")->GetComponent<Label>();
    }
    Button* ButtonOf(const std::string& button) {
        return SceneObject::Find("Canvas/Panel/" + button)->GetComponent<Button>();
    }
};

TEST_F(UIDebugPanelTest, ButtonsAreBuiltInOrderWithTheirLabels) {
    TestPanel* panel = Build();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(TestPanel::Awoken());
    EXPECT_TRUE(Logged(LogType::Warning,
                       "Debug method \"SetLevel\" has been skipped: Contains non-optional parameter(s)"));
    // Keys: B -99, A 0, AddGems 3, Cheat 4, Silent 5, Wrong 6, Hidden 7, Far 8, C 102. The buttons
    // take the template's place; the template ends up after them.
    EXPECT_EQ(ButtonNames(),
              (std::vector<std::string>{"Header", "B Button", "A Button", "AddGems Button", "Cheat Button",
                                        "Silent Button", "Wrong Button", "Hidden Button", "Far Button",
                                        "C Button", "Template (hidden)", "Footer"}));
    // Without a name in its attribute a button is labelled from the method name, split at the
    // capitals.
    EXPECT_EQ(LabelOf("AddGems Button")->Text(), "Add Gems");
    EXPECT_EQ(LabelOf("Cheat Button")->Text(), "Cheat");
    EXPECT_EQ(LabelOf("Silent Button")->Text(), "");

    // The buttons lie on one another (nothing lays them out): leave the one to press on top.
    for (const char* other :
         {"C Button", "Far Button", "Hidden Button", "Wrong Button", "Silent Button", "Cheat Button"})
        SceneObject::Find(std::string("Canvas/Panel/") + other)->SetActive(false);
    // B and A can stay active, as they come earlier among the siblings and lie beneath AddGems.
    UIDriver::Tap("Canvas/Panel/AddGems Button");
    Step(2);
    EXPECT_EQ(TestPanel::Calls(), std::vector<std::string>{"AddGems 5"});
}

TEST_F(UIDebugPanelTest, ARefreshValidatesAndRenamesTheVisibleButtons) {
    TestPanel* panel = Build();
    // The checks below depend on this call. Building alone leaves the label at "Cheat"; showing
    // the panel runs the validation and the name getter.
    panel->Show();
    EXPECT_FALSE(ButtonOf("Cheat Button")->Interactable());
    EXPECT_EQ(LabelOf("Cheat Button")->Text(), "Cheat (off)");
    // A validation that cannot be carried out counts as failed, so the button is switched off. A
    // missing name getter does less harm: the label keeps the plain name.
    EXPECT_FALSE(ButtonOf("Wrong Button")->Interactable());
    EXPECT_TRUE(Logged(LogType::Warning,
                       "Wrong function return type \"System.Int32\" for \"NotABool\", Boolean expected"));
    EXPECT_TRUE(Logged(LogType::Warning, "Wrong function name \"Missing\""));
    EXPECT_EQ(LabelOf("Wrong Button")->Text(), "Wrong");
    EXPECT_TRUE(ButtonOf("A Button")->Interactable());

    panel->canCheat = true;
    // The buttons still overlap here, so the test looks at the refresh that follows a click and
    // not at which operation ran.
    UIDriver::Tap("Canvas/Panel/B Button");
    Step(2);
    // A click refreshes the panel.
    EXPECT_TRUE(ButtonOf("Cheat Button")->Interactable());
    EXPECT_EQ(LabelOf("Cheat Button")->Text(), "Cheat (on)");
    panel->Hide();
    EXPECT_FALSE(SceneObject::Find("Canvas/Panel"));
}

TEST_F(UIDebugPanelTest, TabsShowTheirButtonsFromTheNextFrame) {
    Build();
    auto visible = [this] {
        // Header, footer and template drop out because their names do not contain "Button". The 7
        // cuts off " Button" with its space, so "A Button" becomes "A".
        std::vector<std::string> names;
        for (const auto& name : ButtonNames())
            if (name.find("Button") != std::string::npos && name.find("(hidden)") == std::string::npos)
                names.push_back(name.substr(0, name.size() - 7));
        return names;
    };
    // A tap clicks in its second frame; the refresh comes in the frame after.
    UIDriver::Tap("Canvas/Tab0");
    Step(2);
    // This is the frame of the click: the toggle has changed, but all nine buttons are still
    // showing.
    EXPECT_EQ(visible().size(), 9u);
    Step();
    EXPECT_EQ(visible(), std::vector<std::string>{"A"});

    // The group turns the first tab off and the second on in one frame: one refresh, on tab 1.
    // Unset and too large tab indices mean the last tab; a negative one no tab.
    UIDriver::Tap("Canvas/Tab1");
    Step(3);
    // Seven of the nine: A belongs to tab 0, and Hidden, with its index of -3, to neither. Far
    // asks for tab 7 and lands on tab 1, the last.
    EXPECT_EQ(visible(), (std::vector<std::string>{"B", "AddGems", "Cheat", "Silent", "Wrong", "Far", "C"}));

    // The group allows switching off, so a second tap leaves no tab chosen. With none chosen the
    // filter falls away and even Hidden shows, which makes nine again.
    UIDriver::Tap("Canvas/Tab1");
    Step(2);
    EXPECT_EQ(visible().size(), 7u);
    Step();
    EXPECT_EQ(visible().size(), 9u);
}

TEST_F(UIDebugPanelTest, WithoutTabsEveryButtonShows) {
    TestPanel* panel = Build(0);
    panel->Show();
    int shown = 0;
    for (const auto& name : ButtonNames())
        shown += name.find("Button") != std::string::npos && name.find("(hidden)") == std::string::npos;
    // Thirteen operations are declared; SetLevel and the three helper functions get no button,
    // which leaves nine. The negative tab index of Hidden has no effect without tabs.
    EXPECT_EQ(shown, 9);
}

TEST_F(UIDebugPanelTest, FourFingersToggleThePanelOncePerGesture) {
    Build();
    auto shown = [] { return SceneObject::Find("Canvas/Panel") != nullptr; };
    for (int f = 0; f < 4; ++f)
        Input::TouchDown(f, {100.0f + 200 * f, 100});
    Step();
    // The panel starts out showing, so the first gesture hides it.
    EXPECT_FALSE(shown());
    for (int f = 0; f < 4; ++f)
        Input::TouchMove(f, {110.0f + 200 * f, 100});
    // Six more frames with the same four fingers moving must not toggle it back, or the panel
    // would flicker while they are held down.
    Step(6);
    EXPECT_FALSE(shown());
    for (int f = 0; f < 4; ++f)
        Input::TouchUp(f);
    // Lets the lifted fingers leave the count before the next gesture begins.
    Step(2);

    // Five fingers do nothing; lifting one makes four counted touches.
    for (int f = 0; f < 5; ++f)
        Input::TouchDown(f, {100.0f + 200 * f, 100});
    Step(3);
    EXPECT_FALSE(shown());
    Input::TouchUp(4);
    // The count comes down from five to four here, and that is enough to show the panel again
    // without a fresh touch.
    Step();
    EXPECT_TRUE(shown());
}

class UIDebugPanelReleaseTest : public UIDebugPanelTest {};

TEST_F(UIDebugPanelReleaseTest, OutsideDevelopmentBuildsThePanelRemovesItself) {
    TestPanel* panel = Build(2, false);
    // The panel is still there straight after loading and is gone after the next frame, so this
    // pointer must not be used beyond the Step.
    ASSERT_NE(panel, nullptr);
    Step();
    EXPECT_EQ(SceneObject::Find("Debug"), nullptr);
    EXPECT_FALSE(TestPanel::Awoken());
    // No button was ever added to the panel root, and the root itself stays, since only the object
    // with the component is removed.
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"Header", "Template (hidden)", "Footer"}));
}

} // namespace ui_debug_panel_test

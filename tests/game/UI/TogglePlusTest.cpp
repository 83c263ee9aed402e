/*
 * Builds a one-tab scene from inline content and checks that the label colour and the lock follow
 * two inputs, the on state and the interactable flag. SetUp loads the scene and keeps pointers to
 * the toggle and its label, which both tests share. The tests change the toggle by a tap, a setter
 * or an enable, then read the look back.
 */
#include "game/UI/TogglePlus.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace toggle_plus_test {

using namespace engine;
using game::TogglePlus;

// A tab whose off look greys its label, and whose disabled look darkens it and shows a lock.
class TogglePlusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // "#label" and "#lock" point at the ids given to the two children. The tab has no override
        // for its on look, so switched on and interactable it shows the label's own white. The
        // lock starts inactive, so it can only appear through the disabled look.
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
             "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
             "children": [{"name": "Tab", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                "components": [
                    {"type": "Image"},
                    {"type": "Toggle", "fields": {"isOn": true}},
                    {"type": "TogglePlus", "fields": {
                        "_offOverrides": {"_textColorOverrides": [{"Label": "#label", "Color": "#888888"}]},
                        "_disabledOverrides": {
                            "_textColorOverrides": [{"Label": "#label", "Color": "#444444"}],
                            "_sceneObjectActiveOverrides": [{"SceneObject": "#lock", "Active": true}]}}}],
                "children": [
                    {"name": "Label", "transform": {"type": "RectTransform"},
                     "components": [{"type": "Label", "id": "label", "fields": {"text": "Shop"}}]},
                    {"name": "Lock", "id": "lock", "active": false, "transform": {"type": "RectTransform"}}]}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("T");
        plus = SceneObject::Find("Canvas/Tab")->GetComponent<TogglePlus>();
        label = SceneObject::Find("Canvas/Tab/Label")->GetComponent<Label>();
    }

    // A null result means hidden, not missing: the lock stays in the scene, and the lookup by path
    // passes over it while it is inactive.
    static bool LockShown() { return SceneObject::Find("Canvas/Tab/Lock") != nullptr; }
    // Turns a byte into equal float channels, so 0x88 is 136 / 255, about 0.533, the same grey as
    // "#888888" in the scene.
    static Color Grey(int value) { return Color(value / 255.f, value / 255.f, value / 255.f, 1); }

    TogglePlus* plus = nullptr;
    Label* label = nullptr;
};

TEST_F(TogglePlusTest, TheLookFollowsTheToggleAndTheDisabledLookWinsWhateverTheState) {
    std::vector<bool> changes;
    plus->onValueChanged().AddListener([&](bool on) { changes.push_back(on); });

    UIDriver::Tap("Canvas/Tab");
    // The tap needs frames to arrive, while the setters further down show their effect with no
    // step.
    Step(2);
    EXPECT_FALSE(plus->isOn());
    EXPECT_EQ(label->color(), Grey(0x88)) << "switched off by the player, it takes its off look at once";
    plus->SetIsOn(true);
    EXPECT_EQ(label->color(), Color::White());
    EXPECT_FALSE(LockShown());

    plus->SetInteractable(false);
    EXPECT_EQ(label->color(), Grey(0x44));
    EXPECT_TRUE(LockShown());
    // The state changes under the disabled look without showing. It surfaces as the off grey once
    // the toggle is interactable again.
    plus->SetIsOn(false);
    EXPECT_EQ(label->color(), Grey(0x44));
    plus->SetInteractable(true);
    EXPECT_EQ(label->color(), Grey(0x88));
    EXPECT_FALSE(LockShown()) << "the off look leaves nothing of the disabled one";
    // The tap, the switch back on and the switch off while disabled each report once. The two
    // interactable changes report nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
}

TEST_F(TogglePlusTest, EnablingReappliesTheLook) {
    // Red belongs to no look of this tab, so white afterwards proves that the look was applied
    // again.
    label->SetColor(Color(1, 0, 0, 1));
    plus->SetEnabled(false);
    plus->SetEnabled(true);
    EXPECT_EQ(label->color(), Color::White());
}

} // namespace toggle_plus_test

/*
 * Covers two small interface parts that share one scene: a ready button that can be blocked and
 * highlighted, and a reward count that turns a number into text. The fixture places them with
 * their child objects, and the tests call the components directly and read the result from the
 * neighbouring components and children. Blocks are counted, so the button works again when the
 * count is back at 0.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/ScreenSpace/UIReadyButton.h"
#include "game/UI/ScreenSpace/UIRewardsInfoItem.h"
#include "orvane/FX/ColorOverTime.h"
#include "orvane/FX/RotationOverTime.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ready_and_rewards_test {

using engine::SceneObject;

// A ready button with its turning icon and flash, and a reward count.
class UIReadyButtonAndRewardsTest : public testing_support::EngineTest {
protected:
    // The "#" references tie each component to the part with that id: the ready button to the two
    // effects on its children, the reward item to its label.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Ready", "transform": {"type": "RectTransform"},
             "components": [{"type": "Image"}, {"type": "Button"}, {"type": "ButtonPlus"},
                            {"type": "UIReadyButton", "fields": {"_iconRotationOverTime": "#spin", "_flashColorOverTime": "#flash"}}],
             "children": [
                {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "RotationOverTime", "id": "spin"}]},
                {"name": "Flash", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "ColorOverTime", "id": "flash"}]}]},
            {"name": "Rewards", "transform": {"type": "RectTransform"},
             "components": [{"type": "UIRewardsInfoItem", "fields": {"_countText": "#count"}}],
             "children": [{"name": "Count", "transform": {"type": "RectTransform"}, "components": [{"type": "Label", "id": "count"}]}]}]}})");
        UseOwnContent();
        engine::SceneManager::LoadScene("T");
        Step();
        ready = SceneObject::Find("Ready")->GetComponent<game::UIReadyButton>();
        rewards = SceneObject::Find("Rewards")->GetComponent<game::UIRewardsInfoItem>();
    }
    // The answer comes from the ButtonPlus on the same object, since that is where a block has to
    // take effect.
    bool Interactable() const { return ready->GetComponent<game::ButtonPlus>()->interactable(); }
    static bool Spinning() {
        return SceneObject::Find("Ready/Icon")->GetComponent<orvane::RotationOverTime>()->Enabled();
    }
    static bool Flashing() {
        return SceneObject::Find("Ready/Flash")->GetComponent<orvane::ColorOverTime>()->Enabled();
    }

    game::UIReadyButton* ready = nullptr;
    game::UIRewardsInfoItem* rewards = nullptr;
};

TEST_F(UIReadyButtonAndRewardsTest, TheReadyButtonWorksOnlyOnceEveryBlockIsLifted) {
    EXPECT_TRUE(Interactable());
    ready->RegisterBlock();
    ready->RegisterBlock();
    // Two blocks are held here, so the first UnregisterBlock leaves one and changes nothing for
    // the player.
    EXPECT_FALSE(Interactable());
    ready->UnregisterBlock();
    EXPECT_FALSE(Interactable()) << "one block left";
    ready->UnregisterBlock();
    EXPECT_TRUE(Interactable());
    ready->RegisterBlock();
    ready->RegisterBlock();
    // A reset drops both open blocks in one call, whatever their number, and no UnregisterBlock
    // may follow for them.
    ready->ResetBlock();
    EXPECT_EQ(ready->BlockCount(), 0);
    EXPECT_TRUE(Interactable());
}

TEST_F(UIReadyButtonAndRewardsTest, TheHighlightStartsOffAndATapEndsIt) {
    // The scene does not disable the two effects, so the ready button itself has switched them off
    // by now.
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(Flashing());
    ready->SetHighlight(true);
    EXPECT_TRUE(Spinning());
    EXPECT_TRUE(Flashing());
    // The click handler is called directly, without a tap on the screen.
    ready->OnClick();
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(Flashing());
}

TEST_F(UIReadyButtonAndRewardsTest, ARewardCountShowsWholeNumbersOrARangeAndHidesAtZero) {
    // A whole number shows alone, and a fraction shows the whole numbers on either side: 2.5 lies
    // between 2 and 3 and gives "x2-x3". For 0.25 the lower end is 0, yet the item stays visible,
    // since it hides at 0 itself and not at a range that begins there.
    struct Case {
        double value;
        const char* text;
    } cases[] = {{3, "x3"}, {2.5, "x2-x3"}, {1, "x1"}, {0.25, "x0-x1"}};
    for (const Case& c : cases) {
        rewards->Set(c.value);
        EXPECT_TRUE(rewards->sceneObject()->ActiveSelf()) << c.value;
        EXPECT_EQ(SceneObject::Find("Rewards/Count")->GetComponent<engine::Label>()->Text(), c.text);
    }
    // The item is still active from the last case, so this shows that Set(0) switches it off.
    rewards->Set(0);
    EXPECT_FALSE(rewards->sceneObject()->ActiveSelf());
}

} // namespace ready_and_rewards_test

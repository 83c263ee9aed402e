/*
 * Checks how a button's disabled look and its numbered variants are put on and taken off again
 * without leaving traces. Each test starts from a small scene built from JSON, so the expected
 * colours and sprites trace back to values written in the fixture. The tests change state through
 * the component and then read the result from the plain image, label and button underneath. The
 * last test leaves the prepared button in its normal look and works on a fresh component and on a
 * copy.
 */
#include "game/UI/ButtonPlus.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace button_plus_test {

using namespace engine;
using game::ButtonPlus;

// A buy button whose disabled look greys its price and hides its icon, and whose two variants
// both recolour its image, the second also swapping its sprite.
class ButtonPlusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sprites, the scene and the switch to the test's own content come before LoadScene,
        // because the scene refers to the sprites by path and is itself loaded by name.
        WriteContent("Art/Gold.json", R"({"asset": {"type": "Sprite"}})");
        WriteContent("Art/Plain.json", R"({"asset": {"type": "Sprite"}})");
        // No variant is in force at the start: the image is #808080 with the Plain sprite. Variant
        // 0 lists a colour and no sprite, which is what lets a test tell a restored sprite from an
        // overridden one.
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
             "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
             "children": [{"name": "Buy", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                "components": [
                    {"type": "Image", "id": "image", "fields": {"color": "#808080", "sprite": "@Art/Plain"}},
                    {"type": "Button"},
                    {"type": "ButtonPlus", "fields": {
                        "_disabledOverrides": {
                            "_textColorOverrides": [{"Label": "#price", "Color": "#555555"}],
                            "_sceneObjectActiveOverrides": [{"SceneObject": "#icon", "Active": false}]},
                        "_variantOverrides": [
                            {"_graphicColorOverrides": [{"Graphic": "#image", "Color": "#FF0000"}]},
                            {"_graphicColorOverrides": [{"Graphic": "#image", "Color": "#00FF00"}],
                             "_imageSpriteOverrides": [{"Image": "#image", "Sprite": "@Art/Gold"}]}]}}],
                "children": [
                    {"name": "Price", "transform": {"type": "RectTransform"},
                     "components": [{"type": "Label", "id": "price", "fields": {"text": "50", "color": "#FFCC00"}}]},
                    {"name": "Icon", "id": "icon", "transform": {"type": "RectTransform"}}]}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("T");
        plus = SceneObject::Find("Canvas/Buy")->GetComponent<ButtonPlus>();
        image = plus->GetComponent<Image>();
        price = SceneObject::Find("Canvas/Buy/Price")->GetComponent<Label>();
    }

    // Relies on Find passing over inactive objects, so a null result means that the icon exists
    // but is switched off.
    static bool IconShown() { return SceneObject::Find("Canvas/Buy/Icon") != nullptr; }

    ButtonPlus* plus = nullptr;
    Image* image = nullptr;
    Label* price = nullptr;
    // The label's #FFCC00 as floats: CC is 204, and 204 / 255 = 0.8.
    const Color gold{1, 0.8f, 0, 1};
};

TEST_F(ButtonPlusTest, TheDisabledLookComesAndGoesWithoutANormalLookBeingAuthored) {
    int clicks = 0;
    plus->onClick().AddListener([&] { ++clicks; });
    // The plain button's own disabled tint is already transparent here, before any call has
    // changed the interactable state.
    EXPECT_EQ(plus->Button()->Colors().disabledColor, Color(0, 0, 0, 0));

    plus->SetInteractable(false);
    EXPECT_FALSE(plus->Button()->Interactable());
    // #555555 is 85 of 255 in each channel, which is exactly one third.
    EXPECT_EQ(price->color(), Color(1 / 3.f, 1 / 3.f, 1 / 3.f, 1));
    EXPECT_FALSE(IconShown());
    UIDriver::Tap("Canvas/Buy");
    Step(2);
    EXPECT_EQ(clicks, 0);

    plus->SetInteractable(true);
    // The scene states no normal look, so this gold has to come from what the label showed before
    // the disabled look went on.
    EXPECT_EQ(price->color(), gold);
    EXPECT_TRUE(IconShown());
    UIDriver::Tap("Canvas/Buy");
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPlusTest, VariantsStartFromTheSnapshotAndOnlyListedOnesAreAccepted) {
    plus->SetVariantIndex(1);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(image->sprite(), Resources::Load<Sprite>("Art/Gold"));
    // Called without an index, this selects variant 0. That variant names no sprite, so Plain can
    // return only if the starting state is restored before the red is applied.
    plus->SetVariant();
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(image->sprite(), Resources::Load<Sprite>("Art/Plain")) << "the snapshot goes first";

    // The disabled overrides list just the price and the icon, so the red of variant 0 must
    // survive the round trip.
    plus->SetInteractable(false);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1)) << "the disabled look leaves the image alone";
    plus->SetInteractable(true);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1)) << "the variant stays in force";

    // The two nearest values outside the valid range 0 to 1. Although -1 is what VariantIndex
    // reports when no variant is set, it is refused as an argument.
    for (int bad : {-1, 2}) {
        try {
            plus->SetVariantIndex(bad);
            ADD_FAILURE() << bad;
        } catch (const IndexOutOfRangeException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Variant index '" + std::to_string(bad) + "' must be between 0 and 1.");
        }
    }
    // Both refused calls left the earlier choice in place.
    EXPECT_EQ(plus->VariantIndex(), 0);
    plus->SetDefault();
    EXPECT_EQ(plus->VariantIndex(), -1);
    // Back to the scene's #808080, where hex 80 is 128.
    EXPECT_EQ(image->color(), Color(128 / 255.f, 128 / 255.f, 128 / 255.f, 1));
}

TEST_F(ButtonPlusTest, ACompanionStartsOnFirstUseAndACopyLooksAfterItsOwnElements) {
    SceneObject* later = SceneObject::Create("Later");
    // Switched off before the component is added, so that the calls below, and not activation, are
    // what first start the companion.
    later->SetActive(false);
    auto* fresh = later->AddComponent<ButtonPlus>();
    const Color tint = fresh->Button()->Colors().disabledColor;
    // A new button is interactable already, so this call changes nothing and the tint must stay as
    // it was read.
    fresh->SetInteractable(true);
    EXPECT_EQ(fresh->Button()->Colors().disabledColor, tint) << "an unchanged value does not start it";
    fresh->SetInteractable(false);
    EXPECT_EQ(fresh->Button()->Colors().disabledColor, Color(0, 0, 0, 0));

    auto* copy = Object::Instantiate(plus);
    copy->SetInteractable(false);
    EXPECT_EQ(price->color(), gold) << "the original is untouched";
    // Child 0 is Price, the first child in the scene JSON. Reading it through the copy shows that
    // the copied overrides point at the copy's own label.
    auto* copiedPrice = copy->transform()->GetChild(0)->sceneObject()->GetComponent<Label>();
    EXPECT_EQ(copiedPrice->color(), Color(1 / 3.f, 1 / 3.f, 1 / 3.f, 1));
    copy->SetInteractable(true);
    EXPECT_EQ(copiedPrice->color(), gold);
}

} // namespace button_plus_test

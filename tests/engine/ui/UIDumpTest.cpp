/*
 * Compares the text tree that DumpUI prints for canvases, widgets and their states with exact
 * strings, then checks how UIDriver::Tap resolves a path. Given an object, the dump starts there
 * without indentation; given none, it covers the canvases of the scene one after another. Inactive
 * objects are left out, and a disabled canvas keeps its own line but hides everything beneath it.
 */
#include "engine/ui/UIDump.h"

#include "UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UIDumpTest : public ui_test::UITest {};

TEST_F(UIDumpTest, TheDumpShowsActiveObjectsWithTheirWidgetStates) {
    Canvas* hud = MakeCanvas("Hud", 2);
    auto* coins = MakeRect("Coins", hud->transform())->sceneObject()->AddComponent<Label>();
    // The dump must stay on one line per object, so the line break and the quotes come out
    // escaped, while the rich text tags are kept as written.
    coins->SetText("<color=#FFD700>1 200</color>\n\"gold\"");
    int clicks = 0;
    Button* shop = MakeButton("Shop", hud->transform(), clicks);
    MakeRect("Text", shop->transform())->sceneObject()->AddComponent<Label>()->SetText("Shop");
    auto* toggle = MakeImage("Music", hud->transform(), {0, 300})->sceneObject()->AddComponent<Toggle>();
    toggle->SetIsOn(true);
    auto* panel = MakeRect("Panel", hud->transform());
    auto* group = panel->sceneObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // Blocks the input field below as well: its own line reads noninteractable although only the
    // group was changed.
    group->SetInteractable(false);
    auto* fill = MakeImage("Bar", panel);
    fill->SetType(Image::Type::Filled);
    // Printed with three decimals, as 0.333.
    fill->SetFillAmount(0.3333f);
    auto* field = MakeImage("Name", panel)->sceneObject()->AddComponent<InputField>();
    field->SetText("Bob");
    // Has no line in the expected text, because the object is inactive.
    MakeRect("Hidden", hud->transform())->sceneObject()->SetActive(false);
    auto* list = MakeRect("List", hud->transform())->sceneObject()->AddComponent<ScrollRect>();
    list->SetEnabled(false);

    // The field's image shows the disabled tint (alpha 0.502) times the group's alpha.
    EXPECT_EQ(DumpUI(hud->sceneObject()),
              "Hud [Canvas order=2]\n"
              "  Coins [Label \"<color=#FFD700>1 200</color>\\n\\\"gold\\\"\"]\n"
              "  Shop [Image] [Button]\n"
              "    Text [Label \"Shop\"]\n"
              "  Music [Image] [Toggle on]\n"
              "  Panel [CanvasGroup alpha=0.5 noninteractable]\n"
              "    Bar [Image fill=0.333 alpha=0.5]\n"
              "    Name [Image alpha=0.251] [InputField \"Bob\" noninteractable]\n"
              "  List [ScrollRect pos=(0,0) off]\n");

    // Its sorting order is 0, which the dump leaves unmentioned, unlike the order=2 of Hud.
    Canvas* other = MakeCanvas("Popup");
    other->SetEnabled(false);
    EXPECT_EQ(DumpUI(), DumpUI(hud->sceneObject()) + "Popup [Canvas off]\n");
}

TEST_F(UIDumpTest, ADisabledCanvasShowsItsOwnLineOnly) {
    Canvas* root = MakeCanvas("Root");
    MakeRect("Title", root->transform())->sceneObject()->AddComponent<Label>()->SetText("Arena");
    Canvas* menu = MakeCanvas("Menu", 0, root->transform());
    MakeRect("Play", menu->transform())->sceneObject()->AddComponent<Label>()->SetText("Play");
    Canvas* inner = MakeCanvas("Inner", 0, menu->transform());
    MakeRect("Deep", inner->transform());

    // Both the label and the nested canvas below Menu vanish from the dump, even though Inner
    // itself is still enabled.
    menu->SetEnabled(false);
    EXPECT_EQ(DumpUI(root->sceneObject()), "Root [Canvas]\n"
                                           "  Title [Label \"Arena\"]\n"
                                           "  Menu [Canvas off]\n");
    root->SetEnabled(false);
    EXPECT_EQ(DumpUI(), "Root [Canvas off]\n");
    menu->SetEnabled(true);
    root->SetEnabled(true);
    // Deep carries no widget, so only its name is printed.
    EXPECT_EQ(DumpUI(menu->sceneObject()), "Menu [Canvas]\n"
                                           "  Play [Label \"Play\"]\n"
                                           "  Inner [Canvas]\n"
                                           "    Deep\n");
}

TEST_F(UIDumpTest, TapByPathNeedsAnActiveObjectWithARectangle) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Go", canvas->transform(), clicks, {100, -200});
    // The button's centre in pixels: 540 + 100 across and 960 - 200 up, which gives (640, 760).
    EXPECT_EQ(UIDriver::Tap("Canvas/Go"), Vector2(640, 760));
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(UIDriver::Tap("Canvas/Missing"), KeyNotFoundException);
    // An inactive object counts as not found, with the same exception as a wrong path.
    SceneObject::Find("Canvas/Go")->SetActive(false);
    EXPECT_THROW(UIDriver::Tap("Canvas/Go"), KeyNotFoundException);
    // Found by its path but without a rectangle to tap, hence the different exception.
    SceneObject::Create("Plain");
    EXPECT_THROW(UIDriver::Tap("Plain"), ArgumentException);
}

} // namespace

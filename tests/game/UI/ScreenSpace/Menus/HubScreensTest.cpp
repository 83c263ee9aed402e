/*
 * Runs the hub's screens as a returning player meets them: tabs, scrolling background, profile,
 * name editor, avatar picker and settings. HubScreensTest starts the game on the hub, and its
 * tests find objects by path, tap them through the UI driver, step time for the transitions and
 * then read components or stored player data. Two plain tests beside it need no running game and
 * cover the win-rate formulas and the name validator.
 */
#include "../../../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/Settings.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"
#include "game/UI/ScreenSpace/Menus/UIPlayerProfile.h"
#include "game/UI/ScreenSpace/Menus/UIScrollingBackground.h"
#include "game/UI/ScreenSpace/Menus/UISettings.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace hub_screens_test {

using engine::SceneObject;
using engine::UIDriver;
using game::GameUI;
using game::UIMeta;

// Finds a component by its object's path and gives null when no object is there. Callers that use
// the result unchecked rely on the path existing in the hub scene.
template <class T>
T* At(std::string_view path) {
    SceneObject* object = SceneObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A missing label yields a marker text instead of a crash, so a wrong path shows up as a readable
// mismatch in a comparison.
std::string Text(std::string_view path) {
    auto* label = At<engine::Label>(path);
    return label ? label->Text() : "<none>";
}

// The main scene of a returning player, on the hub's Battle tab.
class HubScreensTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        meta = GameUI::Instance()->Meta();
        ASSERT_NE(meta, nullptr);
    }
    // Steps three frames after the tap so that its effects have taken place before the caller
    // looks. Transitions take longer, and the tests wait for those separately.
    void Tap(std::string_view path) {
        UIDriver::Tap(path);
        Step(3);
    }
    game::GamePlayer* Player() const { return TheGame()->Player(); }
    UIMeta* meta = nullptr;
};

TEST_F(HubScreensTest, TheBattleTabIsActiveAndTheOtherTabsDoNothing) {
    auto* battleTab = At<game::UIMetaTabItem>("GameUI/Meta/Content/Tabs/BattleTab");
    ASSERT_NE(battleTab, nullptr);
    EXPECT_TRUE(battleTab->IsActive());
    EXPECT_EQ(meta->CurrentPanel(), meta->Battle());
    auto* icon = At<engine::RectTransform>("GameUI/Meta/Content/Tabs/BattleTab/Icon");
    // The active tab's icon is enlarged to 1.3 and moved; further down, the same icon is expected
    // back at 1 after another tab is chosen.
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(icon->AnchoredPosition().y, -70.f);
    EXPECT_FLOAT_EQ(At<engine::Label>("GameUI/Meta/Content/Tabs/BattleTab/Label")->color().a, 1.f);
    EXPECT_FALSE(At<engine::Button>("GameUI/Meta/Content/Tabs/BattleTab")->Interactable())
        << "the active tab cannot be tapped";
    auto* shopTab = At<game::UIMetaTabItem>("GameUI/Meta/Content/Tabs/ShopTab");
    EXPECT_FALSE(shopTab->IsActive());
    EXPECT_FLOAT_EQ(At<engine::Label>("GameUI/Meta/Content/Tabs/ShopTab/Label")->color().a, 0.f);
    EXPECT_EQ(At<engine::Image>("GameUI/Meta/Content/Tabs/ShopTab")->color(),
              game::UIMetaTabItem::InactiveBackgroundColor);
    EXPECT_TRUE(At<game::UIMetaTabItem>("GameUI/Meta/Content/Tabs/Panel4Tab")->IsLocked());
    EXPECT_EQ(SceneObject::Find("GameUI/Meta/Content/Tabs/Panel4Tab/Icon"), nullptr) << "a padlock instead";
    EXPECT_NE(SceneObject::Find("GameUI/Meta/Content/Tabs/Panel4Tab/Padlock"), nullptr);
    EXPECT_FLOAT_EQ(At<engine::RectTransform>("GameUI/Meta/Content/Tabs")->AnchoredPosition().y, 0.f);

    // A tab without a panel, the locked tab and the active one: nothing changes but the tap's feel.
    const auto played = engine::Haptics::Current().Played().size();
    for (const char* tab : {"ShopTab", "Panel4Tab", "BattleTab"})
        Tap(std::string("GameUI/Meta/Content/Tabs/") + tab);
    EXPECT_EQ(meta->CurrentPanel(), meta->Battle());
    EXPECT_TRUE(battleTab->IsActive());
    const auto& feel = engine::Haptics::Current().Played();
    // Three taps leave a single entry: the Shop tab can be tapped although it has no panel, while
    // the locked and the active tab give no feedback.
    EXPECT_EQ(std::vector<engine::HapticPreset>(feel.begin() + long(played), feel.end()),
              (std::vector<engine::HapticPreset>{engine::HapticPreset::Selection}))
        << "the open button of the tab without a panel";

    // The Cards tab switches the panels and the looks.
    Tap("GameUI/Meta/Content/Tabs/CardsTab");
    EXPECT_EQ(meta->CurrentPanel(), meta->GetPanel(UIMeta::MetaPanelType::Cards));
    EXPECT_FALSE(meta->Battle()->sceneObject()->ActiveSelf());
    EXPECT_FALSE(battleTab->IsActive());
    EXPECT_TRUE(At<game::UIMetaTabItem>("GameUI/Meta/Content/Tabs/CardsTab")->IsActive());
    // The panels switch at once, but the icon needs this time to shrink, so its scale is read
    // after the wait.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.f);
    EXPECT_TRUE(At<engine::Button>("GameUI/Meta/Content/Tabs/BattleTab")->Interactable());
    Tap("GameUI/Meta/Content/Tabs/BattleTab");
    EXPECT_EQ(meta->CurrentPanel(), meta->Battle());

    // Asking in code for a panel that does not exist throws, unlike a tap on its tab, and must do
    // so before the current panel is touched.
    EXPECT_THROW(meta->Show(UIMeta::MetaPanelType::Shop), engine::KeyNotFoundException);
    EXPECT_THROW(meta->SetCurrentPanel(UIMeta::MetaPanelType::Panel4), engine::KeyNotFoundException);
    EXPECT_EQ(meta->CurrentPanel(), meta->Battle()) << "nothing changed";
}

TEST_F(HubScreensTest, HidingFadesThePanelsSlidesTheTabsAndStillTakesATabForTwoSeconds) {
    auto* panels = At<engine::CanvasGroup>("GameUI/Meta/Content/Panels");
    auto* tabs = At<engine::RectTransform>("GameUI/Meta/Content/Tabs");
    meta->Hide();
    EXPECT_EQ(meta->CurrentPanel(), nullptr) << "the panel goes at once";
    EXPECT_FALSE(At<game::UIMetaTabItem>("GameUI/Meta/Content/Tabs/BattleTab")->IsActive());
    // Long enough for the tabs and far too short for the panels; an even fade would still stand at
    // 0.8.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(tabs->AnchoredPosition().y, UIMeta::TabsHiddenY);
    EXPECT_GT(panels->Alpha(), 0.5f) << "a 2 s fade";
    EXPECT_TRUE(meta->IsShown());
    // A panel can be shown as long as the hub counts as shown. After the fade the same call
    // returns false.
    EXPECT_TRUE(meta->Battle()->TryShow()) << "the hub counts as shown while it animates out";
    EXPECT_EQ(meta->CurrentPanel(), meta->Battle());
    // Brings the time since Hide to 2.2 seconds, just past the end of the fade.
    StepSeconds(1.8f);
    EXPECT_FALSE(meta->IsShown());
    EXPECT_FALSE(meta->Battle()->TryShow());

    // Shown again with the content hidden: the show brings it back.
    meta->SetIsContentHidden(true);
    ASSERT_TRUE(meta->IsContentHidden());
    meta->Show(UIMeta::MetaPanelType::Battle);
    EXPECT_FALSE(meta->IsContentHidden());
    // A single frame catches the tabs near the start of their way up, which shows that they slide
    // instead of jumping to 0.
    Step();
    EXPECT_LT(tabs->AnchoredPosition().y, -300.f) << "the tabs rise from below";
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(tabs->AnchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(panels->Alpha(), 1.f);
}

TEST_F(HubScreensTest, TheBackgroundWrapsWhileShownAndRestsWhileHidden) {
    auto* background = At<game::UIScrollingBackground>("GameUI/Meta/Background");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->Enabled());
    const auto start = background->CurrentOffset();
    StepSeconds(1.f);
    EXPECT_NE(background->CurrentOffset().x, start.x) << "it scrolls";
    // A minute in steps of a quarter second. Without wrapping the offset would keep growing; with
    // it, both parts stay below 1 in size.
    StepSeconds(60.f, 0.25f);
    const auto offset = background->CurrentOffset();
    EXPECT_TRUE(std::abs(offset.x) < 1.f && std::abs(offset.y) < 1.f) << offset.x << ", " << offset.y;
    meta->Hide();
    // Outlasts the two-second fade, during which the hub still counts as shown. After it the
    // background is disabled, and its offset must stay exactly the same.
    StepSeconds(2.5f);
    EXPECT_FALSE(background->Enabled());
    const auto rest = background->CurrentOffset();
    StepSeconds(1.f);
    EXPECT_EQ(background->CurrentOffset().x, rest.x);
}

TEST(UIPlayerProfileTest, WinRatesAndBars) {
    struct Case {
        int wins, losses;
        const char* text;
        float bar;
    };
    // The bar never looks quite empty or full: its fill is 0.04 plus 0.92 times the rate. For 3
    // wins and 1 loss the rate is 0.75 and the fill 0.04 + 0.69 = 0.73.
    const Case cases[] = {
        {0, 0, "Win Rate: <color=#55FF55>100%</color>", 0.96f},
        {5, 0, "Win Rate: <color=#55FF55>100%</color>", 0.96f},
        {3, 1, "Win Rate: <color=#55FF55>75%</color>", 0.73f},
        {1, 2, "Win Rate: <color=#55FF55>33%</color>", 0.04f + 0.92f / 3.f},
        {1, 7, "Win Rate: <color=#55FF55>12%</color>", 0.155f}, // 12.5 to even
        {0, 4, "Win Rate: <color=#55FF55>0%</color>", 0.04f},
    };
    for (const Case& c : cases) {
        // Without losses the rate is taken as 1, which also avoids dividing zero by zero for a
        // player who has not played yet.
        const float rate = c.losses == 0 ? 1.f : float(c.wins) / float(c.wins + c.losses);
        EXPECT_EQ(game::UIPlayerProfile::WinRateText(rate), c.text) << c.wins << "/" << c.losses;
        EXPECT_NEAR(game::UIPlayerProfile::WinBarFill(rate), c.bar, 1e-6f) << c.wins << "/" << c.losses;
    }
    // Rates outside 0 to 1 are held at the ends of the bar.
    EXPECT_FLOAT_EQ(game::UIPlayerProfile::WinBarFill(-1.f), 0.04f);
    EXPECT_FLOAT_EQ(game::UIPlayerProfile::WinBarFill(2.f), 0.96f);
}

TEST(UIEditUsernameTest, TheValidatorTakesSixteenLettersAndDigits) {
    game::UIEditUsername::InputValidator validator;
    struct Case {
        std::string before;
        char32_t typed;
        bool accepted;
    };
    // The limit counts characters and not bytes: fifteen accented letters take thirty bytes in
    // UTF-8 but leave room for one more. They would not be accepted if typed, yet text already in
    // the field is not checked again.
    const Case cases[] = {
        {"", U'a', true},
        {"ab", U'Z', true},
        {"ab", U'7', true},
        {"ab", U' ', false},
        {"ab", U'!', false},
        {"ab", U'<', false},
        {"ab", U'\u00E9', false},
        {"ab", U'\n', false},
        {"ab", U'_', false},
        {std::string(15, 'x'), U'q', true},
        {std::string(16, 'x'), U'q', false},
        {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9", U'a',
         true},
    };
    for (const Case& c : cases) {
        std::string text = c.before;
        // The caret is placed at the end of the text, also counted in characters.
        int pos = int(game::UIEditUsername::CharacterCount(text));
        // An accepted character comes back unchanged and a refused one as 0.
        EXPECT_EQ(validator.Validate(text, pos, c.typed), c.accepted ? c.typed : 0)
            << "'" << c.before << "' + U+" << std::hex << unsigned(c.typed);
    }
}

TEST_F(HubScreensTest, TheProfileShowsThePlayerAndTheNameEditorTakesATypedName) {
    // Wins and losses are set before the profile opens. The 4 games played are their sum, and 3 of
    // 4 gives the 75% and the bar fill of 0.73.
    Player()->SetGameWinCount(3);
    Player()->SetGameLostCount(1);
    // A name full of markup tags shows whether the labels display it literally or let it change
    // their style.
    Player()->SetUsername("<b>Bold</b>");
    Tap("GameUI/Meta/Profile");
    StepSeconds(0.3f);
    EXPECT_EQ(Text("GameUI/PlayerProfile/Played"), "Played: 4");
    EXPECT_EQ(Text("GameUI/PlayerProfile/Wins"), "3");
    EXPECT_EQ(Text("GameUI/PlayerProfile/Losses"), "1");
    EXPECT_EQ(Text("GameUI/PlayerProfile/WinRate"), "Win Rate: <color=#55FF55>75%</color>");
    EXPECT_FLOAT_EQ(At<engine::Image>("GameUI/PlayerProfile/WinBar1")->FillAmount(), 0.73f);
    auto* name = At<engine::Label>("GameUI/PlayerProfile/Name");
    EXPECT_EQ(name->Text(), "<b>Bold</b>") << "as stored";
    EXPECT_FALSE(name->RichText()) << "its tags are characters, not markup";

    Tap("GameUI/PlayerProfile/EditName");
    StepSeconds(0.3f);
    auto* field = At<engine::InputField>("GameUI/EditUsername/Field");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), "<b>Bold</b>") << "a stored name is not validated";
    EXPECT_FALSE(field->TextComponent()->RichText());
    auto* confirm = At<engine::Button>("GameUI/EditUsername/Confirm");
    // Setting the text in code skips the typing, and the confirm button must still react to the
    // empty name.
    field->SetText("");
    EXPECT_FALSE(confirm->Interactable());
    // The field must have the focus before TypeText is called, since typed characters go to the
    // focused field.
    Tap("GameUI/EditUsername/Field");
    ASSERT_TRUE(field->IsFocused());
    engine::Input::TypeText("a");
    Step(2);
    EXPECT_FALSE(confirm->Interactable()) << "one character";
    // Of the five characters, the space, the exclamation mark and the accented letter are dropped
    // one by one, so b and c join the a. Two characters or more enable the button.
    engine::Input::TypeText("b c!\u00E9");
    Step(2);
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_TRUE(confirm->Interactable());
    // Nineteen letters for thirteen free places: the field fills up at p, the sixteenth character,
    // and the rest is refused.
    engine::Input::TypeText("defghijklmnopqrstuvw");
    Step(2);
    EXPECT_EQ(field->Text(), "abcdefghijklmnop") << "a paste goes through one character at a time";

    Tap("GameUI/EditUsername/Confirm");
    StepSeconds(0.3f);
    EXPECT_EQ(Player()->Username(), "abcdefghijklmnop");
    EXPECT_EQ(name->Text(), "abcdefghijklmnop") << "the profile follows";
    EXPECT_FALSE(GameUI::Instance()->EditUsername()->Enabled());
}

TEST_F(HubScreensTest, PickingAnAvatarChangesThePlayersPortrait) {
    Tap("GameUI/Meta/Profile");
    StepSeconds(0.3f);
    SceneObject* grid = SceneObject::Find("GameUI/PlayerProfile/Avatars");
    ASSERT_NE(grid, nullptr);
    // Inactive children are skipped because the hidden template sits in the same grid as the
    // portraits made from it.
    std::vector<SceneObject*> items;
    for (std::size_t i = 0; i < grid->transform()->ChildCount(); ++i)
        if (SceneObject* item = grid->transform()->GetChild(i)->sceneObject(); item->ActiveSelf())
            items.push_back(item);
    ASSERT_GE(items.size(), 2u) << "one item per portrait, the template hidden";
    auto* before = Player()->AvatarPortrait();
    // The last portrait differs from the default first one.
    engine::Sprite* sprite = items.back()->GetComponent<engine::Image>()->sprite();
    // Tapped by its place on the screen, because the item was picked from the list and not by a
    // path.
    UIDriver::TapAt(UIDriver::ScreenCenter(items.back()));
    Step(3);
    EXPECT_NE(Player()->AvatarPortrait(), before);
    EXPECT_EQ(At<engine::Image>("GameUI/PlayerProfile/Avatar")->sprite(), sprite);
}

TEST_F(HubScreensTest, SettingsShowTheStoredSwitchesAndActAtOnce) {
    // Changed before the screen opens, so the switch can be off only if the screen reads the
    // stored value.
    TheGame()->GetSettings()->SetUseMusic(false);
    Tap("GameUI/Meta/Settings");
    StepSeconds(0.3f);
    auto* music = At<engine::Toggle>("GameUI/Settings/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->IsOn());
    EXPECT_TRUE(At<engine::Toggle>("GameUI/Settings/Graphics/High")->IsOn());
    EXPECT_FALSE(At<engine::Toggle>("GameUI/Settings/Graphics/Normal")->IsOn());
    EXPECT_FALSE(Text("GameUI/Settings/Version").empty());
    Tap("GameUI/Settings/Music");
    EXPECT_TRUE(TheGame()->GetSettings()->UseMusic());
    // The switch has to reach both the stored setting and the running haptics, so both are
    // checked.
    Tap("GameUI/Settings/Haptics");
    EXPECT_FALSE(TheGame()->GetSettings()->UseHaptics());
    EXPECT_FALSE(engine::Haptics::HapticsActive());
    Tap("GameUI/Settings/Graphics/Normal");
    // The fallback of -1 tells a value that was really saved from a missing key.
    EXPECT_EQ(engine::Preferences::GetInt(game::Settings::GraphicSaveString, -1), 1);
    Tap("GameUI/Settings/Terms");
    Tap("GameUI/Settings/Privacy");
    const auto& urls = engine::Application::OpenedURLs();
    // Guards the access from the end of the list below; the terms were opened first and the
    // privacy policy last.
    ASSERT_GE(urls.size(), 2u);
    EXPECT_EQ(urls[urls.size() - 2], GameUI::Instance()->Settings()->TermsOfServiceURL());
    EXPECT_EQ(urls.back(), GameUI::Instance()->Settings()->PrivacyPolicyURL());
}

} // namespace hub_screens_test

/*
 * Tests how screens share the display: the stack of open menus with its sorting orders, the dim
 * behind popups, the cameras that are switched or narrowed, the HUD that gives way, and the fades
 * with their timing. The fixture builds one GameUI root in a scene written here, with popups read
 * from the game's content, and the tests open and close them through Show and Hide. Much of the
 * expected state follows from which menus are open and whether one of them dims the background.
 * Durations are checked by stepping to just before and just after the moment they end.
 */
#include "game/UI/ScreenSpace/UIMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIConfirmationPopup.h"
#include "game/UI/ScreenSpace/Menus/UIFakeAd.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/Utils/Layer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_menu_test {

using namespace engine;
using game::GameUI;
using game::Layer;
using game::UIMenu;

// A UI root with the HUD and three menus from the game's own templates: a popup that dims the
// background (message), and two that do not and so switch the battlefield camera off
// (confirmation, fake advert); a camera rig; and a plain screen placed hidden with a sound, a
// mask and a nested canvas of its own.
class UIMenuTest : public testing_support::EngineTest {
protected:
    // Templates and scene are written first, because the scene names the templates as instances
    // and LoadScene needs them in place. The member pointers are filled after the load and belong
    // to that scene.
    void SetUp() override {
        EngineTest::SetUp();
        // The HUD without its widgets: only its shown state matters here.
        WriteContent("Prefabs/UI/UIHUD.json",
                     R"({"template": {"name": "HUD", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}, {"type": "UIHUD"}]}})");
        // The popups are copied from the game's content into the test's own, so a change to a
        // shipped template is tested here too.
        for (const char* name : {"UIMessagePopup", "UIConfirmationPopup", "UIFakeAd"}) {
            std::string text;
            // A failed ASSERT leaves SetUp with a fatal failure, and the test body is then not run
            // on a half-built scene.
            ASSERT_TRUE(ReadWholeFile(std::filesystem::path(ARENA_CONTENT_DIR) / "Prefabs/UI" /
                                          (std::string(name) + ".json"),
                                      text));
            WriteContent(std::string("Prefabs/UI/") + name + ".json", text);
        }
        // Two objects have a camera child named UI: Rig/UI follows cinematic mode, while
        // GameCamera/UI follows the dim behind menus. The battlefield camera read by the tests is
        // Rig/Main. DialogFade starts disabled and Tutorial inactive, so the tests can see them
        // being switched on.
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {"_mainCamera": "#main", "_uiCamera": "#rigUi"}}],
             "children": [{"name": "Main", "id": "main", "components": [{"type": "Camera"}]},
                          {"name": "UI", "id": "rigUi", "components": [{"type": "Camera"}]}]},
            {"name": "GameCamera", "components": [{"type": "GameCamera", "fields": {"_mainCamera": "#field", "_uiCamera": "#ui"}}],
             "children": [{"name": "Field", "id": "field", "components": [{"type": "Camera"}]},
                          {"name": "UI", "id": "ui", "components": [{"type": "Camera"}]}]},
            {"name": "GameUI", "components": [{"type": "GameUI", "fields": {
                "_screenSpaceCanvas": "#screenSpace", "_popupBackgroundFade": "#dim", "_fade": "#fade",
                "_loadingSpinner": "#spinner", "_cinematicCanvasGroup": "#cinematic", "_dialogFadeCanvas": "#dialog",
                "_screenTutorialFade": "#tutorial", "HUD": "#hud", "FakeAd": "#fakeAd", "MessagePopup": "#message"}}],
             "children": [
                {"name": "HUD", "id": "hud", "instance": "@Prefabs/UI/UIHUD"},
                {"name": "ScreenSpace", "transform": {"type": "RectTransform"},
                 "components": [{"type": "Canvas", "id": "screenSpace"}],
                 "children": [{"name": "Dim", "transform": {"type": "RectTransform"},
                               "components": [{"type": "Image", "id": "dim", "fields": {"color": [0, 0, 0, 0], "raycastTarget": false}}]},
                              {"name": "Cinematic", "components": [{"type": "CanvasGroup", "id": "cinematic", "fields": {"alpha": 0}}]},
                              {"name": "Tutorial", "active": false, "transform": {"type": "RectTransform"},
                               "components": [{"type": "Image", "id": "tutorial", "fields": {"color": [0, 0, 0, 0]}}]}]},
                {"name": "Plain", "transform": {"type": "RectTransform"},
                 "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"}, {"type": "UIHUD", "enabled": false}],
                 "children": [{"name": "Sound", "components": [{"type": "AudioSource"}]},
                              {"name": "Mask", "transform": {"type": "RectTransform"}, "components": [{"type": "RectMask2D"}]},
                              {"name": "Nested", "transform": {"type": "RectTransform"},
                               "components": [{"type": "Canvas", "fields": {"overrideSorting": true}}, {"type": "GraphicRaycaster"}]}]},
                {"name": "MessagePopup", "id": "message", "instance": "@Prefabs/UI/UIMessagePopup"},
                {"name": "ConfirmationPopup", "id": "confirm", "instance": "@Prefabs/UI/UIConfirmationPopup"},
                {"name": "FakeAd", "id": "fakeAd", "instance": "@Prefabs/UI/UIFakeAd"},
                {"name": "DialogFade", "transform": {"type": "RectTransform"},
                 "components": [{"type": "Canvas", "id": "dialog", "enabled": false, "fields": {"overrideSorting": true}}]},
                {"name": "Fade", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 1000}}, {"type": "GraphicRaycaster"}],
                 "children": [{"name": "Image", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": "fade"}]},
                              {"name": "Spinner", "id": "spinner", "transform": {"type": "RectTransform"},
                               "components": [{"type": "CanvasGroup", "id": "spinnerGroup"},
                                              {"type": "UILoadingSpinner", "fields": {"_canvasGroup": "#spinnerGroup", "_rotationPivotTransform": "#spinner"}}]}]}]}]}})");
        UseOwnContent();
        // The layer gets its name before the scene loads, so that the cinematic mask can be told
        // from the full interface mask.
        LayerMask::SetLayerName(14, "UI.Cinematic");
        SceneManager::LoadScene("T");
        ui = GameUI::Instance();
        message = Find<game::UIMessagePopup>("GameUI/MessagePopup");
        confirm = Find<game::UIConfirmationPopup>("GameUI/ConfirmationPopup");
        fakeAd = Find<game::UIFakeAd>("GameUI/FakeAd");
        hud = ui->HUD();
        // Half a second lets what the load set off run out, such as the two-frame switch-off of
        // the Plain screen, before a test begins.
        StepSeconds(0.5f);
    }

    // Both the object and its component must exist, because neither lookup is checked. The path
    // has to lead through active objects, as the tutorial dim shows: it is not found while
    // inactive.
    template <class T>
    static T* Find(std::string_view path) {
        return SceneObject::Find(path)->GetComponent<T>();
    }
    float DimAlpha() const { return Find<Image>("GameUI/ScreenSpace/Dim")->color().a; }
    Canvas* Dialog() const { return Find<Canvas>("GameUI/DialogFade"); }
    bool MainCameraOn() const { return Find<Camera>("Rig/Main")->Enabled(); }
    LayerMask UICameraMask() const { return Find<Camera>("GameCamera/UI")->CullingMask(); }
    static int Order(UIMenu* menu) { return menu->Canvas()->SortingOrder(); }
    // Plain pointers in stack order, bottom menu first, so that a test can compare the whole stack
    // in one expectation.
    std::vector<UIMenu*> Stack() const {
        std::vector<UIMenu*> menus;
        for (const auto& menu : ui->ActiveMenus())
            menus.push_back(menu.Get());
        return menus;
    }

    GameUI* ui = nullptr;
    game::UIMessagePopup* message = nullptr;
    game::UIConfirmationPopup* confirm = nullptr;
    game::UIFakeAd* fakeAd = nullptr;
    game::UIHUD* hud = nullptr;
};

TEST_F(UIMenuTest, OpenMenusSortAboveEachOtherWithTheDialogDimUnderTheTopOne) {
    // Were the two masks equal, the mask checks below could not tell a narrowed camera from a full
    // one.
    ASSERT_NE(Layer::MaskUICinematic(), Layer::MaskUIAll());
    message->Show("Sure?", "Yes");
    EXPECT_EQ(Stack(), std::vector<UIMenu*>{message});
    EXPECT_TRUE(message->Canvas()->OverrideSorting());
    EXPECT_EQ(Order(message), 0) << "the screen canvas's order is the base";
    EXPECT_FALSE(Dialog()->Enabled()) << "one menu: no dialog dim";
    // While the background is dimmed, the interface camera draws the cinematic layer alone.
    EXPECT_EQ(std::uint32_t(UICameraMask()), std::uint32_t(Layer::MaskUICinematic()));
    EXPECT_TRUE(MainCameraOn()) << "a menu that dims keeps the battlefield camera";
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.8f);

    confirm->Show("Leave?", {}, "Surrender");
    EXPECT_EQ(Stack(), (std::vector<UIMenu*>{message, confirm}));
    // Orders go up by 100 for each place in the stack: base 0 + 1 × 100 = 100. The dialog dim
    // takes one less than the top menu, 99, and so covers the menu below it.
    EXPECT_EQ(Order(confirm), 100);
    EXPECT_TRUE(Dialog()->Enabled());
    EXPECT_EQ(Dialog()->SortingOrder(), 99) << "just under the top menu";
    EXPECT_FALSE(MainCameraOn()) << "a menu that does not dim switches the battlefield camera off";

    // The lower menu is closed while the upper one stays open, so the stack has to close the gap
    // rather than just drop its last entry.
    message->Hide();
    EXPECT_EQ(Stack(), std::vector<UIMenu*>{confirm});
    EXPECT_EQ(Order(confirm), 0) << "the menus above move down";
    EXPECT_FALSE(message->Canvas()->OverrideSorting())
        << "a menu without its own order gives the override up";
    EXPECT_FALSE(Dialog()->Enabled());
    // The menu that is left does not dim, so the battlefield camera stays off although the stack
    // got shorter.
    EXPECT_FALSE(MainCameraOn());
    // No open menu asks for the dim now, so it fades out. The camera mask is held back until the
    // alpha is 0: at 0.1 s the dim is still visible, at 0.25 s it is gone.
    StepSeconds(0.1f);
    EXPECT_GT(DimAlpha(), 0.f);
    EXPECT_EQ(std::uint32_t(UICameraMask()), std::uint32_t(Layer::MaskUICinematic()))
        << "until the dim is gone";
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.f);
    EXPECT_EQ(std::uint32_t(UICameraMask()), std::uint32_t(Layer::MaskUIAll()));

    confirm->Hide();
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(MainCameraOn());
}

TEST_F(UIMenuTest, ReopeningAnOpenMenuMovesItToTheTopAndRenumbersTheRest) {
    message->Show("a", "b");
    confirm->Show("c", {}, "d");
    fakeAd->Show(true, 1);
    EXPECT_EQ(Order(fakeAd), 200);
    // Registering a menu that is already in the stack moves it instead of adding it twice. It goes
    // from place 0 to place 2, the two others each drop by 100, and the dialog dim follows the new
    // top at 200 - 1 = 199.
    ui->RegisterActiveMenu(message);
    EXPECT_EQ(Stack(), (std::vector<UIMenu*>{confirm, fakeAd, message}));
    EXPECT_EQ(Order(confirm), 0);
    EXPECT_EQ(Order(fakeAd), 100);
    EXPECT_EQ(Order(message), 200);
    EXPECT_EQ(Dialog()->SortingOrder(), 199);

    std::vector<std::string> hidden;
    // Stack() returns a copy, so the loop does not depend on the live list. The menu is captured
    // by value because the loop variable changes on each pass, while the names are gathered by
    // reference.
    for (UIMenu* menu : Stack())
        menu->Hidden().Subscribe(
            [&hidden, menu](orvane::ICanvas*) { hidden.push_back(menu->sceneObject()->Name()); });
    ui->HideAllMenus();
    EXPECT_EQ(hidden, (std::vector<std::string>{"MessagePopup", "FakeAd", "ConfirmationPopup"}))
        << "top first";
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Time::TimeScale(), 1.f) << "the advert gave the time back";
}

TEST_F(UIMenuTest, TheHUDStaysHiddenUntilTheLastMenuThatHidesItCloses) {
    EXPECT_TRUE(hud->Enabled());
    message->Show("a", "b");
    confirm->Show("c", {}, "d");
    // The HUD counts the menus that hide it, so two are counted now and the first Hide leaves one.
    EXPECT_FALSE(hud->Enabled());
    message->Hide();
    EXPECT_FALSE(hud->Enabled()) << "the second menu still hides it";
    confirm->Hide();
    EXPECT_TRUE(hud->Enabled());

    hud->UnregisterHidden();
    // The count was 0 after both menus closed, so one call too many takes it to -1. The HUD needs
    // each UnregisterHidden to be matched by a RegisterHidden, and the next line restores the
    // balance.
    EXPECT_EQ(hud->MenusOpenedCount(), -1) << "unbalanced calls are not guarded";
    hud->RegisterHidden();
    EXPECT_TRUE(hud->Enabled()) << "back to 0: nothing hides";
}

TEST_F(UIMenuTest, AMenuFadesAndSpringsInAndOutOnUnscaledTime) {
    // With the scale at 0 game time stands still, so any progress of the fades below must come
    // from unscaled time.
    Time::SetTimeScale(0);
    CanvasGroup* group = message->CanvasGroup();
    message->Show("a", "b");
    // Show puts the menu at its starting values at once: clear and at half size.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(message->transform()->LocalScale().x, 0.5f);
    // Halfway through the 0.15 s fade the alpha lies strictly between its ends. The next waits
    // bring the total to 0.175 s, past the fade, and 0.375 s, past the spring.
    StepSeconds(0.075f);
    EXPECT_GT(group->Alpha(), 0.f);
    EXPECT_LT(group->Alpha(), 1.f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f) << "0.15 s for a menu that dims";
    StepSeconds(0.2f);
    EXPECT_NEAR(message->transform()->LocalScale().x, 1.f, 1e-4f) << "the spring ends after 0.3 s";

    message->Hide();
    EXPECT_FALSE(message->GraphicRaycaster()->Enabled()) << "no touch reaches a menu on its way out";
    // Hiding is not finished when Hide returns: the menu counts as shown and its canvas keeps
    // drawing until the animation is over.
    EXPECT_TRUE(message->IsShown());
    EXPECT_TRUE(message->Canvas()->Enabled());
    // The two waits bracket the end of the animation, which falls between 0.13 s and 0.18 s after
    // Hide.
    StepSeconds(0.13f);
    EXPECT_TRUE(message->IsShown());
    EXPECT_LT(message->transform()->LocalScale().x, 1.f);
    StepSeconds(0.05f);
    EXPECT_FALSE(message->IsShown());
    EXPECT_FALSE(message->Canvas()->Enabled());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    // The closed menu is left at the values from which the next Show starts.
    EXPECT_FLOAT_EQ(message->transform()->LocalScale().x, 0.5f);

    confirm->Show("c", {}, "d");
    StepSeconds(0.11f);
    EXPECT_FLOAT_EQ(confirm->CanvasGroup()->Alpha(), 1.f) << "0.1 s without the dim";
    EXPECT_FLOAT_EQ(confirm->transform()->LocalScale().x, 1.f) << "and no spring";
}

TEST_F(UIMenuTest, AMenuHiddenWhileFadingInFadesOutFromFull) {
    CanvasGroup* group = message->CanvasGroup();
    message->Show("a", "b");
    // A third of the 0.15 s fade has run, so the alpha is still on its way up when Hide comes.
    StepSeconds(0.05f);
    ASSERT_LT(group->Alpha(), 1.f);
    message->Hide();
    // The alpha jumps to 1 within the call, before a frame has passed, and the fade out then runs
    // its full course.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f) << "the hide starts from alpha 1";
    StepSeconds(0.2f);
    EXPECT_FALSE(message->IsShown());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(message->Canvas()->Enabled());

    message->Show("a", "b");
    Step(1);
    message->Hide();
    // Hide and Show fall in the same frame. The wait of 0.3 s is longer than a whole hide, so a
    // hide left running would have switched the canvas off by the time it is checked.
    message->Show("a", "b");
    StepSeconds(0.3f);
    EXPECT_TRUE(message->Canvas()->Enabled()) << "showing again during the hide keeps it on";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
}

TEST_F(UIMenuTest, AScreenPlacedHiddenMutesAtOnceAndSwitchesItsPartsOffTwoFramesLater) {
    // SetUp has already stepped past the two frames in question, so the scene is loaded afresh to
    // count them from the start. The pointers SetUp stored belong to the first load, which is why
    // this test looks its objects up again.
    Restart();
    SceneManager::LoadScene("T");
    SceneObject* plain = SceneObject::Find("GameUI/Plain");
    // The sound is muted before a single frame has run, so a hidden screen is not heard while its
    // other parts are still on.
    EXPECT_TRUE(Find<AudioSource>("GameUI/Plain/Sound")->Mute());
    Step(1);
    EXPECT_TRUE(plain->GetComponent<Canvas>()->Enabled());
    Step(1);
    EXPECT_FALSE(plain->GetComponent<Canvas>()->Enabled());
    // The parts below the screen go off with it: the mask and the nested raycaster, not just the
    // components on its own object.
    EXPECT_FALSE(plain->GetComponent<CanvasGroup>()->BlocksRaycasts());
    EXPECT_FALSE(Find<RectMask2D>("GameUI/Plain/Mask")->Enabled());
    EXPECT_FALSE(Find<GraphicRaycaster>("GameUI/Plain/Nested")->Enabled());

    // Show brings the parts back within the call; no step is needed before the checks.
    plain->GetComponent<game::UIHUD>()->Show();
    EXPECT_FALSE(Find<AudioSource>("GameUI/Plain/Sound")->Mute());
    EXPECT_TRUE(Find<RectMask2D>("GameUI/Plain/Mask")->Enabled());
    EXPECT_TRUE(Find<GraphicRaycaster>("GameUI/Plain/Nested")->Enabled());
    EXPECT_TRUE(plain->GetComponent<GraphicRaycaster>()->Enabled());
}

TEST_F(UIMenuTest, CinematicModeFadesItsBarsInOnGameTimeAndNarrowsTheRigsInterfaceCamera) {
    CanvasGroup* bars = Find<CanvasGroup>("GameUI/ScreenSpace/Cinematic");
    Camera* rigUI = Find<Camera>("Rig/UI");
    int changes = 0;
    // The event is not tied to one instance and hands over the root that changed, hence the check
    // against ui.
    GameUI::InCinematicModeChanged().Subscribe([&](GameUI* root) {
        EXPECT_EQ(root, ui);
        ++changes;
    });
    ui->SetCinematicMode(true, false);
    ui->SetCinematicMode(true, false);
    EXPECT_EQ(changes, 1) << "the same state again changes nothing";
    EXPECT_TRUE(ui->InCinematicMode());
    EXPECT_EQ(std::uint32_t(rigUI->CullingMask()), std::uint32_t(Layer::MaskUICinematic()));
    // The fade in is over within 0.55 s.
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(bars->Alpha(), 1.f);

    ui->SetCinematicMode(false, false);
    EXPECT_EQ(std::uint32_t(rigUI->CullingMask()), std::uint32_t(Layer::MaskUIAll()));
    // Fading out starts later than the mask change above: at 0.2 s the delay has not passed and
    // the bars are still full, and by 0.8 s they are gone.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(bars->Alpha(), 1.f) << "switching off waits 0.25 s";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bars->Alpha(), 0.f);
    ui->SetCinematicMode(true, true);
    EXPECT_FLOAT_EQ(bars->Alpha(), 1.f) << "instant";
    // One change each for on, off and on again; the repeated call is not counted.
    EXPECT_EQ(changes, 3);
}

TEST_F(UIMenuTest, PausingTimeKeepsTheScaleItStoppedAndTheTutorialDimComesAndGoes) {
    Time::SetTimeScale(0.5f);
    ui->SetIsTimePaused(true);
    EXPECT_TRUE(ui->IsTimePaused());
    // Pausing twice must not take the stopped scale of 0 for the one to restore. Pauses are not
    // counted either, as a single false brings back 0.5.
    ui->SetIsTimePaused(true);
    ui->SetIsTimePaused(false);
    EXPECT_EQ(Time::TimeScale(), 0.5f);

    // At scale 1 the waits below cover the same span of game time and unscaled time.
    Time::SetTimeScale(1);
    ui->FadeScreenTutorial(true);
    // The object was placed inactive, so finding it means that the fade has switched it on.
    ASSERT_TRUE(SceneObject::Find("GameUI/ScreenSpace/Tutorial"));
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Find<Image>("GameUI/ScreenSpace/Tutorial")->color().a, 0.5f);
    ui->FadeScreenTutorial(false);
    StepSeconds(0.35f);
    EXPECT_FALSE(SceneObject::Find("GameUI/ScreenSpace/Tutorial")) << "off once clear";

    // The flash starts at its full colour at once and then loses its alpha alone; red, green and
    // blue stay at 1.
    ui->FlashScreen(Color(1, 1, 1, 1), 0.2f);
    EXPECT_EQ(ui->FadeScreenColor(), Color(1, 1, 1, 1));
    StepSeconds(0.25f);
    EXPECT_EQ(ui->FadeScreenColor(), Color(1, 1, 1, 0));
}

} // namespace ui_menu_test

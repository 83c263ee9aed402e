/*
 * Tests small widgets that work according to whether the screen they sit on is shown: buttons that
 * spend, wait, pop in or offer an advert, a haptic trigger and a camera viewport. The fixture
 * starts the game on the hub and takes the settings screen as their parent. A test builds its
 * widget in code, wires its serialized fields, then shows and hides the screen while stepping
 * frames. A step is needed after most of these changes, because the widgets notice their screen
 * from frame to frame. Times given as frame counts rest on a default step of 1/60 s.
 */
#include "../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Network.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/DelaySpawnButton.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UISettings.h"
#include "game/UI/UIAdButton.h"
#include "game/UI/UICameraViewport.h"
#include "game/UI/UIDelayButton.h"
#include "game/UI/UIHaptic.h"
#include "game/UI/UISpendButton.h"

#include <gtest/gtest.h>

namespace small_widgets_test {

using engine::SceneObject;
using testing_support::SetField;

// Widgets placed on the settings screen of a returning player's hub, so that they follow it.
class SmallWidgetsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        // The screen belongs to the running game, so it can be fetched after StartOnTheHub and not
        // before.
        screen = game::GameUI::Instance()->Settings();
        ASSERT_NE(screen, nullptr);
    }
    // The object becomes a child of the settings screen, which ties its widgets to that screen's
    // visibility. The image and the button come first and ButtonPlus last, so that the others are
    // there when it is added.
    SceneObject* MakeButton(const char* name) {
        SceneObject* object = SceneObject::Create(name, screen->transform());
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        object->AddComponent<game::ButtonPlus>();
        return object;
    }
    game::GamePlayer* Player() const { return TheGame()->Player(); }
    game::UISettings* screen = nullptr;
};

TEST_F(SmallWidgetsTest, ASpendButtonSpendsItsPriceOnlyWhenCovered) {
    SceneObject* object = MakeButton("Spend");
    auto* label = SceneObject::Create("Price", object->transform())->AddComponent<engine::Label>();
    auto* spend = object->AddComponent<game::UISpendButton>();
    // The "#l" is looked up in the table given with it, the same way a scene file refers to an
    // object by its id.
    SetField(spend, "_valueText", "#l", {{"l", label}});
    SetField(spend, "_button", "#b", {{"b", object->GetComponent<game::ButtonPlus>()}});
    SetField(spend, "_showPlayerCurrencyCount", true);
    int succeeded = 0;
    spend->OnSpendSucceeded().AddListener([&] { ++succeeded; });
    Player()->SetGemCurrency(2300);
    Step();
    EXPECT_FALSE(spend->Enabled()) << "its screen is hidden";
    // A click handler called on the disabled widget must not spend, even with 2300 gems at hand.
    spend->OnSpendClicked();
    EXPECT_EQ(Player()->GemCurrency(), 2300);

    screen->Show();
    Step();
    spend->SetValue(1500);
    // The text is the player's count over the price, with a space between the thousands.
    EXPECT_EQ(label->Text(), "2 300/1 500");
    EXPECT_TRUE(object->GetComponent<engine::Button>()->Interactable());
    spend->OnSpendClicked();
    // 2300 - 1500 = 800. That no longer covers the price of 1500, so the label follows and the
    // button goes off, and a second click neither spends nor reports success.
    EXPECT_EQ(Player()->GemCurrency(), 800);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(label->Text(), "800/1 500");
    EXPECT_FALSE(object->GetComponent<engine::Button>()->Interactable());
    spend->OnSpendClicked();
    EXPECT_EQ(Player()->GemCurrency(), 800) << "not enough";
    EXPECT_EQ(succeeded, 1);
}

TEST_F(SmallWidgetsTest, ADelayButtonUnblocksAfterItsDelayOrWhenItsScreenHides) {
    SceneObject* object = MakeButton("Delay");
    auto* fill = SceneObject::Create("Fill", object->transform())->AddComponent<engine::Image>();
    auto* delay = object->AddComponent<game::UIDelayButton>();
    SetField(delay, "_fillImage", "#f", {{"f", fill}});
    auto* button = object->GetComponent<engine::Button>();
    Step();
    screen->Show();
    Step();
    EXPECT_FALSE(button->Interactable());
    // One frame of a one-second delay has passed, so the fill stands at 1 - 1/60.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f - 1.f / 60.f);
    // This makes 56 frames since the screen was shown, still short of 60; the six after it make
    // 62. The margin on both sides keeps the test from depending on the exact frame.
    Step(55);
    EXPECT_FALSE(button->Interactable());
    Step(6);
    EXPECT_TRUE(button->Interactable()) << "about 60 frames";
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.f);

    screen->Hide();
    // The hide gets time to finish, so the next Show starts a new delay.
    StepSeconds(0.5f);
    screen->Show();
    Step(10);
    EXPECT_FALSE(button->Interactable());
    screen->Hide();
    // Ten frames into the new delay the button would still be blocked, so the unblocking comes
    // from the hide.
    Step();
    EXPECT_TRUE(button->Interactable()) << "hiding the screen unblocks it at once";
}

TEST_F(SmallWidgetsTest, AHapticTriggerWaitsThreeFramesAndItsScreen) {
    screen->Show();
    Step();
    auto* haptic = SceneObject::Create("Haptic", screen->transform())->AddComponent<game::UIHaptic>();
    const auto& played = engine::Haptics::Current().Played();
    // The list may already hold entries from the start of the game, so the checks count from its
    // size at this point. The list is held by reference and the size by value.
    const std::size_t before = played.size();
    // The first call comes before the trigger has lived through a frame, the second after three;
    // neither may play.
    haptic->Haptic();
    Step(3);
    haptic->Haptic();
    EXPECT_EQ(played.size(), before) << "the first three frames";
    Step();
    haptic->Haptic(false);
    EXPECT_EQ(played.size(), before) << "a toggle turning off";
    haptic->Haptic(true);
    ASSERT_EQ(played.size(), before + 1);
    EXPECT_EQ(played.back(), engine::HapticPreset::Selection);
    screen->Hide();
    Step();
    haptic->Haptic();
    EXPECT_EQ(played.size(), before + 1) << "its screen is hidden";
    EXPECT_TRUE(haptic->Enabled()) << "the trigger itself stays enabled";
    // Clearing the preset is tested with the screen shown again, so the hidden screen cannot be
    // the reason for the silence.
    SetField(haptic, "_type", nullptr);
    screen->Show();
    Step();
    haptic->Haptic();
    EXPECT_EQ(played.size(), before + 1) << "no preset";
}

TEST_F(SmallWidgetsTest, ADelayedButtonPopsInSecondsAfterItsScreenShows) {
    SceneObject* object = MakeButton("Later");
    object->AddComponent<game::DelaySpawnButton>();
    Step();
    EXPECT_EQ(object->transform()->LocalScale(), engine::Vector3::One()) << "hidden: full size";
    screen->Show();
    Step();
    // Only width and height are shrunk; the depth stays at 1.
    EXPECT_EQ(object->transform()->LocalScale(), engine::Vector3(0.f, 0.f, 1.f));
    // With the step above this comes just short of 5 s, and the button is still at 0. The next 1.5
    // s cover the rest of the wait and the pop.
    StepSeconds(4.9f);
    EXPECT_EQ(object->transform()->LocalScale().x, 0.f);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(object->transform()->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(object->transform()->LocalScale().y, 1.f);

    screen->Hide();
    StepSeconds(0.5f);
    screen->Show();
    // One second is too early for the pop-in, so it is still pending when the screen hides.
    StepSeconds(1.f);
    screen->Hide();
    Step();
    EXPECT_EQ(object->transform()->LocalScale(), engine::Vector3::One());
    // Six seconds are longer than the wait, so a pop-in left running would have changed the scale
    // by now.
    StepSeconds(6.f);
    EXPECT_EQ(object->transform()->LocalScale(), engine::Vector3::One()) << "the pending pop-in is gone";
}

TEST_F(SmallWidgetsTest, ACameraViewportKeepsTheViewOnTallScreens) {
    auto* camera = SceneObject::Create("ViewportCamera")->AddComponent<engine::Camera>();
    SceneObject* object = SceneObject::Create("Viewport", screen->transform());
    // The object is inactive while it is put together, so the viewport already has its camera when
    // it wakes on SetActive(true) and takes over the size of 5.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto* viewport = object->AddComponent<game::UICameraViewport>();
    viewport->SetCamera(camera);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(viewport->OrthographicSize, 5.f) << "the camera's own, at creation";
    viewport->OrthographicSize = 4.f;
    Step();
    // The three expected sizes equal 4 × width / 1080: a width of 720 gives 4 × 0.6667 = 2.667,
    // and 1080 gives 4 at a height of 1920 as well as 2400.
    const std::pair<engine::Vector2, float> cases[] = {
        {{1080, 2400}, 4.f},             // m = 1.25
        {{720, 1280}, 4.f * 0.6666667f}, // m = 1
        {{1080, 1920}, 4.f},
    };
    for (const auto& [size, expected] : cases) {
        engine::Screen::SetResolution(int(size.x), int(size.y));
        // The call applies the new resolution at once, without a frame in between.
        viewport->UpdateCamera();
        EXPECT_NEAR(camera->OrthographicSize(), expected, 1e-4f) << size.x << "x" << size.y;
    }
    screen->Show();
    Step();
    EXPECT_TRUE(camera->Enabled());
    screen->Hide();
    Step();
    EXPECT_FALSE(camera->Enabled()) << "it follows its screen";
}

TEST_F(SmallWidgetsTest, AnAdvertButtonWaitsForItsAdvertAndSaysWhy) {
    SceneObject* object = MakeButton("Advert");
    SceneObject* error = SceneObject::Create("Error", object->transform());
    auto* errorText = error->AddComponent<engine::Label>();
    // As with the viewport, the fields are set while the object is inactive, so the button does
    // not wake without its id and error label.
    object->SetActive(false);
    auto* advert = object->AddComponent<game::UIAdButton>();
    SetField(advert, "_id", "RV_Test");
    SetField(advert, "_errorUI", "#e", {{"e", error}});
    SetField(advert, "_errorText", "#t", {{"t", errorText}});
    object->SetActive(true);
    auto* button = object->GetComponent<engine::Button>();
    auto& network = engine::Network::Current();
    network.SetInternetReachability(engine::NetworkReachability::NotReachable);
    screen->Show();
    Step();
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(error->ActiveSelf());
    EXPECT_EQ(errorText->Text(), "No internet");

    network.SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The state of the network is polled and not followed at once: ten frames later the button has
    // not noticed, half a second after that it has.
    Step(10);
    EXPECT_FALSE(button->Interactable()) << "until the next refresh";
    StepSeconds(0.5f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(error->ActiveSelf());

    // The network is reachable here, so the button is off because it was told to be, and that is
    // no reason to show an error.
    advert->SetIsInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(error->ActiveSelf()) << "no error for a button switched off";

    advert->SetIsInteractable(true);
    int outcomes = 0;
    // Both callbacks raise the same counter, so a 0 at the end rules out success and failure
    // alike.
    advert->OnAdSuccess = [&] { ++outcomes; };
    advert->OnAdFailed = [&] { ++outcomes; };
    advert->OnClicked();
    // The screen hides in the same frame as the click, and the second that follows gives the
    // advert time to deliver its result to a button that is already off.
    screen->Hide();
    StepSeconds(1.f);
    EXPECT_EQ(outcomes, 0) << "a result after the button went off is dropped";
    EXPECT_FALSE(error->ActiveSelf());
}

} // namespace small_widgets_test

/*
 * Exercises toggles, toggle groups, input fields and the colour tint of selectables through
 * simulated input. Taps, typed text and keys are queued and take effect in the following Step
 * calls, so checks come after stepping. The Make helpers attach listeners that append to vectors
 * owned by the test, which lets it compare the exact series of notifications as well as the final
 * state. ShortNameValidator is a custom validator that also records the positions it was asked
 * about.
 */
#include "UITestSupport.h"
#include "engine/core/Asset.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputValidator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace widget_test {

// Letters and digits only, at most five before the new one.
class ShortNameValidator final : public InputValidator {
    ENGINE_OBJECT(ShortNameValidator, InputValidator)
public:
    // Returning 0 refuses the character and returning it unchanged accepts it. The position is
    // noted before the decision, so refused characters leave a trace too.
    char32_t Validate(std::string& text, int& pos, char32_t ch) override {
        bool alnum = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9');
        seenPositions.push_back(pos);
        // With four bytes in the text a fifth is still accepted; with five, the next one is
        // refused.
        return alnum && text.size() < 5 ? ch : 0;
    }
    std::vector<int> seenPositions;
};
ENGINE_REGISTER_TYPE(ShortNameValidator)

class WidgetTest : public ui_test::UITest {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    // The listener keeps a reference to `changes`, so the vector has to outlive the toggle's
    // notifications.
    Toggle* MakeToggle(const std::string& name, Vector2 position, std::vector<bool>& changes) {
        auto* image = MakeImage(name, canvas->transform(), position, {100, 100});
        auto* check = MakeImage("Check", image->transform(), {}, {50, 50});
        auto* toggle = image->sceneObject()->AddComponent<Toggle>();
        toggle->SetCheckmark(check);
        toggle->OnValueChanged().AddListener([&changes](bool on) { changes.push_back(on); });
        return toggle;
    }

    InputField* MakeField(std::vector<std::string>& changes, std::vector<std::string>& ends) {
        auto* image = MakeImage("Field", canvas->transform(), {0, 300}, {600, 100});
        auto* label = MakeRect("Text", image->transform())->sceneObject()->AddComponent<Label>();
        auto* field = image->sceneObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->OnValueChanged().AddListener([&changes](std::string text) { changes.push_back(text); });
        field->OnEndEdit().AddListener([&ends](std::string text) { ends.push_back(text); });
        return field;
    }
};

TEST_F(WidgetTest, ATapFlipsAToggleAndShowsItsCheckmark) {
    std::vector<bool> changes;
    Toggle* toggle = MakeToggle("Music", {}, changes);
    // The checkmark is hidden by its renderer's alpha, not by deactivating its object.
    EXPECT_EQ(toggle->Checkmark()->RendererColor().a, 0.0f);
    UIDriver::Tap("Canvas/Music");
    Step(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->Checkmark()->RendererColor().a, 1.0f);
    toggle->SetInteractable(false);
    UIDriver::Tap("Canvas/Music");
    Step(2);
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOnWithoutNotify(false);
    // One entry only: the tap while not interactable did nothing, and the last change was made
    // without notifying.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    std::vector<bool> a, b;
    auto* group = canvas->sceneObject()->AddComponent<ToggleGroup>();
    Toggle* first = MakeToggle("A", {-200, 0}, a);
    Toggle* second = MakeToggle("B", {200, 0}, b);
    first->SetGroup(group);
    second->SetGroup(group);
    // Once started, a group that may not switch off turns its first toggle on.
    Step();
    EXPECT_TRUE(first->IsOn());

    UIDriver::Tap("Canvas/B");
    Step(2);
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
    // First went on when the group started and off when B took over, and its listener heard of
    // both.
    EXPECT_EQ(a, (std::vector<bool>{true, false}));

    // Tapping the one that is on leaves it on.
    UIDriver::Tap("Canvas/B");
    Step(2);
    EXPECT_TRUE(second->IsOn());

    // From here a tap may turn off the toggle that is on, leaving the group with none.
    group->SetAllowSwitchOff(true);
    UIDriver::Tap("Canvas/B");
    Step(2);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(b.back(), false);
}

TEST_F(WidgetTest, ATypedCharacterGoesThroughTheLimitThenTheValidator) {
    std::vector<std::string> changes, ends;
    InputField* field = MakeField(changes, ends);
    auto* validator = Asset::Create<ShortNameValidator>("Names");
    field->SetInputValidator(validator);
    // Wider than the validator's own limit of five, so in this test the validator is what stops
    // the typing.
    field->SetCharacterLimit(8);
    field->SetText("a b!");
    // Setting the text from code skips the validator.
    EXPECT_EQ(field->Text(), "a b!");
    field->SetText("");

    UIDriver::Tap("Canvas/Field");
    Step(2);
    ASSERT_TRUE(field->IsFocused());
    Input::TypeText("ab c");
    Step();
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_EQ(field->TextComponent()->Text(), "abc");
    // The space was offered at position 2 and refused, so the caret stayed and "c" was offered at
    // 2 again.
    EXPECT_EQ(validator->seenPositions, (std::vector<int>{0, 1, 2, 2}));
    Input::TypeText("defgh");
    Step();
    // Of "defgh" only "d" and "e" still fit.
    EXPECT_EQ(field->Text(), "abcde");
    Input::PressKey(KeyCode::Backspace);
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(field->Text(), "abcd");
    EXPECT_FALSE(field->IsFocused());
    // Setting the text from code notifies as well, each accepted character notifies separately,
    // and refused ones leave no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"a b!", "", "a", "ab", "abc", "abcd", "abcde", "abcd"}));
    EXPECT_EQ(ends, std::vector<std::string>{"abcd"});

    // Typing with the field not focused changes nothing.
    Input::TypeText("zz");
    Step();
    EXPECT_EQ(field->Text(), "abcd");
}

TEST_F(WidgetTest, LosingTheSelectionEndsTheEditAndTheLimitHoldsWithoutValidator) {
    std::vector<std::string> changes, ends;
    InputField* field = MakeField(changes, ends);
    field->SetCharacterLimit(3);
    UIDriver::Tap("Canvas/Field");
    // Queued together with the tap; the three frames let the field take the focus before the text
    // reaches it.
    Input::TypeText("héllo");
    Step(3);
    // The limit counts characters, not bytes: "hél" is three characters but four bytes in UTF-8.
    EXPECT_EQ(field->Text(), "hél");
    // Well outside the field, which spans 240 to 840 across and 1210 to 1310 up, so the tap takes
    // the selection away.
    UIDriver::TapAt({50, 50});
    Step(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"hél"});

    field->SetInteractable(false);
    UIDriver::Tap("Canvas/Field");
    Step(2);
    EXPECT_FALSE(field->IsFocused());
}

struct ValidationCase {
    InputField::CharacterValidation validation;
    const char* typed;
    const char* expected;
};

TEST_F(WidgetTest, BuiltInValidationsCheckEachCharacter) {
    using V = InputField::CharacterValidation;
    // A minus counts only at the start, a second decimal point is dropped, and a comma typed into
    // a decimal becomes a point.
    const ValidationCase cases[] = {
        {V::Integer, "-12-3a", "-123"}, {V::Integer, "4-5", "45"},           {V::Decimal, "-1.2.3", "-1.23"},
        {V::Decimal, "3,5", "3.5"},     {V::Alphanumeric, "a b!C9", "abC9"}, {V::None, "a b!", "a b!"},
    };
    std::vector<std::string> changes, ends;
    InputField* field = MakeField(changes, ends);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetText("");
        field->SetCharacterValidation(c.validation);
        // Gives the field the focus directly, so no tap is needed for each case.
        field->ActivateInputField();
        Input::TypeText(c.typed);
        Step();
        EXPECT_EQ(field->Text(), c.expected);
        // Unlike the validator object, the built-in checks also filter text that is set from code.
        field->SetText(c.typed);
        EXPECT_EQ(field->Text(), c.expected);
        // Ends the edit so that the next case activates the field anew.
        field->DeactivateInputField();
    }
}

TEST_F(WidgetTest, TheColourTintFollowsTheSelectableState) {
    int clicks = 0;
    Button* button = MakeButton("Button", canvas->transform(), clicks);
    Graphic* target = button->TargetGraphic();
    // No graphic was assigned: the button has taken the image on its own object as its target.
    ASSERT_NE(target, nullptr);
    const ColorBlock& colors = button->Colors();
    EXPECT_EQ(target->RendererColor(), colors.normalColor);
    Input::TouchDown(0, Centre());
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(target->RendererColor(), colors.pressedColor);
    Input::TouchUp(0);
    Step();
    // After the release the button stays selected, so its colour does not return to the normal
    // one.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(target->RendererColor(), colors.selectedColor);
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, and its effect shows at once without a frame
    // in between.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(target->RendererColor(), colors.disabledColor);
    group->SetInteractable(true);
    EXPECT_NE(target->RendererColor(), colors.disabledColor);
}

} // namespace widget_test

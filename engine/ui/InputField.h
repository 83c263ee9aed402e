#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputValidator.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

// A one-line text field. Tapping it (when interactable) selects and focuses it; while focused it
// takes the frame's typed characters (Input::TypeText) one by one, Backspace removes the last one,
// and Return ends the edit. Losing the selection also ends it. Each typed character goes through
// the validation: first the character limit (no more characters once the text holds
// `CharacterLimit`, 0 for no limit), then the validator when one is set (CustomValidator), else
// the built-in check of `characterValidation`. Control characters are never typed.
//
// `OnValueChanged` passes the text after every change; `OnEndEdit` the text when an edit ends.
// Setting the text from code applies the built-in check and the limit, not the validator.
// The text shows in its label; the placeholder is drawn while the text is empty.
class InputField final : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(InputField, Selectable)
public:
    enum class CharacterValidation {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        CustomValidator = 4
    };

    InputField() = default;
    static void DeclareFields(FieldSet<InputField>& fields);

    const std::string& Text() const { return _text; }
    void SetText(const std::string& value) { ApplyText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { ApplyText(value, false); }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    CharacterValidation characterValidation() const { return _characterValidation; }
    void SetCharacterValidation(CharacterValidation validation);
    InputValidator* GetInputValidator() const { return _inputValidator.Get(); }
    // Also switches the validation to CustomValidator (or back to None without one).
    void SetInputValidator(InputValidator* validator);
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    Label* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Label* label);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    PersistentEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    PersistentEvent<std::string>& OnEndEdit() { return _onEndEdit; }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    // The built-in check of one character: the character to insert, or 0.
    static char32_t ValidateBuiltIn(CharacterValidation validation, const std::string& text, int pos,
                                    char32_t ch);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyText(const std::string& value, bool notify);
    void Append(char32_t ch);
    void Backspace();
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    CharacterValidation _characterValidation = CharacterValidation::None;
    Ref<InputValidator> _inputValidator;
    bool _readOnly = false;
    Ref<Label> _textComponent;
    Ref<Graphic> _placeholder;
    PersistentEvent<std::string> _onValueChanged;
    PersistentEvent<std::string> _onEndEdit;
    bool _focused = false;
};

template <>
struct EnumNames<InputField::CharacterValidation> {
    static constexpr std::array<std::pair<InputField::CharacterValidation, std::string_view>, 5> values{{
        {InputField::CharacterValidation::None, "None"},
        {InputField::CharacterValidation::Integer, "Integer"},
        {InputField::CharacterValidation::Decimal, "Decimal"},
        {InputField::CharacterValidation::Alphanumeric, "Alphanumeric"},
        {InputField::CharacterValidation::CustomValidator, "CustomValidator"},
    }};
};

} // namespace engine

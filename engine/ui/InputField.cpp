/*
 * Edits one line of UTF-8 text while the field has focus. Selection or a left click gives focus;
 * Update then feeds the frame's characters through Append, and Return, deselection or disabling
 * ends the edit and reports the text. Text set as a whole goes through ApplyText instead, which
 * filters it character by character. Both paths decode to code points, so limits and deletions
 * count characters rather than bytes, and both refresh the label before listeners hear of a
 * change.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputValidator.h"
#include "engine/ui/Label.h"

namespace engine {

ENGINE_REGISTER_TYPE(InputField)

namespace {

// Reads the lead byte for the number of continuation bytes, then adds six bits from each. For C3
// A9 the lead gives 3, and (3 << 6) | 0x29 is E9, the letter é.
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, so the loop below cannot read
        // past it.
        if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= utf8.size())) {
            ++i; // a stray byte is skipped
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // After a broken sequence only the lead byte is dropped, so the next byte gets its own
        // chance: C3 41 still yields "A".
        i += ok ? std::size_t(extra) + 1 : 1;
        if (ok) out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}
bool IsAsciiLetter(char32_t ch) {
    return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
}

} // namespace

void InputField::DeclareFields(FieldSet<InputField>& fields) {
    fields.Add("text", &InputField::_text)
        .Add("characterLimit", &InputField::_characterLimit)
        .Add("characterValidation", &InputField::_characterValidation)
        .Add("inputValidator", &InputField::_inputValidator)
        .Add("readOnly", &InputField::_readOnly)
        .Add("textComponent", &InputField::_textComponent)
        .Add("placeholder", &InputField::_placeholder)
        .Add("onValueChanged", &InputField::_onValueChanged)
        .Add("onEndEdit", &InputField::_onEndEdit);
}

// Returns the character to insert, which may differ from the one given, or 0 to refuse it.
char32_t InputField::ValidateBuiltIn(CharacterValidation validation, const std::string& text, int pos,
                                     char32_t ch) {
    switch (validation) {
    case CharacterValidation::None:
    case CharacterValidation::CustomValidator:
        return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        if (IsDigit(ch)) return ch;
        bool negative = !text.empty() && text.front() == '-';
        // A minus is taken only at the very start, and only once.
        if (ch == U'-') return pos == 0 && !negative ? ch : 0;
        // A comma is stored as a point, so "3,5" becomes "3.5"; a second separator of either kind
        // is refused.
        if (validation == CharacterValidation::Decimal && (ch == U'.' || ch == U','))
            return text.find('.') == std::string::npos ? U'.' : 0;
        return 0;
    }
    case CharacterValidation::Alphanumeric:
        return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
    }
    return 0;
}

void InputField::SetCharacterLimit(int limit) {
    // 0 means no limit, and negative values become 0. Setting 3 on "hello" cuts it to "hel" and
    // notifies.
    _characterLimit = limit < 0 ? 0 : limit;
    ApplyText(_text, true);
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    _characterValidation = validation;
    ApplyText(_text, true);
}

// Replaces any built-in validation, even when given null. The text is not filtered again, as
// ApplyText accepts every character under both resulting modes.
void InputField::SetInputValidator(InputValidator* validator) {
    _inputValidator = validator;
    _characterValidation = validator ? CharacterValidation::CustomValidator : CharacterValidation::None;
}

void InputField::SetTextComponent(Label* label) {
    _textComponent = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    UpdateLabel();
}

// `value` may be _text itself, as in the setters above, so the result is built apart and _text is
// replaced only at the end. Refused characters do not use up the limit: "12a45" as Integer with
// limit 3 gives "124".
void InputField::ApplyText(const std::string& value, bool notify) {
    std::u32string accepted;
    for (char32_t ch : Decode(value)) {
        if (_characterLimit > 0 && int(accepted.size()) >= _characterLimit) break;
        char32_t c = ValidateBuiltIn(_characterValidation, Encode(accepted), int(accepted.size()), ch);
        if (c != 0) accepted.push_back(c);
    }
    std::string text = Encode(accepted);
    // Unchanged text still refreshes the label but raises no event.
    if (text == _text) {
        UpdateLabel();
        return;
    }
    _text = std::move(text);
    UpdateLabel();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::Append(char32_t ch) {
    // Control characters never enter the text; Update handles Backspace and Return as keys.
    if (ch < 0x20 || ch == 0x7F) return;
    std::u32string current = Decode(_text);
    if (_characterLimit > 0 && int(current.size()) >= _characterLimit) return;
    int pos = int(current.size());
    if (_characterValidation == CharacterValidation::CustomValidator) {
        InputValidator* validator = _inputValidator.Get();
        if (validator) {
            // The validator gets a copy, so _text changes only through the assignment below.
            std::string before = _text;
            ch = validator->Validate(before, pos, ch);
        }
    } else {
        ch = ValidateBuiltIn(_characterValidation, _text, pos, ch);
    }
    if (ch == 0) return;
    current.push_back(ch);
    _text = Encode(current);
    UpdateLabel();
    _onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    std::u32string current = Decode(_text);
    if (current.empty()) return;
    // Removes a whole code point, which may be up to four bytes in _text.
    current.pop_back();
    _text = Encode(current);
    UpdateLabel();
    _onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    if (Label* label = _textComponent.Get()) label->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || _readOnly || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Lets a click resume editing after Return, which drops the focus without touching the
    // selection; if selection already gave focus, this does nothing.
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit, so listeners still receive the text when the field is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused) return;
    // Characters come before the keys, so what was typed in the same frame as Return is part of
    // the text reported at the end.
    for (char32_t ch : Decode(Input::InputString()))
        Append(ch);
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

} // namespace engine

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputValidator.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <regex>
#include <string>

namespace engine {
class Image;
class InputField;
} // namespace engine

namespace game {

class ButtonPlus;

// The name editor: a field that takes 2 to 16 ASCII letters and digits. A stored name is shown
// as it is, as plain text, whatever it holds; only typed characters are checked.
class UIEditUsername : public UIMenu {
    ENGINE_OBJECT(UIEditUsername, UIMenu)
public:
    static constexpr int MaxLength = 16;

    // Refuses, one character at a time, anything but an ASCII letter or digit, and any character
    // once the text holds 16.
    class InputValidator final : public engine::InputValidator {
        ENGINE_OBJECT(InputValidator, engine::InputValidator)
    public:
        static const std::regex& ValidCharRegex();
        InputValidator() = default;
        char32_t Validate(std::string& text, int& pos, char32_t ch) override;
    };

    UIEditUsername() = default;
    static void DeclareFields(engine::FieldSet<UIEditUsername>& fields);

    bool HideHUD() const override { return false; }

    void OnInputFieldValueChanged(const std::string& text);
    void OnConfirmClick();

    // The number of characters of a UTF-8 text.
    static int CharacterCount(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _avatarPortraitImage;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<ButtonPlus> _confirmButtonPlus;
    engine::Ref<InputValidator> _validator;
    engine::EventToken _valueChangedToken = 0;
    engine::EventToken _confirmToken = 0;
};

} // namespace game

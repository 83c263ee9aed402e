/*
 * Lets the player rewrite the stored name. Awake attaches a per-character validator and the two
 * listeners, and OnEnable loads the current portrait and name each time the menu opens. Typing
 * passes through the validator, then the change listener switches the confirm button on or off by
 * length. Confirming checks the length again, stores the name on the player, refreshes the views
 * that show it and hides the menu.
 */
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattlePlayerProfile.h"
#include "game/UI/ScreenSpace/Menus/UIPlayerProfile.h"

namespace game {

ENGINE_REGISTER_TYPE(UIEditUsername)
using UIEditUsernameInputValidator = UIEditUsername::InputValidator;
ENGINE_REGISTER_TYPE(UIEditUsernameInputValidator)

namespace {

GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

} // namespace

const std::regex& UIEditUsername::InputValidator::ValidCharRegex() {
    static const std::regex regex("^[a-zA-Z0-9]$");
    return regex;
}

char32_t UIEditUsername::InputValidator::Validate(std::string& text, int&, char32_t ch) {
    // Returning 0 refuses the character. Anything above ASCII must go before the narrowing to char
    // below: U+0141 would shrink to 0x41, which is 'A', and pass the pattern.
    if (ch == 0 || ch > 0x7F) return 0;
    // Tested before the character is added: with 15 in the text one more is accepted and makes 16,
    // with 16 the next is refused.
    if (CharacterCount(text) >= MaxLength) return 0;
    const char typed[2] = {char(ch), '\0'};
    return std::regex_match(typed, ValidCharRegex()) ? ch : 0;
}

int UIEditUsername::CharacterCount(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. For "é", stored as C3
    // A9, C3 masks to C0 and counts, A9 masks to 80 and does not, so the result is 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void UIEditUsername::DeclareFields(engine::FieldSet<UIEditUsername>& fields) {
    fields.Add("_avatarPortraitImage", &UIEditUsername::_avatarPortraitImage)
        .Add("_inputField", &UIEditUsername::_inputField)
        .Add("_confirmButtonPlus", &UIEditUsername::_confirmButtonPlus);
}

void UIEditUsername::Awake() {
    UIMenu::Awake();
    if (engine::InputField* field = _inputField.Get()) {
        _validator = engine::Asset::Create<InputValidator>("UsernameValidator");
        field->SetInputValidator(_validator.Get());
        // The validator holds the length; a limit on the field would cut a longer stored name.
        field->SetCharacterLimit(0);
        // A stored name may carry markup: it shows as the characters it is.
        if (engine::Label* label = field->TextComponent()) label->SetRichText(false);
        _valueChangedToken = field->OnValueChanged().AddListener(
            [this](const std::string& text) { OnInputFieldValueChanged(text); });
    }
    if (ButtonPlus* confirm = _confirmButtonPlus.Get())
        _confirmToken = confirm->onClick().AddListener([this] { OnConfirmClick(); });
}

void UIEditUsername::OnDestroy() {
    // A token still at 0 means Awake found no field to listen to, so there is nothing to remove.
    if (engine::InputField* field = _inputField.Get(); field && _valueChangedToken)
        field->OnValueChanged().RemoveListener(_valueChangedToken);
    if (ButtonPlus* confirm = _confirmButtonPlus.Get(); confirm && _confirmToken)
        confirm->onClick().RemoveListener(_confirmToken);
    // The validator was created by this menu in Awake, so the menu also destroys it.
    if (InputValidator* validator = _validator.Get()) engine::Object::Destroy(validator);
    UIMenu::OnDestroy();
}

void UIEditUsername::OnEnable() {
    if (GamePlayer* player = Player()) {
        if (engine::Image* image = _avatarPortraitImage.Get()) {
            AvatarPortraitData* portrait = player->AvatarPortrait();
            image->SetSprite(portrait ? portrait->Sprite() : nullptr);
        }
        if (engine::InputField* field = _inputField.Get()) {
            field->SetText(player->Username());
            // Called directly so that the confirm button matches the loaded name whether or not
            // SetText raises the change event.
            OnInputFieldValueChanged(field->Text());
        }
    }
    UIMenu::OnEnable();
}

void UIEditUsername::OnInputFieldValueChanged(const std::string& text) {
    // More than 1 here and less than 2 in OnConfirmClick are the same limit and must change
    // together.
    if (ButtonPlus* confirm = _confirmButtonPlus.Get()) confirm->SetInteractable(CharacterCount(text) > 1);
}

void UIEditUsername::OnConfirmClick() {
    engine::InputField* field = _inputField.Get();
    GamePlayer* player = Player();
    if (!field || !player || CharacterCount(field->Text()) < 2) return;
    // Stored before the refreshes below, so a view that reads the player again finds the new name.
    player->SetUsername(field->Text());
    if (GameUI::HasInstance())
        if (UIPlayerProfile* profile = GameUI::Instance()->PlayerProfile()) profile->RefreshAvatar();
    UIMetaBattlePlayerProfile::RefreshOnHub();
    Hide();
}

} // namespace game

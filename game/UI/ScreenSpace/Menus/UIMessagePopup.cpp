/*
 * Shows a text with one captioned button that closes it; the caller chooses both texts at each
 * Show.
 */
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMessagePopup)

void UIMessagePopup::DeclareFields(engine::FieldSet<UIMessagePopup>& fields) {
    fields.Add("_message", &UIMessagePopup::_message)
        .Required()
        .Add("_buttonText", &UIMessagePopup::_buttonText)
        .Required()
        .Add("_mainButton", &UIMessagePopup::_mainButton)
        .Required();
}

void UIMessagePopup::Awake() {
    UIMenu::Awake();
    // Added once in Awake, not in Show, so repeated showings do not stack up listeners.
    if (_mainButton) _mainButton->OnClick().AddListener([this] { Hide(); });
}

void UIMessagePopup::Show(const std::string& message, const std::string& buttonText) {
    // Shown texts are logged too: "Saved" with "OK" gives ">> Saved + OK".
    engine::Debug::Log(">> " + message + " + " + buttonText);
    if (_message) _message->SetText(message);
    if (_buttonText) _buttonText->SetText(buttonText);
    UIMenu::Show();
}

} // namespace game

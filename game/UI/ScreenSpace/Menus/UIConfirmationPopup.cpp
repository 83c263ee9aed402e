/*
 * Each showing sets both labels and rebinds the button before UIMenu::Show opens the menu, so no
 * text or action from an earlier question is left over.
 */
#include "game/UI/ScreenSpace/Menus/UIConfirmationPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

ENGINE_REGISTER_TYPE(UIConfirmationPopup)

void UIConfirmationPopup::DeclareFields(engine::FieldSet<UIConfirmationPopup>& fields) {
    fields.Add("_description", &UIConfirmationPopup::_description)
        .Required()
        .Add("_headerText", &UIConfirmationPopup::_headerText)
        .Required()
        .Add("_button", &UIConfirmationPopup::_button)
        .Required();
}

void UIConfirmationPopup::Show(const std::string& description, std::function<void()> action,
                               const std::string& headerText) {
    if (_description) _description->SetText(description);
    if (_headerText) _headerText->SetText(headerText);
    if (_button) {
        // Listeners add up, so without this a popup shown twice would run both actions on one
        // click.
        _button->OnClick().RemoveAllListeners();
        if (action) _button->OnClick().AddListener(std::move(action));
    }
    UIMenu::Show();
}

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// A question with one button. The button runs the action it was shown with and does not close
// the popup by itself.
class UIConfirmationPopup : public UIMenu {
    ENGINE_OBJECT(UIConfirmationPopup, UIMenu)
public:
    UIConfirmationPopup() = default;
    static void DeclareFields(engine::FieldSet<UIConfirmationPopup>& fields);

    // Shown only with its texts.
    void Show() override {}
    // Replaces whatever the button did before with `action` (nothing when it is empty).
    void Show(const std::string& description, std::function<void()> action, const std::string& headerText);

private:
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Label> _headerText;
    engine::Ref<engine::Button> _button;
};

} // namespace game

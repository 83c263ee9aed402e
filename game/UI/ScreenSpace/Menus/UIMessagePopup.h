#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// A message with one button that hides it; whoever shows it learns of the close through Hidden.
class UIMessagePopup : public UIMenu {
    ENGINE_OBJECT(UIMessagePopup, UIMenu)
public:
    UIMessagePopup() = default;
    static void DeclareFields(engine::FieldSet<UIMessagePopup>& fields);

    bool FadeBackground() const override { return true; }

    // Shown only with its texts.
    void Show() override {}
    void Show(const std::string& message, const std::string& buttonText);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Label> _buttonText;
    engine::Ref<engine::Button> _mainButton;
};

} // namespace game

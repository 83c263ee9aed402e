#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// A message with one button that hides it; whoever shows it learns of the close through Hidden.
class UIMessagePopup : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIMessagePopup, UIScreenSpaceCanvas)
public:
    UIMessagePopup() = default;
    static void DeclareFields(engine::FieldSet<UIMessagePopup>& fields);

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

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// The last resort of a failed start-up: the error and what is known of the run, and one button
// that mails the report to support and ends the application.
class UIErrorPopup : public UIMenu {
    ENGINE_OBJECT(UIErrorPopup, UIMenu)
public:
    static constexpr const char* ReportSubject = "An error has occurred during loading";

    UIErrorPopup() = default;
    static void DeclareFields(engine::FieldSet<UIErrorPopup>& fields);

    bool FadeBackground() const override { return true; }

    // Shown only with its error.
    void Show() override {}
    void Show(const std::exception& exception,
              const std::optional<std::vector<std::string>>& optionalMessages);

    // The text the report sends.
    const std::string& ErrorMessage() const { return _errorMessage; }
    // The main button's action: the mail link logged and opened, then the exit with code 1.
    void SendReport();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Button> _mainButton;
    std::string _errorMessage;
};

} // namespace game

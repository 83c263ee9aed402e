/*
 * Shows an exception on screen and keeps a plain copy of it for a mail to support. Show builds two
 * texts from the same input: one with markup for the label and one without for _errorMessage.
 * SendReport reads only the second, so Show has to run first for the mail to have a body.
 */
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "orvane/Utils/URLUtils.h"

namespace game {

ENGINE_REGISTER_TYPE(UIErrorPopup)

namespace {

// The struck-through blanks end with a left-to-right mark, so the rule keeps its length.
const std::string Notice =
    "An error occurred, please report it.\n\n<u>Caution:</u> Do not reinstall to preserve "
    "your progress.\n Wait for updates.\n\n<s>                      \u200E</s>\n\n";

// The separator goes before every part but the first: "a" and "b" with " | " give "a | b", and an
// empty list gives an empty text.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? separator : std::string()) + parts[i];
    return text;
}

} // namespace

void UIErrorPopup::DeclareFields(engine::FieldSet<UIErrorPopup>& fields) {
    fields.Add("_message", &UIErrorPopup::_message)
        .Required()
        .Add("_mainButton", &UIErrorPopup::_mainButton)
        .Required();
}

void UIErrorPopup::Awake() {
    UIMenu::Awake();
    if (_mainButton) _mainButton->OnClick().AddListener([this] { SendReport(); });
}

void UIErrorPopup::Show(const std::exception& exception,
                        const std::optional<std::vector<std::string>>& optionalMessages) {
    const std::string exceptionText = engine::ExceptionTypeName(exception) + ": " + exception.what();
    std::string label = Notice;
    if (optionalMessages) {
        // With messages "a" and "b" the mail text is "a | b", a blank line, then the exception.
        // The label wraps each message in nobr tags instead, so a line break cannot fall inside
        // one.
        _errorMessage = Join(*optionalMessages, " | ") + "\n\n" + exceptionText;
        std::vector<std::string> wrapped;
        for (const auto& message : *optionalMessages)
            wrapped.push_back("<nobr>" + message + "</nobr>");
        label += Join(wrapped, " | ") + "\n\n";
    } else {
        _errorMessage = exceptionText;
    }
    // The align and color tags can stay open because the exception is the last thing in the label.
    if (_message) _message->SetText(label + "<align=left><color=#E36059>" + exceptionText);
    UIMenu::Show();
}

void UIErrorPopup::SendReport() {
    const std::string address = Game::HasInstance() ? Game::Instance()->SupportEmail() : std::string();
    const std::string link = orvane::URLUtils::GetMailTo(address, ReportSubject, _errorMessage);
    // Logged before the link is opened and the application quits, so the report is passed to the
    // log first.
    engine::Debug::Log(link);
    engine::Application::OpenURL(link);
    engine::Application::Quit(1);
}

} // namespace game

/*
 * Collects log messages as lines of text while open, through a subscription held from Open to
 * Close.
 */
#include "engine/platform/LogConsole.h"

#include "engine/core/Application.h"

namespace engine {

ENGINE_REGISTER_TYPE(LogConsole)

void LogConsole::Open() {
    // A second subscription would add each message twice and overwrite the token that Close needs
    // to end the first.
    if (_open) return;
    _open = true;
    _token = Application::LogMessageReceived().Subscribe(
        [this](const std::string& message, const std::string& stack, LogType type) {
            OnLogMessage(message, stack, type);
        });
}

void LogConsole::Close() {
    if (!_open) return;
    _open = false;
    Application::LogMessageReceived().Unsubscribe(_token);
}

void LogConsole::OnLogMessage(const std::string& message, const std::string&, LogType type) {
    // The stack text is left out; only the type's name and the message are kept.
    _lines.push_back(std::string(LogTypeName(type)) + ": " + message);
}

} // namespace engine

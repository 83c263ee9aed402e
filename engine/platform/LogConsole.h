#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

// Stand-in for the in-game log console of phones: while open it keeps every log message that
// arrives, as "Type: text". A headless run draws nothing; tests and the screen dump read it.
class LogConsole final : public Behaviour {
    ENGINE_OBJECT(LogConsole, Behaviour)
public:
    LogConsole() = default;

    void Open();
    void Close();
    bool IsOpen() const { return _open; }
    const std::vector<std::string>& Lines() const { return _lines; }

protected:
    void OnDestroy() override { Close(); }

private:
    void OnLogMessage(const std::string& message, const std::string& stack, LogType type);

    bool _open = false;
    EventToken _token;
    std::vector<std::string> _lines;
};

} // namespace engine

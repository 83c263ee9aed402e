#pragma once

#include "engine/core/Debug.h"

#include <string_view>

namespace orvane {

// Logging of editor-only tooling; a player build has none, so it writes nothing.
class EditorInstanceLogger {
public:
    static void Log(std::string_view context, std::string_view message, engine::LogType logType) {
        (void)context;
        (void)message;
        (void)logType;
    }
};

} // namespace orvane

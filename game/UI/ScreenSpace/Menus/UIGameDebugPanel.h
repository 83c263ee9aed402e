#pragma once

#include <string>

namespace game {

// The testers' panel of development builds. This build has none; its on-screen log is kept
// for the live panel only.
class UIGameDebugPanel {
public:
    UIGameDebugPanel() = delete;

    // Empties the on-screen log when a panel is live; nothing otherwise.
    static void ClearLog();
    static bool HasCurrent() { return false; }
};

} // namespace game

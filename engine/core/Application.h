#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// Facts about the running application, and the requests it makes of its host.
class Application {
public:
    static const std::string& PersistentDataPath();
    // The content folder.
    static const std::string& DataPath();
    static const std::string& Version();
    static const std::string& ProductName();
    static const std::string& CompanyName();
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static bool IsEditor() { return false; }
    static bool IsPlaying();
    static bool IsFocused();
    static bool IsDebugBuild();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the host to stop after the current frame with this exit code.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    // Recorded and logged; the headless host never opens anything.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    // The text of the system clipboard; a headless run keeps its own.
    static const std::string& SystemCopyBuffer();
    static void SetSystemCopyBuffer(std::string text);

    static Event<const std::string&, const std::string&, LogType>& LogMessageReceived();
    // Raised once when the application quits, after the quit hooks.
    static Event<>& Quitting();
    static Event<bool>& FocusChanged();
};

} // namespace engine

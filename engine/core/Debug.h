#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

// A debug line: drawn by nothing in a headless engine, kept so that tests can read it.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration;
    bool depthTest;
    double drawnAt; // real time since start-up
};

const char* LogTypeName(LogType type);

// The engine's log. Every message reaches Application::LogMessageReceived with its text, a
// stack text (empty: a headless build has no managed stack to show) and its level.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    // Logs "TypeName: message" at exception level.
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void LogException(std::exception_ptr exception, const Object* context = nullptr);
    static void LogMessage(LogType type, std::string_view message, const Object* context = nullptr);

    static bool IsDebugBuild();

    // A line that shows for `duration` seconds of real time (0: one frame).
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::White(),
                         float duration = 0, bool depthTest = true);
    // The lines still showing, oldest first.
    static const std::vector<DebugLine>& DrawnLines();
};

} // namespace engine

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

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
};

} // namespace engine

/*
 * Sends log messages to stderr and to the engine's log listeners, and keeps the list of debug
 * lines. The log calls all end in LogMessage, the exception ones after turning the exception into
 * text. Without a current engine a message still goes to stderr; the debug lines and the clock
 * that ages them are in the engine's state.
 */
#include "engine/core/Debug.h"

#include "engine/core/EngineState.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

#include <cstdio>

namespace engine {

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Debug::LogMessage(LogType type, std::string_view message, const Object* context) {
    (void)context;
    Engine* engine = Engine::TryCurrent();
    std::string text(message);
    if (!engine) {
        std::fprintf(stderr, "%s: %s\n", LogTypeName(type), text.c_str());
        return;
    }
    auto& application = engine->State().application;
    if (engine->Settings().echoLog) std::fprintf(stderr, "%s: %s\n", LogTypeName(type), text.c_str());
    // A handler that logs again is served, but not without end.
    if (application.logDepth > 8) return;
    // A listener that throws must not turn a log call into a failure of the code that logged.
    ++application.logDepth;
    try {
        application.logMessageReceived.Invoke(text, std::string(), type);
    } catch (const std::exception& e) {
        // Written straight to stderr, because logging it would call the failing listener again.
        std::fprintf(stderr, "A log listener failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "A log listener failed\n");
    }
    --application.logDepth;
}

void Debug::Log(std::string_view message, const Object* context) {
    LogMessage(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    LogMessage(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    LogMessage(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const Object* context) {
    LogMessage(LogType::Assert, message, context);
}

void Debug::LogException(const std::exception& exception, const Object* context) {
    LogMessage(LogType::Exception, ExceptionTypeName(exception) + ": " + exception.what(), context);
}

void Debug::LogException(std::exception_ptr exception, const Object* context) {
    try {
        // The pointer must not be null, as rethrow_exception requires. Throwing is the way to get
        // at the exception behind it.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        LogMessage(LogType::Exception, "Exception: an exception of unknown type was thrown", context);
    }
}

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                     bool depthTest) {
    auto& lines = CurrentState().application.debugLines;
    // A line drawn at 10 with a duration of 2 is still kept at 12 and goes at the first call after
    // that; with a duration of 0 it lasts until the clock moves on.
    const double now = CurrentState().time.realtime;
    // Lines past their time go as new ones come, so a line drawn every frame does not pile up.
    std::erase_if(lines, [now](const DebugLine& l) { return now > l.drawnAt + l.duration; });
    lines.push_back({start, end, color, duration, depthTest, now});
}

// The result is the live list, so a later DrawLine or DrawnLines call can invalidate iterators
// taken from it.
const std::vector<DebugLine>& Debug::DrawnLines() {
    auto& lines = CurrentState().application.debugLines;
    const double now = CurrentState().time.realtime;
    std::erase_if(lines, [now](const DebugLine& l) { return now > l.drawnAt + l.duration; });
    return lines;
}

bool Debug::IsDebugBuild() {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->Settings().developmentBuild;
}

} // namespace engine

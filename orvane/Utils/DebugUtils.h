#pragma once

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace orvane {

// The framework's logging call: a message with a context tag and a level.
class DebugUtils {
public:
    static constexpr bool ShowLogs() { return true; }

    // Writes "context ► message" (the message alone without a context) at error, warning or
    // information level; an assert-level message is dropped. The exception level raises
    // NotSupportedException and a level outside the enumeration ArgumentOutOfRangeException.
    static void Log(std::string_view message, std::string_view context,
                    engine::LogType logType = engine::LogType::Log);
    // Untagged, in pieces of at most 1024 characters.
    static void LogLengthy(std::string_view message, engine::LogType logType = engine::LogType::Log);

    // A cross of two debug lines / a rectangle of four, in the plane through `center` whose
    // normal is `normal` (up by default). The rectangle uses size.x and size.z.
    static void DrawCross(const engine::Vector3& center, float size, const engine::Color& color);
    static void DrawCross(const engine::Vector3& center, float size, const engine::Color& color,
                          const engine::Vector3& normal, float duration = 0, bool depthTest = false);
    static void DrawRect(const engine::Vector3& center, const engine::Vector3& size,
                         const engine::Color& color);
    static void DrawRect(const engine::Vector3& center, const engine::Vector3& size,
                         const engine::Color& color, const engine::Vector3& normal, float duration = 0,
                         bool depthTest = false);

    static constexpr int LengthyPieceLength = 1024;
};

} // namespace orvane

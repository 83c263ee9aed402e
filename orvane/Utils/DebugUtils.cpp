/*
 * Provides level-based logging and flat debug shapes. Long messages are cut up and each piece goes
 * through Log, so they follow the same level rules. The shapes are built from two half-diagonals
 * in the horizontal plane, turned together to face the requested normal and then mirrored through
 * the centre.
 */
#include "orvane/Utils/DebugUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/globalization/Unicode.h"
#include "engine/math/Quaternion.h"
#include "orvane/Extenders/Int32Extender.h"

#include <string>

namespace orvane {

using engine::Vector3;

void DebugUtils::Log(std::string_view message, std::string_view context, engine::LogType logType) {
    std::string line =
        context.empty() ? std::string(message) : std::string(context) + " \u25BA " + std::string(message);
    switch (logType) {
    case engine::LogType::Error:
        engine::Debug::LogError(line);
        return;
    case engine::LogType::Warning:
        engine::Debug::LogWarning(line);
        return;
    case engine::LogType::Log:
        engine::Debug::Log(line);
        return;
    case engine::LogType::Assert:
        return;
    case engine::LogType::Exception:
        throw engine::NotSupportedException(
            "Exceptions are logged through the engine's log, not DebugUtils.");
    }
    // Reached just for values outside the enumeration, since each case above returns or throws.
    throw engine::ArgumentOutOfRangeException("logType",
                                              "Actual value was " + std::to_string(int(logType)) + ".");
}

// Tracks two positions at once: `start` counts characters, while `offset` and `end` are byte
// positions in the message. A message of 2500 characters is logged as 1024, 1024 and 452. An empty
// one logs nothing, whatever the level.
void DebugUtils::LogLengthy(std::string_view message, engine::LogType logType) {
    // Pieces are counted in characters, so a piece never splits one.
    const int length = int(engine::Unicode::Length(message));
    std::size_t offset = 0;
    for (int start = 0; start < length; start += LengthyPieceLength) {
        const int count = Int32Extender::RangeMax(length - start, LengthyPieceLength);
        // Steps over `count` whole characters to find the byte where this piece ends, as
        // characters can differ in byte length.
        std::size_t end = offset;
        for (int i = 0; i < count; ++i)
            engine::Unicode::Next(message, end);
        Log(message.substr(offset, end - offset), {}, logType);
        offset = end;
    }
}

namespace {

// The offsets turned from the plane of the up axis into the plane of `normal`.
void Orient(const Vector3& normal, Vector3& p, Vector3& q) {
    // The offsets already lie in the plane of the up axis, so no rotation is needed.
    if (normal == Vector3::Up()) return;
    const engine::Quaternion rotation = engine::Quaternion::FromToRotation(Vector3::Up(), normal);
    p = rotation * p;
    q = rotation * q;
}

} // namespace

void DebugUtils::DrawCross(const Vector3& center, float size, const engine::Color& color) {
    DrawCross(center, size, color, Vector3::Up());
}

void DebugUtils::DrawCross(const Vector3& center, float size, const engine::Color& color,
                           const Vector3& normal, float duration, bool depthTest) {
    const float a = size / 2;
    // Half-diagonals of a square with side `size`: for size 2 the arms end at x and z of plus or
    // minus 1, so each line is about 2.83 long.
    Vector3 p(a, 0, a);
    Vector3 q(-a, 0, a);
    Orient(normal, p, q);
    engine::Debug::DrawLine(center + p, center - p, color, duration, depthTest);
    engine::Debug::DrawLine(center + q, center - q, color, duration, depthTest);
}

void DebugUtils::DrawRect(const Vector3& center, const Vector3& size, const engine::Color& color) {
    DrawRect(center, size, color, Vector3::Up());
}

void DebugUtils::DrawRect(const Vector3& center, const Vector3& size, const engine::Color& color,
                          const Vector3& normal, float duration, bool depthTest) {
    Vector3 p(size.x / 2, 0, size.z / 2);
    Vector3 q(-size.x / 2, 0, size.z / 2);
    Orient(normal, p, q);
    // The order walks round the outline, changing one side at a time; p, -q, p or any other order
    // that joined p to -p would draw a diagonal. The first corner is repeated so that the fourth
    // line closes the shape.
    const Vector3 corners[] = {center + p, center - q, center - p, center + q, center + p};
    for (int i = 0; i < 4; ++i)
        engine::Debug::DrawLine(corners[i], corners[i + 1], color, duration, depthTest);
}

} // namespace orvane

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// The engine's one uniform generator. Seeded by the host (or a test); tests can also script
// the values it returns and record the draws made.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // An integer in [min, max); `min` when max <= min.
    static int Range(int min, int max);
    // A real in [min, max], both ends included.
    static float Range(float min, float max);
    // A real in [0, 1], both ends included.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();

    // Scripting: each following draw takes the next value instead of generating one. For an
    // integer range the value is the result itself; for a real range and Value the value is
    // the result itself too. When the script runs out, generation resumes.
    static void Script(std::vector<double> values);
    static void ClearScript();
    static std::size_t ScriptRemaining();

    enum class DrawKind { IntRange, FloatRange, Value };
    struct Draw {
        DrawKind kind;
        double min;
        double max;
        double result;
    };
    // Recording: every draw from now on is kept, in order.
    static void StartRecording();
    static std::vector<Draw> StopRecording();
    static const std::vector<Draw>& Recorded();
};

} // namespace engine

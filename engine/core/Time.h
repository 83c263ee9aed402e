#pragma once

namespace engine {

// Simulated time, advanced by the host or a test one frame at a time. Game time follows the
// time scale; unscaled and real time do not. Inside a fixed step, the game time and delta
// are the fixed step's.
class Time {
public:
    static float GameTime();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float FixedTime();
    static float FixedUnscaledTime();
    static bool InFixedTimeStep();
    static int FrameCount();
    static double RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
};

} // namespace engine

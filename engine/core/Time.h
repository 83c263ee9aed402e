#pragma once

namespace engine {

// Simulated time, advanced by the host or a test one frame at a time. Game time follows the
// time scale; unscaled and real time do not. Inside a fixed step, the game time and delta
// are the fixed step's. A frame advances game time by at most the maximum delta time, however
// long it took, so it runs a bounded number of fixed steps.
class Time {
public:
    static constexpr float kMinimumFixedDeltaTime = 0.0001f;
    static constexpr float kDefaultMaximumDeltaTime = 1.f / 3.f;

    static float GameTime();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    // At least kMinimumFixedDeltaTime.
    static void SetFixedDeltaTime(float step);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float maximum);
    static float FixedTime();
    static float FixedUnscaledTime();
    static bool InFixedTimeStep();
    static int FrameCount();
    static double RealtimeSinceStartup();
    static float TimeSinceLevelLoad();
};

} // namespace engine

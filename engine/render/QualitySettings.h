#pragma once

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// The graphics quality the application asks for: which shadows are drawn and how presenting a
// frame waits for the display. Nothing is drawn headlessly, so these are kept as values. The
// target frame rate is the application's (Application::SetTargetFrameRate).
class QualitySettings {
public:
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality quality);
    // Vertical blanks to wait for between frames: 0 (off) to 4.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

} // namespace engine

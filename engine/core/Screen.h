#pragma once

#include "engine/math/Rect.h"

namespace engine {

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The device screen, as the host sets it, and the mode the application asks for.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    static int RefreshRate();
    static bool FullScreen();
    // The display's size and refresh rate now.
    static Resolution CurrentResolution();

    // Sets the size; the safe area follows it unless set afterwards.
    static void SetResolution(int width, int height);
    // What the application asks of the display. A refresh rate of 0 or less keeps the current one.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hz);
};

} // namespace engine

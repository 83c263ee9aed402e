#pragma once

#include "engine/math/Rect.h"

namespace engine {

// The device screen, as the host sets it.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    static int RefreshRate();

    // Sets the size; the safe area follows it unless set afterwards.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hz);
};

} // namespace engine

/*
 * Reads and writes the screen settings kept in the current engine state; the class has no data of
 * its own. The safe area is either an explicit rectangle or derived from the size on each query.
 */
#include "engine/core/Screen.h"

#include "engine/core/EngineState.h"

namespace engine {

namespace {
ScreenState& S() {
    return CurrentState().screen;
}
} // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
float Screen::Dpi() {
    return S().dpi;
}
Rect Screen::SafeArea() {
    // With no explicit area, a 1920 by 1080 screen yields Rect(0, 0, 1920, 1080).
    return S().safeAreaSet ? S().safeArea : Rect(0, 0, float(S().width), float(S().height));
}
int Screen::RefreshRate() {
    return S().refreshRate;
}
bool Screen::FullScreen() {
    return S().fullScreen;
}
Resolution Screen::CurrentResolution() {
    return {S().width, S().height, S().refreshRate};
}
void Screen::SetResolution(int width, int height) {
    S().width = width;
    S().height = height;
    // Drops an explicit safe area, so SetSafeArea must be called after a size change.
    S().safeAreaSet = false;
}
void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    SetResolution(width, height);
    S().fullScreen = fullScreen;
    if (refreshRate > 0) S().refreshRate = refreshRate;
}
void Screen::SetSafeArea(const Rect& area) {
    S().safeArea = area;
    S().safeAreaSet = true;
}
void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}
void Screen::SetRefreshRate(int hz) {
    S().refreshRate = hz;
}

} // namespace engine

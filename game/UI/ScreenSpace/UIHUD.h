#pragma once

#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

namespace game {

// The plain screen over a running match. It is shown exactly while nothing that hides it is
// open: the hub, popups and every other menu that hides the HUD count themselves in and out.
class UIHUD : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIHUD, UIScreenSpaceCanvas)
public:
    UIHUD() = default;

    // Hides the HUD as the count goes from 0 to 1; UnregisterHidden shows it as it goes from 1
    // to 0. Unbalanced calls are not guarded: below 0 the next call shows or hides nothing.
    void RegisterHidden();
    void UnregisterHidden();
    int MenusOpenedCount() const { return _menusOpenedCount; }

private:
    int _menusOpenedCount = 0;
};

} // namespace game

#pragma once

#include "game/UI/ScreenSpace/UIMenu.h"

#include <functional>

namespace game {

// The dialog the HUD's surrender button opens. It leaves the HUD shown; yes ends the match as
// abandoned, and the dialog is declined by hiding it.
class UISurrender : public UIMenu {
    ENGINE_OBJECT(UISurrender, UIMenu)
public:
    static constexpr float FadeDuration = 0.15f;

    UISurrender() = default;

    bool FadeBackground() const override { return false; }
    bool HideHUD() const override { return false; }

    // Bound in content to the yes button.
    void OnYesClick();

    // How yes ends the running match with the outcome Abort: the arena match sets it while it
    // runs and clears it (an empty function) when it ends.
    static void SetAbortMatch(std::function<void()> abortMatch);

protected:
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    engine::Routine Fade(float from, float to);
};

} // namespace game

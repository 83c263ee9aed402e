#pragma once

#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"
#include "orvane/UI/IHierarchyLabel.h"

#include <optional>

namespace game {

// A modal screen. While enabled it sits in the UI root's stack of open menus, which sorts it
// above the menus under it and may dim what lies behind, switch the battlefield camera off and
// hide the battle HUD. By default it fades in over CanvasFadeDuration and, when it dims the
// background, springs from half size; it fades (and shrinks) out the same way.
class UIMenu : public UIScreenSpaceCanvas, public orvane::IHierarchyLabel {
    ENGINE_OBJECT(UIMenu, UIScreenSpaceCanvas)
public:
    static constexpr float ShowScaleDuration = 0.3f;
    static constexpr float HiddenScale = 0.5f;

    // The canvas's own sorting order when the scene set it to override sorting.
    std::optional<int> DefaultOverrideSortingOrder() const { return _defaultOverrideSortingOrder; }

    // The menu wants the popup background dim; without it the battlefield camera goes off.
    virtual bool DisableMainCamera() const { return !FadeBackground(); }
    virtual bool FadeBackground() const { return false; }
    // The battle HUD hides while the menu is open.
    virtual bool HideHUD() const { return true; }
    float CanvasFadeDuration() const { return FadeBackground() ? 0.15f : 0.1f; }

protected:
    UIMenu() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    // Starts the menu's alpha at `from` and fades it to `to`, on unscaled time.
    void FadeCanvas(float from, float to);

    std::optional<int> _defaultOverrideSortingOrder;
};

} // namespace game

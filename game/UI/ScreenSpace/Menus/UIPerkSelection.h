#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelectionItem.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace game {

class ButtonPlus;

// The perk shop between rounds: a panel that slides up with up to three offers drawn from the
// match's resources, a reroll at a price rising by 5 per reroll within one opening, and a close
// control bound to Hide. The HUD stays shown; the match waits until the shop has hidden.
class UIPerkSelection : public UIMenu {
    ENGINE_OBJECT(UIPerkSelection, UIMenu)
public:
    static constexpr int FirstRerollCost = 5;
    static constexpr int RerollCostStep = 5;
    static constexpr float PanelHiddenY = -1700.f;
    static constexpr float FadedPanelAlpha = 0.f;
    static constexpr float FadedBackdropAlpha = 0.9490196f;
    static constexpr float BackdropAlpha = 0.588f;
    static constexpr float PanelFadeDuration = 0.1f;

    UIPerkSelection() = default;
    static void DeclareFields(engine::FieldSet<UIPerkSelection>& fields);

    bool FadeBackground() const override { return false; }
    bool HideHUD() const override { return false; }

    int RerollCost() const { return _rerollCost; }
    void SetRerollCost(int value);
    // While shown: the reroll button follows the coins and every offer refreshes itself.
    void Refresh();
    // Every call, shown or not (the coin setter calls it on each change).
    int RefreshCount() const { return _refreshCount; }
    // Bound in content to the reroll button; the button is only on when the coins suffice.
    void OnRerollClick();
    void DrawAndPopulateItems();
    // Fades the panel out over a darker backdrop (true) or back (false).
    void FadePanel(bool value);

    const std::vector<engine::Ref<UIPerkSelectionItem>>& Items() const { return _items; }
    engine::CanvasGroup* PanelCanvasGroup() const { return _panelCanvasGroup.Get(); }
    engine::Image* FadeImage() const { return _fadeImage.Get(); }
    ButtonPlus* RerollButton() const { return _rerollButtonPlus.Get(); }

protected:
    void OnAfterDeserialize() override;
    void Awake() override;
    engine::Routine OnShow() override;
    engine::Routine OnHide() override;

private:
    std::vector<engine::Ref<UIPerkSelectionItem>> _items;
    engine::Ref<engine::RectTransform> _panelRectTransform;
    engine::Ref<ButtonPlus> _rerollButtonPlus;
    engine::Ref<engine::Label> _rerollValueText;
    engine::Ref<engine::CanvasGroup> _panelCanvasGroup;
    engine::Ref<engine::Image> _fadeImage;
    float _panelStartY = 0;
    int _rerollCost = FirstRerollCost;
    int _refreshCount = 0;
};

} // namespace game

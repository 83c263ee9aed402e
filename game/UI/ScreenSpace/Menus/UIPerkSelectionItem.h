#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/Battle/IPerk.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace game {

class ButtonPlus;

// One offer of the perk shop: the perk's pictures, label and description in a frame coloured by
// its rarity, and a price drawn for it. A bought offer stays in place without its perk.
class UIPerkSelectionItem : public engine::Behaviour {
    ENGINE_OBJECT(UIPerkSelectionItem, engine::Behaviour)
public:
    static constexpr engine::Color UncommonBorderColor{0.3851622f, 0.8962264f, 0.1225970f, 1.f};
    static constexpr engine::Color RareBorderColor{0.f, 0.6047304f, 1.f, 1.f};
    static constexpr engine::Color EpicBorderColor{0.6677215f, 0.25f, 1.f, 1.f};
    static constexpr engine::Color UncommonInnerBevelColor{0.f, 0.f, 0.f, 0.6431373f};
    static constexpr engine::Color RareInnerBevelColor{0.1254902f, 0.7965830f, 1.f, 1.f};
    static constexpr engine::Color EpicInnerBevelColor{0.8754542f, 0.4764151f, 1.f, 1.f};
    static constexpr engine::Color UnaffordableCostColor{1.f, 0.33f, 0.33f, 1.f};

    UIPerkSelectionItem() = default;
    static void DeclareFields(engine::FieldSet<UIPerkSelectionItem>& fields);

    // Shows the perk and draws its price; ArgumentOutOfRangeException for an unknown rarity.
    void SetPerk(IPerk* perk);
    IPerk* Perk() const { return _perk; }
    int Cost() const { return _cost; }
    void SetCost(int value);
    // The buy button follows the coins; the price turns reddish when they fall short.
    void Refresh();
    // Bound in content to the buy button.
    void OnClick();
    // The price's range for a rarity, before rounding to 5.
    static std::pair<int, int> CostRange(IPerk::RarityType rarity);

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    ButtonPlus* BuyButton() const { return _buttonPlus.Get(); }
    engine::Label* CostText() const { return _costText.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _frameColorImage;
    engine::Ref<engine::Image> _frameInnerBevelColorImage;
    engine::Ref<engine::Image> _pictureBackgroundImage;
    engine::Ref<engine::Image> _pictureForegroundImage;
    engine::Ref<engine::Label> _pictureLabelText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Label> _costText;
    engine::Ref<ButtonPlus> _buttonPlus;
    IPerk* _perk = nullptr;
    int _cost = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game

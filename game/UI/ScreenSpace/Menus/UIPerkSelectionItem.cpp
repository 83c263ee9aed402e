/*
 * Shows one perk offer with its price and sells it. SetPerk fills the slot and rolls a price from
 * the rarity's range, Refresh follows the player's coins, and OnClick applies the perk and then
 * charges for it. The _perk pointer marks the slot as live: OnClick clears it, after which Refresh
 * and further clicks do nothing until SetPerk is called again.
 */
#include "game/UI/ScreenSpace/Menus/UIPerkSelectionItem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "orvane/Extenders/Int32Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(UIPerkSelectionItem)
ENGINE_REGISTER_METHOD(UIPerkSelectionItem, OnClick)

namespace {

constexpr int CostStep = 5;

// A missing picture hides the image's object instead of leaving the previous perk's sprite on
// show.
void ShowPicture(engine::Image* image, engine::Sprite* picture) {
    if (!image) return;
    if (picture) image->SetSprite(picture);
    image->sceneObject()->SetActive(picture != nullptr);
}

int Coins() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetPlayerResources().CoinResourcePoints() : 0;
}

} // namespace

void UIPerkSelectionItem::DeclareFields(engine::FieldSet<UIPerkSelectionItem>& fields) {
    fields.Add("_frameColorImage", &UIPerkSelectionItem::_frameColorImage)
        .Required()
        .Add("_frameInnerBevelColorImage", &UIPerkSelectionItem::_frameInnerBevelColorImage)
        .Required()
        .Add("_pictureBackgroundImage", &UIPerkSelectionItem::_pictureBackgroundImage)
        .Required()
        .Add("_pictureForegroundImage", &UIPerkSelectionItem::_pictureForegroundImage)
        .Required()
        .Add("_pictureLabelText", &UIPerkSelectionItem::_pictureLabelText)
        .Required()
        .Add("_descriptionText", &UIPerkSelectionItem::_descriptionText)
        .Required()
        .Add("_costText", &UIPerkSelectionItem::_costText)
        .Required()
        .Add("_buttonPlus", &UIPerkSelectionItem::_buttonPlus)
        .Required();
}

void UIPerkSelectionItem::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

// Both ends are inclusive and multiples of CostStep, so rounding a price to that step cannot take
// it out of the range.
std::pair<int, int> UIPerkSelectionItem::CostRange(IPerk::RarityType rarity) {
    switch (rarity) {
    case IPerk::RarityType::Uncommon:
        return {5, 10};
    case IPerk::RarityType::Rare:
        return {10, 20};
    case IPerk::RarityType::Epic:
        return {15, 30};
    }
    // An unknown rarity stops here, which is why the colour switch in SetPerk needs no default
    // case.
    throw engine::ArgumentOutOfRangeException("rarity");
}

void UIPerkSelectionItem::SetPerk(IPerk* perk) {
    _perk = perk;
    _buttonPlus->SetInteractable(true);
    const IPerk::RarityType rarity = perk->Rarity();
    const auto [low, high] = CostRange(rarity);
    switch (rarity) {
    case IPerk::RarityType::Uncommon:
        _frameColorImage->SetColor(UncommonBorderColor);
        _frameInnerBevelColorImage->SetColor(UncommonInnerBevelColor);
        break;
    case IPerk::RarityType::Rare:
        _frameColorImage->SetColor(RareBorderColor);
        _frameInnerBevelColorImage->SetColor(RareInnerBevelColor);
        break;
    case IPerk::RarityType::Epic:
        _frameColorImage->SetColor(EpicBorderColor);
        _frameInnerBevelColorImage->SetColor(EpicInnerBevelColor);
        break;
    }
    ShowPicture(_pictureBackgroundImage.Get(), perk->GetPictureBackground());
    ShowPicture(_pictureForegroundImage.Get(), perk->GetPictureForeground());
    _pictureLabelText->SetText(perk->GetPictureLabel());
    _descriptionText->SetText(perk->GetDescription());
    // The roll covers low to high and is then rounded to a multiple of 5. For Uncommon, a 7
    // becomes 5 and an 8 becomes 10; for Rare, 13 to 17 all become 15.
    SetCost(orvane::Int32Extender::RoundToNearest(engine::Random::Range(low, high + 1), CostStep));
}

void UIPerkSelectionItem::SetCost(int value) {
    _cost = value;
    _costText->SetText(std::to_string(value) + "<sprite index=0>");
    // The cost must be stored first, because Refresh compares the coins with it.
    Refresh();
}

void UIPerkSelectionItem::Refresh() {
    // A sold slot keeps its button off: without this return, the next coin change could turn it on
    // again.
    if (!_perk) return;
    // Having exactly the price is enough: 10 coins buy an offer of 10.
    const bool affordable = Coins() >= _cost;
    _buttonPlus->SetInteractable(affordable);
    _costText->SetColor(affordable ? engine::Color::White() : UnaffordableCostColor);
}

void UIPerkSelectionItem::OnClick() {
    if (!_perk) return;
    IPerk* perk = _perk;
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    // The perk's effects fly in from this offer.
    const engine::Vector3 position = transform()->Position();
    // This is state shared by all perks, so it is set only for the length of TryAddPerk and
    // cleared on the normal path and on an exception alike.
    IPerk::ApplyPosition = engine::Vector2(position.x, position.y);
    bool added = false;
    try {
        added = level && level->GetPlayerResources().TryAddPerk(perk);
    } catch (...) {
        // The exception leaves before _perk is cleared and before any coins are taken, so the
        // offer stays in the slot.
        IPerk::ApplyPosition.reset();
        throw;
    }
    IPerk::ApplyPosition.reset();
    // Consumed either way: a perk that refused to apply is not offered again here.
    _perk = nullptr;
    _buttonPlus->SetInteractable(false);
    if (UIPerkSelection* shop = GetComponentInParent<UIPerkSelection>()) shop->Refresh();
    // Only a perk that was added is paid for, and added can be true only with a level, so the
    // pointer is valid here. The coins are read afresh, so any the perk itself granted are kept:
    // 20 coins plus 5 granted, less a cost of 15, leaves 10.
    if (added) {
        PlayerResources& resources = level->GetPlayerResources();
        resources.SetCoinResourcePoints(resources.CoinResourcePoints() - _cost);
    }
}

} // namespace game

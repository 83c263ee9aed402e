/*
 * Runs the perk shop's opening, rerolls and closing. OnShow resets the reroll price, slides the
 * panel in and draws the offers; OnRerollClick pays, draws again and raises the price; OnHide
 * slides the panel out before fading the screen. Buying is left to the items, while Refresh keeps
 * the reroll button and the offers in step with the coins of the current level. The slots are
 * checked on load, so the drawing and tween code uses them without a null check.
 */
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"

namespace game {

ENGINE_REGISTER_TYPE(UIPerkSelection)
ENGINE_REGISTER_METHOD(UIPerkSelection, OnRerollClick)

namespace {

constexpr float FadeDuration = 0.5f;
constexpr float PanelDuration = 0.5f;
constexpr float StepWait = 0.25f;
constexpr float RerollPopScale = 1.15f;
constexpr float RerollPopDuration = 0.25f;

} // namespace

void UIPerkSelection::DeclareFields(engine::FieldSet<UIPerkSelection>& fields) {
    fields.Add("_items", &UIPerkSelection::_items)
        .Add("_panelRectTransform", &UIPerkSelection::_panelRectTransform)
        .Required()
        .Add("_rerollButtonPlus", &UIPerkSelection::_rerollButtonPlus)
        .Required()
        .Add("_rerollValueText", &UIPerkSelection::_rerollValueText)
        .Required()
        .Add("_panelCanvasGroup", &UIPerkSelection::_panelCanvasGroup)
        .Required()
        .Add("_fadeImage", &UIPerkSelection::_fadeImage)
        .Required();
}

void UIPerkSelection::OnAfterDeserialize() {
    UIMenu::OnAfterDeserialize();
    // Each drawn perk goes to the slot of its index.
    if (_items.size() < std::size_t(PlayerResources::DrawnPerkCount))
        throw engine::ContentException("UIPerkSelection._items: needs " +
                                       std::to_string(PlayerResources::DrawnPerkCount) +
                                       " offer slots, has " + std::to_string(_items.size()));
    // An empty slot is refused here, with its index in the message, because drawing, rerolling and
    // hiding all follow the references unchecked.
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (!_items[i])
            throw engine::ContentException("UIPerkSelection._items[" + std::to_string(i) + "]: not set");
}

void UIPerkSelection::Awake() {
    UIMenu::Awake();
    // The resting height must be read before the panel is moved off screen, since OnShow slides
    // back to it.
    _panelStartY = _panelRectTransform->AnchoredPosition().y;
    _panelRectTransform->SetAnchoredPosition({0, PanelHiddenY});
}

void UIPerkSelection::SetRerollCost(int value) {
    _rerollCost = value;
    _rerollValueText->SetText(std::to_string(value) + "<sprite index=0>");
    // The price decides whether the button is on, so a new price needs a refresh even when the
    // coins have not changed.
    Refresh();
}

void UIPerkSelection::Refresh() {
    ++_refreshCount;
    if (!Enabled()) return;
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    // Without a level the coins count as 0, which turns the button off for any positive price.
    const int coins = level ? level->GetPlayerResources().CoinResourcePoints() : 0;
    _rerollButtonPlus->SetInteractable(coins >= _rerollCost);
    for (const engine::Ref<UIPerkSelectionItem>& item : _items)
        if (item) item->Refresh();
}

void UIPerkSelection::OnRerollClick() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    if (!level) return;
    PlayerResources& resources = level->GetPlayerResources();
    // The price shown is paid before it is raised at the end. With 12 coins and a price of 5, 7
    // coins are left, the price becomes 10 and the button goes off.
    resources.SetCoinResourcePoints(resources.CoinResourcePoints() - _rerollCost);
    DrawAndPopulateItems();
    for (const engine::Ref<UIPerkSelectionItem>& item : _items) {
        engine::Transform* offer = item->transform();
        // A pop still running from a quick earlier reroll is finished first, so that two tweens do
        // not drive the same scale.
        engine::Tweens::Complete(static_cast<const engine::Transform*>(offer));
        engine::DOScale(offer, 1.f, RerollPopDuration)
            .From(engine::Vector3::One() * RerollPopScale)
            .SetEase(engine::Ease::OutQuad)
            .SetLink(item->sceneObject());
    }
    SetRerollCost(_rerollCost + RerollCostStep);
}

void UIPerkSelection::DrawAndPopulateItems() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    const std::vector<IPerk*> perks = level ? level->GetPlayerResources().DrawPerks() : std::vector<IPerk*>{};
    // Slots beyond the drawn perks are hidden: two perks in three slots leave the third off, and
    // without a level all are off. A slot hidden earlier comes back once it gets a perk.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        UIPerkSelectionItem* item = _items[i].Get();
        if (i < perks.size()) {
            item->SetPerk(perks[i]);
            item->sceneObject()->SetActive(true);
        } else {
            item->sceneObject()->SetActive(false);
        }
    }
}

// Only starts the two fades and returns, so a caller that needs the end result has to wait
// PanelFadeDuration itself.
void UIPerkSelection::FadePanel(bool value) {
    engine::DOFade(_panelCanvasGroup.Get(), value ? FadedPanelAlpha : 1.f, PanelFadeDuration);
    engine::DOFade(_fadeImage.Get(), value ? FadedBackdropAlpha : BackdropAlpha, PanelFadeDuration);
}

engine::Routine UIPerkSelection::OnShow() {
    // Each opening starts again from the first price, whatever the last one had climbed to.
    SetRerollCost(FirstRerollCost);
    FadeScreen(0.f, 1.f, FadeDuration);
    co_yield engine::Routines::WaitForSeconds(StepWait);
    engine::DOAnchorPosY(_panelRectTransform.Get(), _panelStartY, PanelDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(sceneObject());
    DrawAndPopulateItems();
    // The routine ends about 0.5 s after it began, while the panel, which started at 0.25 s and
    // takes 0.5 s, is still settling.
    co_yield engine::Routines::WaitForSeconds(StepWait);
}

engine::Routine UIPerkSelection::OnHide() {
    engine::DOAnchorPosY(_panelRectTransform.Get(), PanelHiddenY, PanelDuration)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .SetLink(sceneObject());
    // The panel has to be gone before the screen fades, so the two durations add up to about one
    // second.
    co_yield engine::Routines::WaitForSeconds(PanelDuration);
    FadeScreen(1.f, 0.f, FadeDuration);
    co_yield engine::Routines::WaitForSeconds(FadeDuration);
    // Any pop left from a reroll is brought to its end, so the next opening does not start with an
    // enlarged offer.
    for (const engine::Ref<UIPerkSelectionItem>& item : _items)
        engine::Tweens::Complete(static_cast<const engine::Transform*>(item->transform()));
}

} // namespace game

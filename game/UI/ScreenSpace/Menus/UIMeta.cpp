/*
 * Runs the hub menu: it keeps a table of panels by type, shows one of them at a time and animates
 * the whole in and out. Awake fills the table and hides the panels; after that SetCurrentPanel
 * swaps one for another, and switching a panel's object on or off updates its tab through the
 * panel's own OnEnable and OnDisable. Showing the hub runs OnEnable, which notifies the listed
 * panels, current or not, and OnShow, which plays the entry. OnHide clears the current panel, so
 * the next show starts with none until one is set.
 */
#include "game/UI/ScreenSpace/Menus/UIMeta.h"

#include "engine/core/Exceptions.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/PlayerCurrency.h"
#include "game/Player/UnitDeck.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"
#include "game/UI/ScreenSpace/Menus/UIMetaUnitCards.h"
#include "game/UI/ScreenSpace/Menus/UIScrollingBackground.h"
#include "game/UI/UIResourcePoints.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMeta)
using UIMetaPanel = UIMeta::Panel;
ENGINE_REGISTER_TYPE(UIMetaPanel)

namespace {

// Serves the exception texts; a value without a listed name comes back as its number, so 7 gives
// "7".
std::string PanelName(UIMeta::MetaPanelType type) {
    for (const auto& [value, name] : engine::EnumNames<UIMeta::MetaPanelType>::values)
        if (value == type) return std::string(name);
    return std::to_string(int(type));
}

} // namespace

void UIMeta::Panel::DeclareFields(engine::FieldSet<Panel>& fields) {
    fields.Add("_tabItem", &Panel::_tabItem);
}

// The tab must know its panel by the time the panel is first made current, or Awake would hide the
// panel again.
void UIMeta::Panel::Initialize() {
    sceneObject()->SetActive(false);
    if (UIMetaTabItem* tab = _tabItem.Get()) tab->SetPanel(this);
}

engine::Canvas* UIMeta::Panel::Canvas() const {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}

// Looked up on first use and kept; a failed search is repeated at the next call. It includes
// inactive objects, as a panel is inactive while it isn't current.
UIMeta* UIMeta::Panel::Meta() const {
    if (!_meta) _meta = GetComponentInParent<UIMeta>(true);
    return _meta.Get();
}

void UIMeta::Panel::Show() {
    if (UIMeta* meta = Meta()) meta->Show(Type());
}

// Goes by this object rather than by its type, and unlike Show doesn't open the hub.
bool UIMeta::Panel::TryShow() {
    UIMeta* meta = Meta();
    if (!meta || !meta->IsShown()) return false;
    meta->SetCurrentPanel(this);
    return true;
}

// Covers a panel that wakes before the hub has run Initialize on it: its tab has no panel yet, so
// it hides itself.
void UIMeta::Panel::Awake() {
    if (UIMetaTabItem* tab = _tabItem.Get(); tab && !tab->Panel()) sceneObject()->SetActive(false);
}

void UIMeta::Panel::OnEnable() {
    if (UIMetaTabItem* tab = _tabItem.Get()) tab->SetIsActive(true);
}

void UIMeta::Panel::OnDisable() {
    if (UIMetaTabItem* tab = _tabItem.Get()) tab->SetIsActive(false);
}

void UIMeta::DeclareFields(engine::FieldSet<UIMeta>& fields) {
    fields.Add("_content", &UIMeta::_content)
        .Add("_panels", &UIMeta::_panels)
        .Add("_panelsCanvasGroup", &UIMeta::_panelsCanvasGroup)
        .Add("_tabsRectTransform", &UIMeta::_tabsRectTransform)
        .Add("_gemCurrency", &UIMeta::_gemCurrency);
}

void UIMeta::Awake() {
    UIMenu::Awake();
    _uiScrollingBackground = GetComponentInChildren<UIScrollingBackground>(true);
    for (const auto& panel : _panels) {
        if (!panel) continue;
        // Types must be unique: a second panel of the same type throws before its Initialize, and
        // the panels after it are not set up either.
        if (!_panelTable.try_emplace(panel->Type(), panel).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            PanelName(panel->Type()));
        panel->Initialize();
    }
    // The loop has just deactivated the panels, so these searches must cover inactive objects.
    _battle = GetComponentInChildren<UIMetaBattle>(true);
    _unitCards = GetComponentInChildren<UIMetaUnitCards>(true);
}

void UIMeta::OnEnable() {
    UIMenu::OnEnable();
    if (UIScrollingBackground* background = _uiScrollingBackground.Get()) background->SetEnabled(true);
    // Units are unlocked before the panels are notified, so OnMetaShow already works with the
    // updated deck.
    if (Game::HasInstance())
        if (GamePlayer* player = Game::Instance()->Player()) player->UnitDeck().TryUnlockProgressionUnits();
    for (const auto& panel : _panels)
        if (panel) panel->OnMetaShow();
}

void UIMeta::OnDisable() {
    UIMenu::OnDisable();
    if (UIScrollingBackground* background = _uiScrollingBackground.Get()) background->SetEnabled(false);
}

engine::Routine UIMeta::OnShow() {
    if (_content) _content->SetActive(true);
    if (engine::CanvasGroup* group = _panelsCanvasGroup.Get()) {
        // A hide cut short may still have its 2 s fade running; killing it keeps two tweens from
        // writing the same alpha.
        engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(group));
        group->SetAlpha(0.f);
        engine::DOFade(group, 1.f, 0.1f).SetUpdate(true).SetLink(sceneObject());
    }
    if (engine::RectTransform* tabs = _tabsRectTransform.Get()) {
        engine::Tweens::Kill(static_cast<const engine::Transform*>(tabs));
        tabs->SetAnchoredPosition({tabs->AnchoredPosition().x, TabsHiddenY});
        engine::Tween slide = engine::DOAnchorPosY(tabs, 0.f, 0.3f).SetUpdate(true).SetLink(sceneObject());
        // Only the 0.3 s slide is awaited, as the 0.1 s fade ends within it; without tabs the
        // routine ends at once.
        co_yield slide.WaitForCompletion();
    }
}

engine::Routine UIMeta::OnHide() {
    if (engine::CanvasGroup* group = _panelsCanvasGroup.Get()) {
        engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(group));
        group->SetAlpha(1.f);
        engine::DOFade(group, 0.f, 2.f).SetUpdate(true).SetLink(sceneObject());
    }
    if (engine::RectTransform* tabs = _tabsRectTransform.Get()) {
        engine::Tweens::Kill(static_cast<const engine::Transform*>(tabs));
        tabs->SetAnchoredPosition({tabs->AnchoredPosition().x, 0.f});
        engine::DOAnchorPosY(tabs, TabsHiddenY, 0.3f).SetUpdate(true).SetLink(sceneObject());
    }
    // Makes the next show of the same panel count as a change, so that it is activated again.
    SetCurrentPanel(static_cast<Panel*>(nullptr));
    // Matches the longer of the two tweens, the 2 s fade.
    co_yield engine::Routines::WaitForSeconds(2.f);
}

UIMeta::Panel* UIMeta::GetPanel(MetaPanelType type) const {
    auto it = _panelTable.find(type);
    if (it == _panelTable.end())
        throw engine::KeyNotFoundException("The given key '" + PanelName(type) +
                                           "' was not present in the dictionary.");
    return it->second.Get();
}

void UIMeta::SetCurrentPanel(MetaPanelType type) {
    SetCurrentPanel(GetPanel(type));
}

void UIMeta::SetCurrentPanel(Panel* panel) {
    // Choosing the current panel again does nothing, so it doesn't bring back hidden content
    // either.
    if (_currentPanel.Get() == panel) return;
    if (Panel* current = _currentPanel.Get()) current->sceneObject()->SetActive(false);
    // Set between the two activations: the old panel is already off, and the new one's OnEnable
    // finds itself current.
    _currentPanel = panel;
    if (panel) {
        panel->sceneObject()->SetActive(true);
        if (_content) _content->SetActive(true);
    }
}

void UIMeta::Show(MetaPanelType type) {
    // A type without a panel throws here, before the hub is opened.
    SetCurrentPanel(type);
    UIMenu::Show();
}

bool UIMeta::IsContentHidden() const {
    return _content && !_content->ActiveSelf();
}

void UIMeta::SetIsContentHidden(bool hidden) {
    if (_content) _content->SetActive(!hidden);
}

} // namespace game

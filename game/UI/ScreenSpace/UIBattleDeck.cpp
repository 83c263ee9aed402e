/*
 * Fills a fixed pool of card copies from the player's board each time the screen is enabled, and
 * maps each board card to its copy so that callers can find the face to animate. PlayAnimation
 * wraps a caller's routine in Animate, which shows the screen, waits for that routine and hides
 * the screen again. OnDisable undoes what enabling and animating changed: the card map, the HUD's
 * hidden count, the backdrop and the shop's fade. OnShow and OnHide fade the screen and scale the
 * panel.
 */
#include "game/UI/ScreenSpace/UIBattleDeck.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/BattleCard.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/UIHUD.h"

#include <cstdio>

namespace game {

ENGINE_REGISTER_TYPE(UIBattleDeck)

namespace {

constexpr float ShowElasticAmplitude = 0.075f;
constexpr float ShowElasticPeriod = 0.2f;

} // namespace

void UIBattleDeck::DeclareFields(engine::FieldSet<UIBattleDeck>& fields) {
    fields.Add("_battleCardOriginal", &UIBattleDeck::_battleCardOriginal)
        .Required()
        .Add("_closeButtonPlus", &UIBattleDeck::_closeButtonPlus)
        .Required()
        .Add("_panelRectTransform", &UIBattleDeck::_panelRectTransform)
        .Required()
        .Add("_backdrop", &UIBattleDeck::_backdrop)
        .Required();
}

void UIBattleDeck::Awake() {
    UIScreenSpaceCanvas::Awake();
    BattleCard* original = _battleCardOriginal.Get();
    engine::Transform* parent = original->transform()->Parent();
    // The pool is built once, and its pointers stay in _battleCards for every later opening. The
    // original serves only as the template and is switched off after the last copy is made.
    for (int i = 0; i < CardCount; ++i) {
        BattleCard* copy = engine::Object::Instantiate(original, parent);
        char name[16];
        std::snprintf(name, sizeof name, "Card_%02d", i);
        copy->sceneObject()->SetName(name);
        _battleCards.push_back(copy);
    }
    original->sceneObject()->SetActive(false);
}

BattleCard* UIBattleDeck::Item(const BattleCard* boardCard) const {
    const auto it = _boardToUICard.find(boardCard);
    return it == _boardToUICard.end() ? nullptr : it->second;
}

void UIBattleDeck::OnEnable() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    PlayerBoard* board = level ? level->GetPlayerBoard() : nullptr;
    const std::span<BattleCard* const> deck = board ? board->Deck() : std::span<BattleCard* const>{};
    // Copies are matched to the deck by index. With a deck of 12, copies 0 to 11 are filled and 12
    // to 19 switched off; an empty deck entry also switches its copy off. Cards from index 20 on
    // get no copy, so Item returns null for them. Without a level or board the deck is empty and
    // no copy is shown.
    for (std::size_t i = 0; i < _battleCards.size(); ++i) {
        BattleCard* copy = _battleCards[i];
        if (i < deck.size() && deck[i]) {
            copy->CopyContentFrom(*deck[i]);
            _boardToUICard[deck[i]] = copy;
            copy->sceneObject()->SetActive(true);
        } else {
            copy->sceneObject()->SetActive(false);
        }
    }
    UIScreenSpaceCanvas::OnEnable();
    // Adds one to the HUD's hidden count; OnDisable takes it off again, so the two must stay
    // paired.
    if (UIHUD* hud = GameUI::HasInstance() ? GameUI::Instance()->HUD() : nullptr) hud->RegisterHidden();
}

void UIBattleDeck::OnDisable() {
    UIScreenSpaceCanvas::OnDisable();
    // The keys are cards of the board, so none of them is kept once the screen closes; the next
    // OnEnable maps the deck afresh.
    _boardToUICard.clear();
    // The animation itself may be what closes the screen: it ends on its own right after.
    if (_animationCoroutineHandle.IsValid() && engine::Routines::Current() != _animationCoroutineHandle)
        _animationCoroutineHandle.Kill();
    if (!GameUI::HasInstance()) return;
    if (UIHUD* hud = GameUI::Instance()->HUD()) hud->UnregisterHidden();
    // Animate hid the backdrop and faded the shop. Restoring them here also covers an animation
    // cut short before it reached its own Hide.
    if (_isPlayingAnimation) {
        if (_backdrop) _backdrop->SetActive(true);
        FadeShop(false);
    }
    _isPlayingAnimation = false;
}

void UIBattleDeck::FadeShop(bool faded) {
    if (UIPerkSelection* shop = GameUI::HasInstance() ? GameUI::Instance()->PerkSelection() : nullptr)
        shop->FadePanel(faded);
}

void UIBattleDeck::PlayAnimation(engine::Routine routine) {
    // Stops what still runs on this object, an earlier animation included, before the new one
    // starts. The new routine is tied to the same object, so this has to come first or it would be
    // killed too.
    engine::Routines::KillAll(sceneObject());
    _animationCoroutineHandle =
        engine::Routines::Run(Animate(std::move(routine)), engine::RoutinePhase::Update, sceneObject());
}

engine::Routine UIBattleDeck::Animate(engine::Routine routine) {
    // Set before the first wait, so IsPlayingAnimation already holds while the screen opens.
    // OnDisable reads it to know that the backdrop and shop need restoring.
    _isPlayingAnimation = true;
    FadeShop(true);
    _closeButtonPlus->SetVariant();
    if (_backdrop) _backdrop->SetActive(false);
    Show();
    co_yield std::move(routine);
    Hide();
}

engine::Routine UIBattleDeck::OnShow() {
    FadeScreen(0.f, 1.f, FadeDuration);
    engine::Transform* panel = _panelRectTransform.Get();
    // A scale tween left from the opposite direction would fight the new one over the same panel,
    // so it is stopped first.
    engine::Tweens::Kill(static_cast<const engine::Transform*>(panel));
    panel->SetLocalScale(engine::Vector3::One() * HiddenScale);
    engine::DOScale(panel, 1.f, ShowScaleDuration)
        .SetEase(engine::Ease::OutElastic, ShowElasticAmplitude, ShowElasticPeriod)
        .SetUpdate(true)
        .SetLink(sceneObject());
    co_yield engine::Routines::WaitForSeconds(HideScaleDuration);
}

engine::Routine UIBattleDeck::OnHide() {
    FadeScreen(1.f, 0.f, FadeDuration);
    engine::Transform* panel = _panelRectTransform.Get();
    engine::Tweens::Kill(static_cast<const engine::Transform*>(panel));
    engine::DOScale(panel, HiddenScale, HideScaleDuration)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .SetLink(sceneObject());
    // Lasts as long as the shrink, so the close button leaves its animation variant only once the
    // panel has reached its hidden scale.
    co_yield engine::Routines::WaitForSeconds(HideScaleDuration);
    _closeButtonPlus->SetDefault();
}

} // namespace game

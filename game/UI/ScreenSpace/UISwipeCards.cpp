/*
 * Connects the swipe controls to the arena's player board. Both buttons end in MoveCurrentCard,
 * which looks the board and its card up at each click, so no card is kept here. Flashes cross-fade
 * through SetFlashColor, with at most one type current, and the moves-left panel slides between
 * two heights and is inactive once hidden.
 */
#include "game/UI/ScreenSpace/UISwipeCards.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/BattleCardInteraction.h"
#include "game/Battle/PlayerBoard.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/UI/ButtonPlus.h"

namespace game {

ENGINE_REGISTER_TYPE(UISwipeCards)
ENGINE_REGISTER_METHOD(UISwipeCards, OnSelectedClick)
ENGINE_REGISTER_METHOD(UISwipeCards, OnDiscardedClick)

namespace {

// Null when no arena level is current, so callers must test the result.
PlayerBoard* Board() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    return level ? level->GetPlayerBoard() : nullptr;
}

} // namespace

void UISwipeCards::DeclareFields(engine::FieldSet<UISwipeCards>& fields) {
    fields.Add("_dragAreaRectTransform", &UISwipeCards::_dragAreaRectTransform)
        .Required()
        .Add("_selectedFlash", &UISwipeCards::_selectedFlash)
        .Required()
        .Add("_discardedFlash", &UISwipeCards::_discardedFlash)
        .Required()
        .Add("_selectButton", &UISwipeCards::_selectButton)
        .Required()
        .Add("_discardButton", &UISwipeCards::_discardButton)
        .Required()
        .Add("_moveLeftRectTransform", &UISwipeCards::_moveLeftRectTransform)
        .Required()
        .Add("_moveLeftText", &UISwipeCards::_moveLeftText)
        .Required();
}

// None has no image, so changing to None only fades the old flash out.
engine::Image* UISwipeCards::FlashImage(FlashColorType type) const {
    switch (type) {
    case FlashColorType::Selected:
        return _selectedFlash.Get();
    case FlashColorType::Discarded:
        return _discardedFlash.Get();
    case FlashColorType::None:
        break;
    }
    return nullptr;
}

void UISwipeCards::SetFlashColor(FlashColorType value) {
    // Setting the same value again returns early and leaves a running fade undisturbed.
    if (value == _flashColor) return;
    if (engine::Image* old = FlashImage(_flashColor))
        engine::DOFade(old, 0.f, FlashDuration).SetLink(sceneObject());
    _flashColor = value;
    if (engine::Image* image = FlashImage(value)) {
        // The image may still be fading out from its last turn, as when Selected goes to None and
        // back within 0.5 s; that fade would pull against the new one.
        engine::Tweens::Kill(static_cast<const engine::Graphic*>(image));
        engine::DOFade(image, 1.f, FlashDuration).SetLink(sceneObject());
    }
}

void UISwipeCards::Show(bool) {
    engine::RectTransform* panel = _moveLeftRectTransform.Get();
    // Hide leaves the panel inactive, so it must be activated for the slide to be seen.
    panel->sceneObject()->SetActive(true);
    engine::DOAnchorPos(panel, {0, ShownY}, PanelDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(sceneObject());
}

void UISwipeCards::Hide(bool isInstant) {
    engine::RectTransform* panel = _moveLeftRectTransform.Get();
    engine::SceneObject* object = panel->sceneObject();
    // An instant hide takes the same path with a duration of 0, so the completion callback still
    // deactivates the panel.
    engine::DOAnchorPos(panel, {0, HiddenY}, isInstant ? 0.f : PanelDuration)
        .SetEase(engine::Ease::InQuad)
        .SetLink(sceneObject())
        .OnComplete([ref = engine::Ref<engine::SceneObject>(object)] {
            if (engine::SceneObject* o = ref.Get()) o->SetActive(false);
        });
}

void UISwipeCards::SetMoveLeft(int value) {
    // The colour is part of the text as a rich-text tag: 1 comes out red, 2 green.
    _moveLeftText->SetText(std::string("<color=") + (value < 2 ? "#FF5555" : "#91FF55") + ">" +
                           std::to_string(value) + "</color>");
}

// Null without a level, a board or a current card.
BattleCard* UISwipeCards::CurrentCard() const {
    PlayerBoard* board = Board();
    return board ? board->CurrentCard() : nullptr;
}

void UISwipeCards::MoveCurrentCard(bool isDiscard) {
    // A running swipe owns the card until it is released.
    if (BattleCardInteraction::DragPosition()) return;
    PlayerBoard* board = Board();
    BattleCard* card = board ? board->CurrentCard() : nullptr;
    // Between cards, or outside a match, a click has no effect.
    if (!card) return;
    board->MoveCard(card, isDiscard);
}

// The flag passed on is the discard choice: false sends the card to the hand, true to the discard
// pile.
void UISwipeCards::OnSelectedClick() {
    MoveCurrentCard(false);
}

void UISwipeCards::OnDiscardedClick() {
    MoveCurrentCard(true);
}

} // namespace game

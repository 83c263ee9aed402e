#include "game/UI/ScreenSpace/UIHUD.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UISurrender.h"
#include "game/UI/ScreenSpace/UIBattleCardInfo.h"
#include "game/UI/ScreenSpace/UIBattleDeck.h"
#include "game/UI/ScreenSpace/UIBuySlot.h"
#include "game/UI/ScreenSpace/UICompetitor.h"
#include "game/UI/ScreenSpace/UIRound.h"
#include "game/UI/ScreenSpace/UISwipeCards.h"
#include "game/UI/ScreenSpace/UITimer.h"
#include "game/UI/ScreenSpace/UITotalDamage.h"
#include "game/UI/UIHealthBar.h"
#include "game/UI/UIResourcePoints.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHUD)
ENGINE_REGISTER_METHOD(UIHUD, OnSurrenderClick)
ENGINE_REGISTER_METHOD(UIHUD, OnDeckClick)

namespace {

constexpr float BarDuration = 0.5f;
constexpr float TopHiddenY = 450.f;
constexpr float BottomHiddenY = -450.f;

// Slides a bar on game time; a bar sent away is deactivated once there.
void SlideBar(engine::RectTransform* bar, float y, float duration, bool deactivateAtEnd,
              std::function<void()> onArrived = {}) {
    engine::SceneObject* object = bar->sceneObject();
    if (!deactivateAtEnd) object->SetActive(true);
    engine::DOAnchorPos(bar, {0, y}, duration)
        .SetEase(deactivateAtEnd ? engine::Ease::InQuad : engine::Ease::OutQuad)
        .SetLink(object)
        .OnComplete([ref = engine::Ref<engine::SceneObject>(object), deactivateAtEnd, onArrived] {
            if (deactivateAtEnd)
                if (engine::SceneObject* o = ref.Get()) o->SetActive(false);
            if (onArrived) onArrived();
        });
}

} // namespace

void UIHUD::DeclareFields(engine::FieldSet<UIHUD>& fields) {
    fields.Add("_playerCompetitor", &UIHUD::_playerCompetitor)
        .Add("_rivalCompetitor", &UIHUD::_rivalCompetitor)
        .Add("_round", &UIHUD::_round)
        .Add("_surrenderButton", &UIHUD::_surrenderButton)
        .Add("_timer", &UIHUD::_timer)
        .Add("_battleCardInfo", &UIHUD::_battleCardInfo)
        .Add("_totalDamage", &UIHUD::_totalDamage)
        .Add("_coinResourcePoints", &UIHUD::_coinResourcePoints)
        .Add("_swipeCards", &UIHUD::_swipeCards)
        .Add("_playerHealthBar", &UIHUD::_playerHealthBar)
        .Add("_deckButton", &UIHUD::_deckButton)
        .Add("_buySlot", &UIHUD::_buySlot)
        .Add("_topRectTransform", &UIHUD::_topRectTransform)
        .Add("_bottomRectTransform", &UIHUD::_bottomRectTransform);
}

void UIHUD::RegisterHidden() {
    if (_menusOpenedCount++ == 0) Hide();
}

void UIHUD::UnregisterHidden() {
    if (_menusOpenedCount-- == 1) Show();
}

void UIHUD::OnSurrenderClick() {
    if (UISurrender* surrender = GameUI::HasInstance() ? GameUI::Instance()->Surrender() : nullptr)
        surrender->Show();
    else
        engine::Debug::LogWarning("HUD: no surrender dialog to open.");
}

void UIHUD::OnDeckClick() {
    if (UIBattleDeck* deck = GameUI::HasInstance() ? GameUI::Instance()->BattleDeck() : nullptr)
        deck->Show();
    else
        engine::Debug::LogWarning("HUD: no battle deck to open.");
}

void UIHUD::SetTimerActive(bool active) {
    _timerActive = active;
    if (UITimer* timer = _timer.Get()) timer->sceneObject()->SetActive(active);
}

void UIHUD::HideTop(bool instant) {
    _topShown = false;
    if (engine::RectTransform* top = _topRectTransform.Get())
        SlideBar(top, TopHiddenY, instant ? 0.f : BarDuration, true);
}

void UIHUD::ShowTop() {
    _topShown = true;
    if (engine::RectTransform* top = _topRectTransform.Get()) SlideBar(top, 0.f, BarDuration, false);
}

void UIHUD::HideBottom(bool instant) {
    if (UISwipeCards* swipe = _swipeCards.Get()) swipe->RegisterBlock();
    if (engine::RectTransform* bottom = _bottomRectTransform.Get())
        SlideBar(bottom, BottomHiddenY, instant ? 0.f : BarDuration, true);
}

void UIHUD::ShowBottom() {
    engine::RectTransform* bottom = _bottomRectTransform.Get();
    if (!bottom) return;
    SlideBar(bottom, 0.f, BarDuration, false, [swipe = _swipeCards] {
        if (UISwipeCards* s = swipe.Get()) s->UnregisterBlock();
    });
}

void UIHUD::SetRound(int round, int totalRound) {
    _roundShown = round;
    _totalRoundShown = totalRound;
    if (UIRound* widget = _round.Get()) widget->Set(round, totalRound);
}

void UIHUD::ShowSwipeCards() {
    _swipeCardsShown = true;
    if (UISwipeCards* swipe = _swipeCards.Get()) swipe->Show(false);
}

void UIHUD::HideSwipeCards() {
    _swipeCardsShown = false;
    if (UISwipeCards* swipe = _swipeCards.Get()) swipe->Hide(false);
}

void UIHUD::SetMoveLeft(int moveLeft) {
    _moveLeft = moveLeft;
    if (UISwipeCards* swipe = _swipeCards.Get()) swipe->SetMoveLeft(moveLeft);
}

void UIHUD::RefreshBuySlot() {
    ++_buySlotRefreshCount;
    if (UIBuySlot* slot = _buySlot.Get()) slot->Refresh();
}

void UIHUD::SetCoinValue(int value, bool instant) {
    _coinValue = value;
    if (UIResourcePoints* points = _coinResourcePoints.Get()) points->SetValue(value, instant);
}

void UIHUD::CollectCoins(int count) {
    _coinValue += count;
    if (UIResourcePoints* points = _coinResourcePoints.Get()) points->SetValue(_coinValue, false);
}

void UIHUD::SetHealthValue(int health, int maxHealth) {
    _health = health;
    _maxHealth = maxHealth;
    if (UIHealthBar* bar = _playerHealthBar.Get()) bar->SetHealthValue(health, maxHealth);
}

void UIHUD::SetShieldValue(int shield) {
    _shield = shield;
    if (UIHealthBar* bar = _playerHealthBar.Get()) bar->SetShieldValue(shield);
}

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIResourcePoints;

// The plain screen over a running match. It is shown exactly while nothing that hides it is
// open: the hub, popups and every other menu that hides the HUD count themselves in and out.
// Its match widgets (timer, top bar, round counter, swipe panel, buy slot, coin counter and the
// player's health bar) keep their state as plain values.
class UIHUD : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIHUD, UIScreenSpaceCanvas)
public:
    UIHUD() = default;
    static void DeclareFields(engine::FieldSet<UIHUD>& fields);

    // Hides the HUD as the count goes from 0 to 1; UnregisterHidden shows it as it goes from 1
    // to 0. Unbalanced calls are not guarded: below 0 the next call shows or hides nothing.
    void RegisterHidden();
    void UnregisterHidden();
    int MenusOpenedCount() const { return _menusOpenedCount; }

    bool TimerActive() const { return _timerActive; }
    void SetTimerActive(bool active) { _timerActive = active; }
    bool TopShown() const { return _topShown; }
    void HideTop(bool instant);
    void ShowTop();
    // The round counter: "round/totalRound".
    void SetRound(int round, int totalRound);
    int RoundShown() const { return _round; }
    int TotalRoundShown() const { return _totalRound; }
    bool SwipeCardsShown() const { return _swipeCardsShown; }
    void ShowSwipeCards() { _swipeCardsShown = true; }
    void HideSwipeCards() { _swipeCardsShown = false; }
    int MoveLeftShown() const { return _moveLeft; }
    void SetMoveLeft(int moveLeft) { _moveLeft = moveLeft; }
    // How often the buy slot was refreshed (it follows the coins).
    int BuySlotRefreshCount() const { return _buySlotRefreshCount; }
    void RefreshBuySlot() { ++_buySlotRefreshCount; }
    // The coin counter: `instant` sets what it shows too; collected coins arrive later.
    void SetCoinValue(int value, bool instant);
    void CollectCoins(int count);
    int CoinValue() const { return _coinValue; }
    int HealthShown() const { return _health; }
    int MaxHealthShown() const { return _maxHealth; }
    int ShieldShown() const { return _shield; }
    void SetHealthValue(int health, int maxHealth);
    void SetShieldValue(int shield) { _shield = shield; }

    // The swipe panel's drag area, across which cards are swiped, and the side it flashes.
    enum class FlashColorType { None = 0, Selected = 1, Discarded = 2 };
    engine::RectTransform* DragAreaRectTransform() const { return _dragAreaRectTransform.Get(); }
    void FlashColor(FlashColorType type) { _flashColor = type; }
    FlashColorType FlashColorShown() const { return _flashColor; }

private:
    engine::Ref<UIResourcePoints> _coinResourcePoints;
    engine::Ref<engine::RectTransform> _dragAreaRectTransform;
    FlashColorType _flashColor = FlashColorType::None;
    int _menusOpenedCount = 0;
    bool _timerActive = false;
    bool _topShown = true;
    int _round = 0;
    int _totalRound = 0;
    bool _swipeCardsShown = false;
    int _moveLeft = 0;
    int _buySlotRefreshCount = 0;
    int _coinValue = 0;
    int _health = 0;
    int _maxHealth = 0;
    int _shield = 0;
};

} // namespace game

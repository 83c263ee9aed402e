#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace game {

class ButtonPlus;
class UIBattleCardInfo;
class UIBuySlot;
class UICompetitor;
class UIHealthBar;
class UIResourcePoints;
class UIRound;
class UISwipeCards;
class UITimer;
class UITotalDamage;

// The plain screen over a running match. It is shown exactly while nothing that hides it is
// open: the hub, popups and every other menu that hides the HUD count themselves in and out.
// The battle code drives its widgets through it; the last value each was given is kept here
// too, for a HUD built without some of them.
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

    UICompetitor* PlayerCompetitor() const { return _playerCompetitor.Get(); }
    UICompetitor* RivalCompetitor() const { return _rivalCompetitor.Get(); }
    UIRound* Round() const { return _round.Get(); }
    engine::Button* SurrenderButton() const { return _surrenderButton.Get(); }
    UITimer* Timer() const { return _timer.Get(); }
    UIBattleCardInfo* BattleCardInfo() const { return _battleCardInfo.Get(); }
    UITotalDamage* TotalDamage() const { return _totalDamage.Get(); }
    UIResourcePoints* CoinResourcePoints() const { return _coinResourcePoints.Get(); }
    UISwipeCards* SwipeCards() const { return _swipeCards.Get(); }
    UIHealthBar* PlayerHealthBar() const { return _playerHealthBar.Get(); }
    ButtonPlus* DeckButton() const { return _deckButton.Get(); }
    UIBuySlot* BuySlot() const { return _buySlot.Get(); }

    // Bound in content to the surrender button: opens the surrender dialog.
    void OnSurrenderClick();
    // Bound in content to the deck button: opens the battle deck.
    void OnDeckClick();

    bool TimerActive() const { return _timerActive; }
    void SetTimerActive(bool active);
    bool TopShown() const { return _topShown; }
    void HideTop(bool instant);
    void ShowTop();
    // The bottom bar; the swipe controls are blocked while it is away.
    void HideBottom(bool instant);
    void ShowBottom();
    // The round counter: "round/totalRound".
    void SetRound(int round, int totalRound);
    int RoundShown() const { return _roundShown; }
    int TotalRoundShown() const { return _totalRoundShown; }
    bool SwipeCardsShown() const { return _swipeCardsShown; }
    void ShowSwipeCards();
    void HideSwipeCards();
    int MoveLeftShown() const { return _moveLeft; }
    void SetMoveLeft(int moveLeft);
    // How often the buy slot was refreshed (it follows the coins).
    int BuySlotRefreshCount() const { return _buySlotRefreshCount; }
    void RefreshBuySlot();
    // The coin counter: `instant` sets what it shows too; collected coins arrive later.
    void SetCoinValue(int value, bool instant);
    void CollectCoins(int count);
    int CoinValue() const { return _coinValue; }
    int HealthShown() const { return _health; }
    int MaxHealthShown() const { return _maxHealth; }
    int ShieldShown() const { return _shield; }
    void SetHealthValue(int health, int maxHealth);
    void SetShieldValue(int shield);

    // The swipe panel's drag area, across which cards are swiped, and the side it flashes.

private:
    engine::Ref<UICompetitor> _playerCompetitor;
    engine::Ref<UICompetitor> _rivalCompetitor;
    engine::Ref<UIRound> _round;
    engine::Ref<engine::Button> _surrenderButton;
    engine::Ref<UITimer> _timer;
    engine::Ref<UIBattleCardInfo> _battleCardInfo;
    engine::Ref<UITotalDamage> _totalDamage;
    engine::Ref<UIResourcePoints> _coinResourcePoints;
    engine::Ref<UISwipeCards> _swipeCards;
    engine::Ref<UIHealthBar> _playerHealthBar;
    engine::Ref<ButtonPlus> _deckButton;
    engine::Ref<UIBuySlot> _buySlot;
    engine::Ref<engine::RectTransform> _topRectTransform;
    engine::Ref<engine::RectTransform> _bottomRectTransform;
    int _menusOpenedCount = 0;
    bool _timerActive = false;
    bool _topShown = true;
    int _roundShown = 0;
    int _totalRoundShown = 0;
    bool _swipeCardsShown = false;
    int _moveLeft = 0;
    int _buySlotRefreshCount = 0;
    int _coinValue = 0;
    int _health = 0;
    int _maxHealth = 0;
    int _shield = 0;
};

} // namespace game

/*
 * Keeps the values a running match shows and passes coin changes on to the counter widget when
 * there is one. Menus hide the screen through a shared count, so it returns only when the last of
 * them closes.
 */
#include "game/UI/ScreenSpace/UIHUD.h"

#include "engine/ui/RectTransform.h"
#include "game/UI/UIResourcePoints.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHUD)

void UIHUD::DeclareFields(engine::FieldSet<UIHUD>& fields) {
    fields.Add("_coinResourcePoints", &UIHUD::_coinResourcePoints);
    fields.Add("_dragAreaRectTransform", &UIHUD::_dragAreaRectTransform);
}

void UIHUD::RegisterHidden() {
    // With two menus open the count goes 1, 2, 1, 0: Hide runs on the first step and Show on the
    // last.
    if (_menusOpenedCount++ == 0) Hide();
}

void UIHUD::UnregisterHidden() {
    if (_menusOpenedCount-- == 1) Show();
}

void UIHUD::HideTop(bool) {
    _topShown = false;
}

void UIHUD::ShowTop() {
    _topShown = true;
}

void UIHUD::SetRound(int round, int totalRound) {
    _round = round;
    _totalRound = totalRound;
}

void UIHUD::SetCoinValue(int value, bool instant) {
    _coinValue = value;
    if (UIResourcePoints* points = _coinResourcePoints.Get()) points->SetValue(value, instant);
}

void UIHUD::CollectCoins(int count) {
    // Adds to the stored total, so 3 coins on 10 send the widget 13.
    _coinValue += count;
    if (UIResourcePoints* points = _coinResourcePoints.Get()) points->SetValue(_coinValue, false);
}

void UIHUD::SetHealthValue(int health, int maxHealth) {
    _health = health;
    _maxHealth = maxHealth;
}

} // namespace game

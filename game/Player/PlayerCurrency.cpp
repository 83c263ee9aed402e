/*
 * Mirrors the player's gem count in a points widget on the same object. Awake finds the widget and
 * the canvas, Start shows the current count and subscribes, and later changes are read back from
 * the player, as the event carries no amount.
 */
#include "game/Player/PlayerCurrency.h"

#include "engine/ui/Canvas.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/UIResourcePoints.h"

namespace game {

ENGINE_REGISTER_TYPE(PlayerCurrency)

namespace {

// Checks for an instance first, so callers get null when no game exists.
GamePlayer* Player() {
    return Game::HasInstance() ? Game::Instance()->Player() : nullptr;
}

} // namespace

bool PlayerCurrency::AlwaysOnForeground() const {
    return _canvas && _canvas->OverrideSorting();
}

void PlayerCurrency::SetAlwaysOnForeground(bool value) {
    if (_canvas) _canvas->SetOverrideSorting(value);
}

void PlayerCurrency::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    _uiResourcePoints = GetComponent<game::UIResourcePoints>();
}

void PlayerCurrency::Start() {
    GamePlayer* player = Player();
    // Without a player nothing is shown or subscribed, and Start does not try again.
    if (!player) return;
    if (_uiResourcePoints) _uiResourcePoints->SetValue(player->GemCurrency(), true);
    player->CurrencyChanged().Subscribe(this, &PlayerCurrency::OnCurrencyChanged);
    _subscribed = true;
}

void PlayerCurrency::OnCurrencyChanged() {
    if (GamePlayer* player = Player(); player && _uiResourcePoints)
        _uiResourcePoints->SetValue(player->GemCurrency(), false);
}

void PlayerCurrency::OnDestroy() {
    if (!_subscribed) return;
    // The game may already be gone at teardown, so the player is looked up again rather than
    // remembered.
    if (GamePlayer* player = Player())
        player->CurrencyChanged().Unsubscribe(this, &PlayerCurrency::OnCurrencyChanged);
}

} // namespace game

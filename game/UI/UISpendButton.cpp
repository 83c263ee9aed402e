/*
 * Shows a gem price, enables the button while the player can pay it, and takes the gems on a tap.
 * Refresh brings both the button and the text up to date; it runs on enabling, on a new price and
 * after a purchase. Gems that change elsewhere show only at the next Refresh, which is why the tap
 * compares the balance again.
 */
#include "game/UI/UISpendButton.h"

#include "engine/core/Exceptions.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/ButtonPlus.h"
#include "orvane/Extenders/Int32Extender.h"
#include "services/Analytics/Analytics.h"

namespace game {

ENGINE_REGISTER_TYPE(UISpendButton)
ENGINE_REGISTER_METHOD(UISpendButton, OnSpendClicked)

void UISpendButton::DeclareFields(engine::FieldSet<UISpendButton>& fields) {
    fields.Add("_currency", &UISpendButton::_currency)
        .Add("_valueText", &UISpendButton::_valueText)
        .Add("_button", &UISpendButton::_button)
        .Add("_isInstant", &UISpendButton::_isInstant)
        .Add("_showPlayerCurrencyCount", &UISpendButton::_showPlayerCurrencyCount)
        .Add("_onSpendSucceeded", &UISpendButton::_onSpendSucceeded)
        .Add("_resourceContextId", &UISpendButton::_resourceContextId)
        .Add("_resourceContextType", &UISpendButton::_resourceContextType)
        .Add("_resourceContextLevelInfo", &UISpendButton::_resourceContextLevelInfo)
        .Add("_value", &UISpendButton::_value);
}

int UISpendButton::CurrencyCount() const {
    if (_currency != CurrencyType::Gem)
        throw engine::ArgumentOutOfRangeException("currency", std::to_string(int(_currency)));
    // Without a game or a player the count is 0, so a button with a positive price is disabled.
    GamePlayer* player = Game::HasInstance() ? Game::Instance()->Player() : nullptr;
    return player ? player->GemCurrency() : 0;
}

void UISpendButton::Refresh() {
    const int count = CurrencyCount();
    // The exact price is enough. With 30 gems and a price of 50 the button is off, and the text
    // reads "30/50" or just "50".
    if (ButtonPlus* button = _button.Get()) button->SetInteractable(count >= _value);
    if (engine::Label* label = _valueText.Get())
        label->SetText(_showPlayerCurrencyCount ? orvane::Int32Extender::ToSpaceCurrency(count) + "/" +
                                                      orvane::Int32Extender::ToSpaceCurrency(_value)
                                                : orvane::Int32Extender::ToSpaceCurrency(_value));
}

void UISpendButton::OnEnable() {
    Refresh();
}

void UISpendButton::SetValue(int value) {
    _value = value;
    Refresh();
}

void UISpendButton::OnSpendClicked() {
    if (!IsActiveAndEnabled() || CurrencyCount() < _value) return;
    GamePlayer* player = Game::Instance()->Player();
    {
        // Closed at the end of the block, however the spending ends.
        services::ResourceContextSetter::Scope context;
        if (services::Service<services::Analytics>::HasInstance())
            context = services::Service<services::Analytics>::Instance()->SetResourceContext(
                _resourceContextId, _resourceContextType, _resourceContextLevelInfo);
        // The gems are taken before the event is raised, so its handlers see the reduced balance.
        // Both steps lie inside the scope, so what they report falls under this button's resource
        // context.
        player->SetGemCurrency(player->GemCurrency() - _value);
        _onSpendSucceeded.Invoke();
    }
    // Comes after the handlers, so gems they grant or spend are counted too.
    Refresh();
}

} // namespace game

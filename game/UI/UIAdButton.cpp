/*
 * Offers a rewarded video on a button and reports how it went through callbacks. Refresh combines
 * the caller's wish, _isInteractable, with whether a video can be shown, and sets the button and
 * the error display from the two. It runs on enable, when the wish changes and at intervals from
 * Update. A click starts PlayAdvert, a routine that polls the video's task and then calls
 * OnAdSuccess or OnAdFailed.
 */
#include "game/UI/UIAdButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/ButtonPlus.h"
#include "services/Ads/Ads.h"
#include "services/Analytics/Analytics.h"

namespace game {

ENGINE_REGISTER_TYPE(UIAdButton)

void UIAdButton::DeclareFields(engine::FieldSet<UIAdButton>& fields) {
    fields.Add("_id", &UIAdButton::_id)
        .Add("_errorUI", &UIAdButton::_errorUI)
        .Add("_errorText", &UIAdButton::_errorText)
        .Add("_text", &UIAdButton::_text)
        .Add("_useCanvasElement", &UIAdButton::_useCanvasElement)
        .Add("_currencyIcon", &UIAdButton::_currencyIcon)
        .Add("_isInteractable", &UIAdButton::_isInteractable);
}

std::string UIAdButton::Text() const {
    return _text ? _text->Text() : std::string();
}

void UIAdButton::Awake() {
    _button = GetComponent<ButtonPlus>();
    // Kept because each Refresh puts this sprite back on the icon.
    if (engine::Image* icon = _currencyIcon.Get()) _originCurrencyIcon = icon->sprite();
    _isInitialized = true;
    if (_useCanvasElement) UICanvasElement::Awake();
}

void UIAdButton::OnDestroy() {
    if (_useCanvasElement) UICanvasElement::OnDestroy();
}

void UIAdButton::OnEnable() {
    if (ButtonPlus* button = _button.Get())
        _clickToken = button->onClick().AddListener([this] { OnClicked(); });
    Refresh();
    if (ButtonPlus* button = _button.Get()) engine::Routines::Run(SuggestNextFrame(), button->sceneObject());
}

void UIAdButton::OnDisable() {
    // A token of 0 means that no listener is attached.
    if (ButtonPlus* button = _button.Get(); button && _clickToken)
        button->onClick().RemoveListener(_clickToken);
    _clickToken = 0;
    if (engine::SceneObject* error = _errorUI.Get()) error->SetActive(false);
}

void UIAdButton::Update() {
    // Unscaled time keeps the checks going when the game's time scale is 0.
    if (engine::Time::UnscaledTime() >= _lastRefresh + RefreshInterval) Refresh();
}

engine::Routine UIAdButton::SuggestNextFrame() {
    // The frame's delay lets code that has just enabled the button still call SetIsInteractable
    // before the suggestion is sent.
    co_yield engine::Routines::NextFrame();
    TrySendRVSuggested();
}

void UIAdButton::Refresh() {
    // Before Awake the original sprite is not known yet, and a refresh would replace the icon's
    // sprite with an empty one.
    if (!_isInitialized) return;
    // Stamped on every refresh, so one caused by an enable or a changed wish also restarts the
    // interval.
    _lastRefresh = engine::Time::UnscaledTime();
    const bool available = services::Service<services::Ads>::HasInstance() &&
                           services::Service<services::Ads>::Instance()->CanShowRewardedVideo();
    if (ButtonPlus* button = _button.Get()) button->SetInteractable(_isInteractable && available);
    if (engine::Image* icon = _currencyIcon.Get()) icon->SetSprite(_originCurrencyIcon.Get());
    // A button its owner has switched off shows no error; the message is for one that is wanted
    // but has no video.
    const bool error = _isInteractable && !available;
    if (engine::SceneObject* errorUI = _errorUI.Get()) errorUI->SetActive(error);
    if (engine::Label* text = _errorText.Get(); text && error)
        text->SetText(engine::Network::Current().InternetReachability() ==
                              engine::NetworkReachability::NotReachable
                          ? "No internet"
                          : "Loading...");
}

void UIAdButton::SetIsInteractable(bool value) {
    if (value == _isInteractable) return;
    _isInteractable = value;
    // While the button is inactive only the wish is stored; the next OnEnable applies it.
    if (!IsActiveAndEnabled()) return;
    Refresh();
    TrySendRVSuggested();
}

void UIAdButton::TrySendRVSuggested() {
    if (!_isInteractable || !services::Service<services::Analytics>::HasInstance()) return;
    services::Service<services::Analytics>::Instance()->TryAdRewardedSuggested(_id);
}

void UIAdButton::OnClicked() {
    if (OnClick) OnClick();
    if (ButtonPlus* button = _button.Get()) engine::Routines::Run(PlayAdvert(), button->sceneObject());
}

engine::Routine UIAdButton::PlayAdvert() {
    if (!services::Service<services::Ads>::HasInstance()) co_return;
    engine::Task<bool> shown = services::Service<services::Ads>::Instance()->ShowRewardedVideo(_id);
    // A result that comes after the button was switched off is dropped.
    while (!shown.IsCompleted()) {
        if (!Enabled()) co_return;
        co_yield engine::Routines::NextFrame();
    }
    // The result is read only after a successful completion. A task that failed or was cancelled
    // counts as a failed advert, just like a result of false.
    if (shown.IsCompletedSuccessfully() && shown.Result()) {
        if (OnAdSuccess) OnAdSuccess();
    } else if (OnAdFailed) {
        OnAdFailed();
    }
}

} // namespace game

#include "game/UI/GameUI.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameLevel.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"
#include "game/UI/TutorialGuides/TutorialGuide.h"
#include "services/Ads/Ads.h"
#include "services/GameLink.h"

namespace game {

ENGINE_REGISTER_TYPE(GameUI)

namespace {

const engine::Color Black(0, 0, 0, 1);
const engine::Color Transparent(0, 0, 0, 0);

} // namespace

void GameUI::DeclareFields(engine::FieldSet<GameUI>& fields) {
    fields.Add("_fade", &GameUI::_fade)
        .Add("_loadingSpinner", &GameUI::_loadingSpinner)
        .Add("Meta", &GameUI::_meta)
        .Add("MessagePopup", &GameUI::_messagePopup);
}

void GameUI::OnAwake() {
    services::GameLink::Current().SetCanShowPopup([] { return CanShowPopup(); });
    if (_fade) {
        _fadeGraphicRaycaster = _fade->GetComponentInParent<engine::GraphicRaycaster>();
        engine::Color color = _fade->color();
        color.a = 1;
        _fade->SetColor(color);
    }
    FadeScreen(true, 0, false);
    FadeScreen(false, 0.3f, false);
}

void GameUI::KillFadeTweens() {
    if (_fade) engine::Tweens::Kill(static_cast<const engine::Graphic*>(_fade.Get()));
}

void GameUI::SetRaycastBlocker(bool active) {
    if (_fadeGraphicRaycaster) _fadeGraphicRaycaster->SetEnabled(active);
}

void GameUI::SetSpinner(bool enabled) {
    if (_loadingSpinner) _loadingSpinner->SetEnabled(enabled);
}

engine::Tween GameUI::FadeScreen(bool isIn, float duration, bool showProgress) {
    if (isIn) {
        if (showProgress) SetSpinner(true);
        if (_fadeScreenCount++ != 0) return {};
        if (duration <= 0) {
            KillFadeTweens();
            SetRaycastBlocker(true);
            SetFadeScreenColor(Black);
            if (showProgress) SetSpinner(true);
            return {};
        }
        SetRaycastBlocker(true);
        KillFadeTweens();
        engine::Ref<GameUI> self(this);
        engine::Tween tween = engine::DOColor(_fade.Get(), Black, duration);
        tween.SetEase(engine::Ease::OutSine).SetUpdate(true).OnComplete([self, showProgress] {
            if (self && showProgress) self->SetSpinner(true);
        });
        return tween;
    }
    if (_fadeScreenCount-- != 1) return {};
    if (duration <= 0) {
        KillFadeTweens();
        SetRaycastBlocker(false);
        SetFadeScreenColor(Transparent);
        SetSpinner(false);
        return {};
    }
    SetSpinner(false);
    KillFadeTweens();
    engine::Ref<GameUI> self(this);
    engine::Tween tween = engine::DOColor(_fade.Get(), Transparent, duration);
    tween.SetEase(engine::Ease::InQuart).SetUpdate(true).OnComplete([self] {
        if (self) self->SetRaycastBlocker(false);
    });
    return tween;
}

engine::Color GameUI::FadeScreenColor() const {
    return _fade ? _fade->color() : Transparent;
}

void GameUI::SetFadeScreenColor(const engine::Color& color) {
    if (_fade) _fade->SetColor(color);
}

void GameUI::HideLoadingSpinner() {
    SetSpinner(false);
}

bool GameUI::CanShowPopup() {
    if (!HasInstance() || Instance()->InCinematicMode()) return false;
    if (TutorialGuide::IsRunning() || !GameLevel::IsLoaded()) return false;
    return !(services::Service<services::Ads>::HasInstance() &&
             services::Service<services::Ads>::Instance()->IsFullScreenAdShowing());
}

} // namespace game

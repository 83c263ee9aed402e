/*
 * Runs the layers that lie over the whole game: the black screen fade, the dim behind popups,
 * cinematic mode, the pause and the stack of open menus. Menus register and unregister themselves
 * in the active list, whose order gives their sorting orders, and each change recomputes the dims
 * and the main camera from the menus left. Screen fades are counted, so overlapping callers share
 * one black screen. Tweens can outlast the state that started them, so most transitions kill the
 * running tween before starting another.
 */
#include "game/UI/GameUI.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/Camera/GameCamera.h"
#include "game/GameLevel/GameLevel.h"
#include "game/UI/ScreenSpace/Menus/UIAppRatingRequestPopup.h"
#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"
#include "game/UI/ScreenSpace/Menus/UIFakeAd.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"
#include "game/UI/ScreenSpace/Menus/UIPlayerProfile.h"
#include "game/UI/ScreenSpace/Menus/UISettings.h"
#include "game/UI/ScreenSpace/Menus/UISurrender.h"
#include "game/UI/ScreenSpace/UIArenaLevelStart.h"
#include "game/UI/ScreenSpace/UIArenaSearching.h"
#include "game/UI/ScreenSpace/UIBattleDeck.h"
#include "game/UI/ScreenSpace/UIHUD.h"
#include "game/UI/ScreenSpace/UILoadingBar.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"
#include "game/UI/ScreenSpace/UIMenu.h"
#include "game/UI/TutorialGuides/TutorialGuide.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"
#include "game/UI/WorldSpace/UIHitResult.h"
#include "game/Utils/Layer.h"
#include "orvane/Camera/TargetCamera.h"
#include "orvane/Pooling/Pool.h"
#include "services/Ads/Ads.h"
#include "services/GameLink.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(GameUI)

namespace {

const engine::Color Black(0, 0, 0, 1);
const engine::Color Transparent(0, 0, 0, 0);
const engine::Color TutorialDim(0, 0, 0, 0.5f);
constexpr float TutorialFadeDuration = 0.3f;
constexpr float CinematicFadeDuration = 0.5f;
constexpr float CinematicOffDelay = 0.25f;
// Time counts as paused below this scale, so no exact comparison of a float with 0 is needed.
constexpr float PausedTimeScale = 0.001f;
constexpr float ScreenCameraPlaneDistance = 12.f;

// The event is held by the engine and not by a GameUI, so code can subscribe before a GameUI
// exists and needs no instance to do so.
struct CinematicEvents final : engine::EngineModule {
    explicit CinematicEvents(engine::Engine&) {}
    engine::Event<GameUI*> changed;
};

// The scene's single T, set up on first use like Instance, but none when the scene has none
// rather than a new empty one.
template <class T>
T* SceneSingleton() {
    // The search is needed because an object may be in the scene before it has been set up as the
    // instance.
    if (!T::HasInstance() && !engine::Object::FindFirstObjectByType<T>()) return nullptr;
    return T::Instance();
}

} // namespace

void GameUI::DeclareFields(engine::FieldSet<GameUI>& fields) {
    fields.Add("_worldSpaceTransform", &GameUI::_worldSpaceTransform)
        .Add("_screenSpaceCanvas", &GameUI::_screenSpaceCanvas)
        .Required()
        .Add("_poolableImageCanvas", &GameUI::_poolableImageCanvas)
        .Add("_tutorialHandWorldSpace", &GameUI::_tutorialHandWorldSpace)
        .Add("_tutorialHandScreenSpace", &GameUI::_tutorialHandScreenSpace)
        .Add("_hitResultOriginal", &GameUI::_hitResultOriginal)
        .Add("_screenSpaceUICameraCanvas", &GameUI::_screenSpaceUICameraCanvas)
        .Add("_screenSpaceMainCameraCanvas", &GameUI::_screenSpaceMainCameraCanvas)
        .Add("_popupBackgroundFade", &GameUI::_popupBackgroundFade)
        .Required()
        .Add("_fade", &GameUI::_fade)
        .Required()
        .Add("_loadingSpinner", &GameUI::_loadingSpinner)
        .Required()
        .Add("_loadingBar", &GameUI::_loadingBar)
        .Add("_cinematicCanvasGroup", &GameUI::_cinematicCanvasGroup)
        .Required()
        .Add("_dialogFadeCanvas", &GameUI::_dialogFadeCanvas)
        .Required()
        .Add("_screenTutorialFade", &GameUI::_screenTutorialFade)
        .Add("HUD", &GameUI::_hud)
        .Add("Meta", &GameUI::_meta)
        .Add("ArenaLevelStart", &GameUI::_arenaLevelStart)
        .Add("ArenaSearching", &GameUI::_arenaSearching)
        .Add("PerkSelection", &GameUI::_perkSelection)
        .Add("ArenaLevelEnd", &GameUI::_arenaLevelEnd)
        .Add("Surrender", &GameUI::_surrender)
        .Add("BattleDeck", &GameUI::_battleDeck)
        .Add("PlayerProfile", &GameUI::_playerProfile)
        .Add("EditUsername", &GameUI::_editUsername)
        .Add("Settings", &GameUI::_settings)
        .Add("AppRatingRequestPopup", &GameUI::_appRatingRequestPopup)
        .Add("FakeAd", &GameUI::_fakeAd)
        .Add("MessagePopup", &GameUI::_messagePopup);
}

void GameUI::OnAwake() {
    services::GameLink& link = services::GameLink::Current();
    // Both callbacks capture nothing and look up the instance when called, so they hold no pointer
    // to this object after it is destroyed.
    link.SetCanShowPopup([] { return CanShowPopup(); });
    link.SetFakeAdScreen(
        []() -> services::IFakeAdScreen* { return HasInstance() ? Instance()->FakeAd() : nullptr; });
    if (_hitResultOriginal)
        orvane::Pool::Instance()->Preload(_hitResultOriginal.Get(), PreloadedHitResults, true);
    if (_fade) {
        // The raycaster is taken from the fade image's parents; enabling it is what makes the fade
        // block input.
        _fadeGraphicRaycaster = _fade->GetComponentInParent<engine::GraphicRaycaster>();
        engine::Color color = _fade->color();
        color.a = 1;
        _fade->SetColor(color);
    }
    // The pair starts the scene from black: the instant fade in takes the count from 0 to 1 and
    // blocks input, and the fade out takes it back to 0 and reveals the scene over 0.3 seconds.
    FadeScreen(true, 0, false);
    FadeScreen(false, 0.3f, false);
}

engine::Camera* GameUI::GameUICamera() {
    GameCamera* cameras = SceneSingleton<GameCamera>();
    return cameras ? cameras->UICamera() : nullptr;
}

engine::Event<GameUI*>& GameUI::InCinematicModeChanged() {
    return engine::Engine::Current().Module<CinematicEvents>().changed;
}

engine::Transform* GameUI::ScreenSpaceTransform() const {
    return _screenSpaceCanvas ? _screenSpaceCanvas->transform() : nullptr;
}

engine::Transform* GameUI::PoolableImageTransform() const {
    return _poolableImageCanvas ? _poolableImageCanvas->transform() : nullptr;
}

void GameUI::KillFadeTweens() {
    // The tween is looked up by its Graphic pointer; an Image pointer could hold a different
    // address if the class has several bases.
    if (_fade) engine::Tweens::Kill(static_cast<const engine::Graphic*>(_fade.Get()));
}

void GameUI::SetRaycastBlocker(bool active) {
    if (_fadeGraphicRaycaster) _fadeGraphicRaycaster->SetEnabled(active);
}

void GameUI::SetSpinner(bool enabled) {
    if (_loadingSpinner) _loadingSpinner->SetEnabled(enabled);
}

// Each fade in needs exactly one fade out. With two overlapping callers the count goes 1, 2, 1, 0:
// only the first fade in darkens the screen and only the last fade out clears it. The calls
// between, and those with no duration, return an empty tween, so a caller cannot count on having
// an animation to wait for.
engine::Tween GameUI::FadeScreen(bool isIn, float duration, bool showProgress) {
    if (isIn) {
        // This stands before the count check so that a nested caller can add the spinner to a
        // screen that is already dark.
        if (showProgress) SetSpinner(true);
        if (_fadeScreenCount++ != 0) return {};
        if (duration <= 0) {
            KillFadeTweens();
            SetRaycastBlocker(true);
            SetFadeScreenColor(Black);
            if (showProgress) SetSpinner(true);
            return {};
        }
        // Input is blocked from the start of the darkening and freed only when the clearing ends,
        // so nothing can be pressed while the screen is partly covered.
        SetRaycastBlocker(true);
        KillFadeTweens();
        // The tween may complete after this object is gone, so the callback holds a Ref and tests
        // it instead of using this.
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
    // A fade in that is still running must stop here, or two tweens would drive the same colour in
    // opposite directions.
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

void GameUI::FadeScreenTutorial(bool isIn) {
    engine::Image* dim = _screenTutorialFade.Get();
    if (!dim) return;
    if (isIn) {
        // A fade out still under way would deactivate the object on completion, hiding the dim
        // that is being shown now.
        engine::Tweens::Kill(static_cast<const engine::Graphic*>(dim));
        dim->sceneObject()->SetActive(true);
        engine::DOColor(dim, TutorialDim, TutorialFadeDuration);
        return;
    }
    // The object stays active until the fade has finished, since deactivating it at once would cut
    // the animation off.
    engine::Ref<engine::Image> target(dim);
    engine::DOColor(dim, Transparent, TutorialFadeDuration).OnComplete([target] {
        if (target) target->sceneObject()->SetActive(false);
    });
}

engine::Tween GameUI::FlashScreen(const engine::Color& color, float duration) {
    SetFadeScreenColor(color);
    // Only alpha changes, so the flash keeps its hue as it vanishes: opaque white (1, 1, 1, 1)
    // goes to (1, 1, 1, 0), not through grey to black. The fade count and the input blocker are
    // left alone.
    engine::Color clear = color;
    clear.a = 0;
    return engine::DOColor(_fade.Get(), clear, duration).SetEase(engine::Ease::InQuart);
}

void GameUI::HideLoadingSpinner() {
    SetSpinner(false);
}

void GameUI::FadeBackground(bool isIn, float duration) {
    // The flag records the state last asked for, not how far the tween has come, so repeated
    // refreshes with the same answer do not restart the fade.
    if (isIn == _fadeBackgroundActive) return;
    // Besides stopping the movement, this drops the completion of a pending fade out, which would
    // otherwise widen the camera's mask again while a popup is open.
    engine::Tweens::Kill(&_backgroundFadeTarget);
    if (isIn) {
        // The mask narrows as the dim starts to appear but widens only after it has gone, so the
        // hidden layers do not show up over a dim that is still visible.
        if (engine::Camera* camera = GameUICamera())
            camera->SetCullingMask(std::uint32_t(Layer::MaskUICinematic()));
        engine::DOFade(_popupBackgroundFade.Get(), BackgroundFadeAlpha, duration)
            .SetEase(engine::Ease::OutQuint)
            .SetUpdate(true)
            .SetId(&_backgroundFadeTarget);
        _fadeBackgroundActive = true;
        return;
    }
    engine::DOFade(_popupBackgroundFade.Get(), 0.f, duration)
        .SetEase(engine::Ease::OutQuint)
        .SetUpdate(true)
        .SetId(&_backgroundFadeTarget)
        .OnComplete([] {
            // The camera is looked up afresh, as the one present when the fade began may no longer
            // exist.
            if (engine::Camera* camera = GameUICamera())
                camera->SetCullingMask(std::uint32_t(Layer::MaskUIAll()));
        });
    _fadeBackgroundActive = false;
}

void GameUI::SetCinematicMode(bool enable, bool isInstant) {
    if (enable == _inCinematicMode) return;
    engine::Tweens::Kill(&_cinematicTweenTarget);
    const float alpha = enable ? 1.f : 0.f;
    if (_cinematicCanvasGroup) {
        if (isInstant) {
            _cinematicCanvasGroup->SetAlpha(alpha);
        } else {
            engine::Tween tween = engine::DOFade(_cinematicCanvasGroup.Get(), alpha, CinematicFadeDuration);
            tween.SetId(&_cinematicTweenTarget);
            // Leaving waits 0.25 seconds and then fades for 0.5, so the overlay is gone 0.75
            // seconds after the call. The camera mask below does not wait for it.
            if (!enable) tween.SetDelay(CinematicOffDelay);
        }
    }
    if (orvane::TargetCamera* rig = SceneSingleton<orvane::TargetCamera>())
        if (engine::Camera* camera = rig->UICamera())
            camera->SetCullingMask(std::uint32_t(enable ? Layer::MaskUICinematic() : Layer::MaskUIAll()));
    // The flag is set before the event so that handlers asking for the mode get the new one.
    _inCinematicMode = enable;
    InCinematicModeChanged().Invoke(this);
}

bool GameUI::IsTimePaused() const {
    return engine::Time::TimeScale() < PausedTimeScale;
}

void GameUI::SetIsTimePaused(bool paused) {
    // Without this check a second pause would save 0 as the original scale, and resuming would
    // leave time stopped.
    if (paused == IsTimePaused()) return;
    if (paused) {
        _originalTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
    } else {
        engine::Time::SetTimeScale(_originalTimeScale);
    }
}

void GameUI::HideAllMenus() {
    // Works on a copy, because a menu being hidden may unregister itself and change the list
    // during the loop. The newest menu goes first, and the Ref test skips one destroyed along the
    // way.
    const std::vector<engine::Ref<UIMenu>> menus = _activeMenus;
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
        if (UIMenu* menu = it->Get()) menu->Hide();
}

// A menu's own order takes precedence; otherwise it starts from the shared canvas, or from 0 if
// there is none.
int GameUI::MenuBaseSortingOrder(const UIMenu& menu) const {
    if (auto order = menu.DefaultOverrideSortingOrder()) return *order;
    return _screenSpaceCanvas ? _screenSpaceCanvas->SortingOrder() : 0;
}

// Places each menu at its base plus one step per position, so the third, at index 2, sits two
// steps above its base. Menus before the given index have not moved and keep their order. An entry
// without a canvas is skipped but still uses up its position.
void GameUI::SortMenusFrom(std::size_t index) {
    for (std::size_t i = index; i < _activeMenus.size(); ++i) {
        UIMenu* menu = _activeMenus[i].Get();
        engine::Canvas* canvas = menu ? menu->Canvas() : nullptr;
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(MenuBaseSortingOrder(*menu) + MenuSortingOrderStep * int(i));
    }
}

void GameUI::RegisterActiveMenu(UIMenu* menu) {
    // A menu shown again moves to the top instead of being listed twice. Registering A in [A, B,
    // C] first leaves [B, C], both renumbered from index 0, and then gives [B, C, A], where only A
    // still needs its order.
    if (auto it = std::find(_activeMenus.begin(), _activeMenus.end(), menu); it != _activeMenus.end()) {
        const std::size_t index = std::size_t(it - _activeMenus.begin());
        _activeMenus.erase(it);
        SortMenusFrom(index);
    }
    _activeMenus.emplace_back(menu);
    SortMenusFrom(_activeMenus.size() - 1);
    RefreshMenusFadeAndCamera();
}

void GameUI::UnregisterActiveMenu(UIMenu* menu) {
    if (auto it = std::find(_activeMenus.begin(), _activeMenus.end(), menu); it != _activeMenus.end()) {
        const std::size_t index = std::size_t(it - _activeMenus.begin());
        _activeMenus.erase(it);
        SortMenusFrom(index);
    }
    // The canvas gets back what it had outside the stack: the menu's own order without the steps,
    // or the order inherited from its parent canvas.
    if (engine::Canvas* canvas = menu ? menu->Canvas() : nullptr) {
        if (auto order = menu->DefaultOverrideSortingOrder())
            canvas->SetSortingOrder(*order);
        else
            canvas->SetOverrideSorting(false);
    }
    RefreshMenusFadeAndCamera();
}

void GameUI::RefreshMenusFadeAndCamera() {
    // Destroyed menus have to go first: they would inflate the count, and the flag check below
    // dereferences every entry.
    std::erase_if(_activeMenus, [](const engine::Ref<UIMenu>& menu) { return !menu; });
    const int count = int(_activeMenus.size());
    if (_dialogFadeCanvas) {
        if (count >= 2) {
            // One below the top menu's offset: with three menus this is two steps minus 1, while
            // the top menu, at index 2, has two steps above its base. With a base of 0 the dim
            // thus covers all but the top menu. A single menu needs no such dim.
            _dialogFadeCanvas->SetSortingOrder(MenuSortingOrderStep * count - MenuSortingOrderStep - 1);
            _dialogFadeCanvas->SetEnabled(true);
        } else {
            _dialogFadeCanvas->SetEnabled(false);
        }
    }
    // One menu with the flag is enough. As the answer is worked out anew on each change, closing
    // the last such menu clears the dim or brings the main camera back.
    const auto any = [&](bool (UIMenu::*flag)() const) {
        return std::any_of(_activeMenus.begin(), _activeMenus.end(),
                           [&](const engine::Ref<UIMenu>& menu) { return ((*menu).*flag)(); });
    };
    FadeBackground(any(&UIMenu::FadeBackground), MenusFadeDuration);
    if (orvane::TargetCamera* rig = SceneSingleton<orvane::TargetCamera>())
        if (engine::Camera* camera = rig->MainCamera()) camera->SetEnabled(!any(&UIMenu::DisableMainCamera));
}

void GameUI::SetScreenSpaceCamera(engine::Camera* uiCamera, engine::Camera* mainCamera) {
    if (_screenSpaceUICameraCanvas) {
        _screenSpaceUICameraCanvas->SetWorldCamera(uiCamera);
        _screenSpaceUICameraCanvas->SetPlaneDistance(ScreenCameraPlaneDistance);
    }
    if (_screenSpaceMainCameraCanvas) {
        _screenSpaceMainCameraCanvas->SetWorldCamera(mainCamera);
        _screenSpaceMainCameraCanvas->SetPlaneDistance(ScreenCameraPlaneDistance);
    }
}

// Tells whether a popup may interrupt: the HUD must be enabled and a level loaded, with no
// cinematic, tutorial or full-screen ad under way. The existence test comes first so that asking
// does not set up a GameUI.
bool GameUI::CanShowPopup() {
    if (!HasInstance()) return false;
    const GameUI* ui = Instance();
    if (!ui->HUD() || !ui->HUD()->Enabled()) return false;
    if (ui->InCinematicMode()) return false;
    if (TutorialGuide::IsRunning()) return false;
    if (!GameLevel::IsLoaded()) return false;
    // A missing ads service counts as no ad showing, so popups work without ads.
    return !(services::Service<services::Ads>::HasInstance() &&
             services::Service<services::Ads>::Instance()->IsFullScreenAdShowing());
}

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "orvane/Utils/Singleton.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class Image;
class Transform;
} // namespace engine

namespace game {

class UIAppRatingRequestPopup;
class UIArenaLevelStart;
class UIArenaSearching;
class UIArenaLevelEnd;
class UIFakeAd;
class UIHitResult;
class UIHUD;
class UILoadingBar;
class UILoadingSpinner;
class UIMenu;
class UIMessagePopup;
class UIMeta;
class UITutorialHandScreenSpace;
class UITutorialHandWorldSpace;
class UIPerkSelection;
class UISurrender;
class UIBattleDeck;
class UIEditUsername;
class UIPlayerProfile;
class UISettings;

// The root of the interface: it holds every screen and owns the screen state many parts drive:
// the full-screen fade, counted so that only the first fade-in of a nested run and the last
// fade-out take effect, with its raycast blocker and loading spinner; the popup background dim
// and the dialog dim under the top menu; the stack of open menus and the sorting orders that
// follow from it; cinematic mode and whether a popup may show now.
class GameUI : public orvane::Singleton<GameUI> {
    ENGINE_OBJECT(GameUI, orvane::Singleton<GameUI>)
public:
    static constexpr int MenuSortingOrderStep = 100;
    static constexpr float BackgroundFadeAlpha = 0.8f;
    static constexpr float MenusFadeDuration = 0.2f;
    static constexpr int PreloadedHitResults = 20;

    GameUI() = default;
    static void DeclareFields(engine::FieldSet<GameUI>& fields);

    // The fade's tween, or none when the call changes nothing on screen (a fade already held by
    // an earlier fade-in, or a duration of 0 or less, which fades at once). Fades run on unscaled
    // time, always to and from black; with `showProgress` the loading spinner shows. The count is
    // not clamped: a fade-out too many takes it below 0.
    engine::Tween FadeScreen(bool isIn, float duration, bool showProgress);
    engine::Color FadeScreenColor() const;
    void SetFadeScreenColor(const engine::Color& color);
    int FadeScreenCount() const { return _fadeScreenCount; }
    // The tutorial's half-dark screen, on game time.
    void FadeScreenTutorial(bool isIn);
    // The fade image in `color`, cleared over `duration` of game time.
    engine::Tween FlashScreen(const engine::Color& color, float duration);
    // The fade image's raycaster: while enabled it swallows every touch.
    void SetRaycastBlocker(bool active);
    void HideLoadingSpinner();
    // The popup background dim: up to 0.8 alpha, or down, on unscaled time.
    void FadeBackground(bool isIn, float duration);
    bool IsBackgroundFadeActive() const { return _fadeBackgroundActive; }

    bool InCinematicMode() const { return _inCinematicMode; }
    void SetCinematicMode(bool enable, bool isInstant);
    static engine::Event<GameUI*>& InCinematicModeChanged();

    // Reads true while the game time scale is below 0.001; writing true stops it, false
    // restores the scale it had.
    bool IsTimePaused() const;
    void SetIsTimePaused(bool paused);

    // Hides every open menu, the top one first.
    void HideAllMenus();
    // Called by menus as they are enabled and disabled.
    void RegisterActiveMenu(UIMenu* menu);
    void UnregisterActiveMenu(UIMenu* menu);
    void RefreshMenusFadeAndCamera();
    // The open menus, bottom first.
    std::span<const engine::Ref<UIMenu>> ActiveMenus() const { return _activeMenus; }

    void SetScreenSpaceCamera(engine::Camera* uiCamera, engine::Camera* mainCamera);
    // The game camera's UI camera; none when the scene has no game camera.
    static engine::Camera* GameUICamera();

    // Whether a popup may show now: the HUD is shown (a match on screen and no menu hiding it),
    // not in cinematic mode, no tutorial guide running, a level loaded and no full-screen advert
    // showing.
    static bool CanShowPopup();

    UIHUD* HUD() const { return _hud.Get(); }
    UIMeta* Meta() const { return _meta.Get(); }
    UIArenaLevelStart* ArenaLevelStart() const { return _arenaLevelStart.Get(); }
    UIArenaSearching* ArenaSearching() const { return _arenaSearching.Get(); }
    UIPerkSelection* PerkSelection() const { return _perkSelection.Get(); }
    UIArenaLevelEnd* ArenaLevelEnd() const { return _arenaLevelEnd.Get(); }
    UISurrender* Surrender() const { return _surrender.Get(); }
    UIBattleDeck* BattleDeck() const { return _battleDeck.Get(); }
    UIPlayerProfile* PlayerProfile() const { return _playerProfile.Get(); }
    UIEditUsername* EditUsername() const { return _editUsername.Get(); }
    UISettings* Settings() const { return _settings.Get(); }
    UIAppRatingRequestPopup* AppRatingRequestPopup() const { return _appRatingRequestPopup.Get(); }
    UIFakeAd* FakeAd() const { return _fakeAd.Get(); }
    UIMessagePopup* MessagePopup() const { return _messagePopup.Get(); }
    UILoadingSpinner* LoadingSpinner() const { return _loadingSpinner.Get(); }
    UILoadingBar* LoadingBar() const { return _loadingBar.Get(); }
    UIHitResult* HitResultOriginal() const { return _hitResultOriginal.Get(); }
    engine::Transform* WorldSpaceTransform() const { return _worldSpaceTransform.Get(); }
    engine::Transform* ScreenSpaceTransform() const;
    engine::Transform* PoolableImageTransform() const;
    UITutorialHandScreenSpace* TutorialHandScreenSpace() const { return _tutorialHandScreenSpace.Get(); }
    UITutorialHandWorldSpace* TutorialHandWorldSpace() const { return _tutorialHandWorldSpace.Get(); }

protected:
    void OnAwake() override;

private:
    void KillFadeTweens();
    void SetSpinner(bool enabled);
    int MenuBaseSortingOrder(const UIMenu& menu) const;
    // Gives the menus from `index` up the orders of their places in the stack.
    void SortMenusFrom(std::size_t index);

    engine::Ref<engine::Transform> _worldSpaceTransform;
    engine::Ref<engine::Canvas> _screenSpaceCanvas;
    engine::Ref<engine::Canvas> _poolableImageCanvas;
    engine::Ref<UITutorialHandWorldSpace> _tutorialHandWorldSpace;
    engine::Ref<UITutorialHandScreenSpace> _tutorialHandScreenSpace;
    engine::Ref<UIHitResult> _hitResultOriginal;
    engine::Ref<engine::Canvas> _screenSpaceUICameraCanvas;
    engine::Ref<engine::Canvas> _screenSpaceMainCameraCanvas;
    engine::Ref<engine::Image> _popupBackgroundFade;
    engine::Ref<engine::Image> _fade;
    engine::Ref<UILoadingSpinner> _loadingSpinner;
    engine::Ref<UILoadingBar> _loadingBar;
    engine::Ref<engine::CanvasGroup> _cinematicCanvasGroup;
    engine::Ref<engine::Canvas> _dialogFadeCanvas;
    engine::Ref<engine::Image> _screenTutorialFade;

    engine::Ref<UIHUD> _hud;
    engine::Ref<UIMeta> _meta;
    engine::Ref<UIArenaLevelStart> _arenaLevelStart;
    engine::Ref<UIArenaSearching> _arenaSearching;
    engine::Ref<UIPerkSelection> _perkSelection;
    engine::Ref<UIArenaLevelEnd> _arenaLevelEnd;
    engine::Ref<UISurrender> _surrender;
    engine::Ref<UIBattleDeck> _battleDeck;
    engine::Ref<UIPlayerProfile> _playerProfile;
    engine::Ref<UIEditUsername> _editUsername;
    engine::Ref<UISettings> _settings;
    engine::Ref<UIAppRatingRequestPopup> _appRatingRequestPopup;
    engine::Ref<UIFakeAd> _fakeAd;
    engine::Ref<UIMessagePopup> _messagePopup;

    std::vector<engine::Ref<UIMenu>> _activeMenus;
    float _originalTimeScale = 1.f;
    engine::Ref<engine::GraphicRaycaster> _fadeGraphicRaycaster;
    bool _fadeBackgroundActive = false;
    int _fadeScreenCount = 0;
    // Only their addresses count: the ids of the cinematic and dim tweens.
    std::uint8_t _cinematicTweenTarget = 0;
    std::uint8_t _backgroundFadeTarget = 0;
    bool _inCinematicMode = false;
};

} // namespace game

#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "orvane/Utils/Singleton.h"

namespace engine {
class GraphicRaycaster;
class Image;
} // namespace engine

namespace game {

class UILoadingSpinner;
class UIMessagePopup;
class UIMeta;

// The root of the interface: its screens, and the full-screen fade that many parts drive,
// counted so that only the first fade-in of a nested run and the last fade-out take effect.
class GameUI : public orvane::Singleton<GameUI> {
    ENGINE_OBJECT(GameUI, orvane::Singleton<GameUI>)
public:
    GameUI() = default;
    static void DeclareFields(engine::FieldSet<GameUI>& fields);

    // The fade's tween, or none when the call changes nothing on screen (a fade already held by
    // an earlier fade-in, or a duration of 0 or less, which fades at once). Fades run on unscaled
    // time, always to and from black; with `showProgress` the loading spinner shows.
    engine::Tween FadeScreen(bool isIn, float duration, bool showProgress);
    engine::Color FadeScreenColor() const;
    void SetFadeScreenColor(const engine::Color& color);
    int FadeScreenCount() const { return _fadeScreenCount; }
    void HideLoadingSpinner();

    bool InCinematicMode() const { return _inCinematicMode; }

    // Whether a popup may show now: not in cinematic mode, no tutorial guide running, a level
    // loaded and no full-screen advert showing.
    static bool CanShowPopup();

    UIMeta* Meta() const { return _meta.Get(); }
    UIMessagePopup* MessagePopup() const { return _messagePopup.Get(); }
    UILoadingSpinner* LoadingSpinner() const { return _loadingSpinner.Get(); }

protected:
    void OnAwake() override;

private:
    void KillFadeTweens();
    void SetRaycastBlocker(bool active);
    void SetSpinner(bool enabled);

    engine::Ref<engine::Image> _fade;
    engine::Ref<UILoadingSpinner> _loadingSpinner;
    engine::Ref<UIMeta> _meta;
    engine::Ref<UIMessagePopup> _messagePopup;

    engine::Ref<engine::GraphicRaycaster> _fadeGraphicRaycaster;
    int _fadeScreenCount = 0;
    bool _inCinematicMode = false;
};

} // namespace game

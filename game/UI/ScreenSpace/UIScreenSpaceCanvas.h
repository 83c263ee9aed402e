#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/UI/ICanvas.h"

#include <vector>

namespace engine {
class AudioSource;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class ParticleSystem;
class RectMask2D;
} // namespace engine

namespace orvane {
class Billboard;
}

namespace game {

// A screen of the interface: a component on a canvas whose enabled flag is its shown state.
// Enabling it switches its canvas, input and sounds on, raises Shown and plays its show routine;
// disabling it raises Hidden and plays its hide routine, and only then switches them off, so the
// screen stays visible while it animates out. Both routines run on unscaled time.
//
// The parts below the screen (masks, particle systems, sounds, nested raycasters of canvases
// that sort themselves) are collected two frames after creation, once the screen's children
// have set themselves up; until then only its sounds are muted.
class UIScreenSpaceCanvas : public engine::Behaviour, public orvane::ICanvas {
    ENGINE_OBJECT(UIScreenSpaceCanvas, engine::Behaviour)
public:
    // Enabled, or its hide routine still running. Pieces that follow the screen hear Hidden as
    // soon as it is disabled; only one made while the screen animates out sees it shown.
    bool IsShown() const override;
    engine::Event<orvane::ICanvas*>& Shown() override { return _shown; }
    engine::Event<orvane::ICanvas*>& Hidden() override { return _hidden; }
    // Raised for every screen after its own event.
    static engine::Event<orvane::ICanvas*>& AnyShown();
    static engine::Event<orvane::ICanvas*>& AnyHidden();

    // Enables (disables) the component. A screen that needs arguments offers its own Show and
    // makes this one do nothing; UIScreenSpaceCanvas::Show() still enables it.
    virtual void Show() { SetEnabled(true); }
    virtual void Hide() { SetEnabled(false); }

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::GraphicRaycaster* GraphicRaycaster() const { return _graphicRaycaster.Get(); }

    // Once: looks up the canvas, the canvas group, and the optional raycaster and billboard.
    void Initialize();
    void SetEnableComponents(bool value);

protected:
    UIScreenSpaceCanvas() = default;

    // Whether switching the screen on reactivates its particle systems.
    virtual bool AutoEnableParticleSystems() const { return false; }
    // The show and hide routines; an empty routine for none.
    virtual engine::Routine OnShow() { return {}; }
    virtual engine::Routine OnHide() { return {}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the screen's alpha at `from` and fades it to `to` on unscaled time, ended with the
    // screen's object; a fade still running the other way is killed first.
    void FadeScreen(float from, float to, float duration);

private:
    engine::Routine CollectParts();
    engine::Routine HideThenSwitchOff(engine::Routine hide);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool _hasGraphicRaycaster = false;
    engine::Ref<orvane::Billboard> _billboard;
    bool _hasBillboard = false;
    bool _isInitialized = false;
    engine::RoutineHandle _onShowCoroutineHandle;
    engine::RoutineHandle _onHideCoroutineHandle;
    std::vector<engine::Ref<engine::RectMask2D>> _rectMask2Ds;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    std::vector<engine::Ref<engine::GraphicRaycaster>> _graphicRaycasters;
    engine::Event<orvane::ICanvas*> _shown;
    engine::Event<orvane::ICanvas*> _hidden;
};

} // namespace game

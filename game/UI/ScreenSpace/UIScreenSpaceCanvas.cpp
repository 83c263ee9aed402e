/*
 * Turns a component's enabled flag into a screen that opens and closes with routines. Awake finds
 * the main components and starts CollectParts, which gathers the nested parts later. OnEnable
 * switches everything on before the show routine and the events; OnDisable raises the events first
 * and leaves the switching off to the end of the hide routine. SetEnableComponents is the one
 * place where the parts are switched, and the two routine handles let each direction cancel the
 * other.
 */
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routines.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "game/Game.h"
#include "game/UI/GameUI.h"
#include "orvane/FX/Billboard.h"

namespace game {

ENGINE_REGISTER_TYPE(UIScreenSpaceCanvas)
// Buttons open and close screens from content.
ENGINE_REGISTER_METHOD(UIScreenSpaceCanvas, Show)
ENGINE_REGISTER_METHOD(UIScreenSpaceCanvas, Hide)

namespace {

// The shared events belong to an engine module, so they are looked up through the current engine
// instead of being global variables.
struct ScreenEvents final : engine::EngineModule {
    explicit ScreenEvents(engine::Engine&) {}
    engine::Event<orvane::ICanvas*> anyShown;
    engine::Event<orvane::ICanvas*> anyHidden;
};

ScreenEvents& Events() {
    return engine::Engine::Current().Module<ScreenEvents>();
}

constexpr int PartsCollectionDelayFrames = 2;

} // namespace

engine::Event<orvane::ICanvas*>& UIScreenSpaceCanvas::AnyShown() {
    return Events().anyShown;
}

engine::Event<orvane::ICanvas*>& UIScreenSpaceCanvas::AnyHidden() {
    return Events().anyHidden;
}

bool UIScreenSpaceCanvas::IsShown() const {
    return Enabled() || _onHideCoroutineHandle.IsRunning();
}

void UIScreenSpaceCanvas::Initialize() {
    // Repeated calls are harmless, so a caller may need the canvas before Awake and ask for it
    // early.
    if (_isInitialized) return;
    _isInitialized = true;
    _canvas = GetComponent<engine::Canvas>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    _hasGraphicRaycaster = static_cast<bool>(_graphicRaycaster);
    _billboard = GetComponent<orvane::Billboard>();
    _hasBillboard = static_cast<bool>(_billboard);
}

// Works on whatever has been collected so far; before CollectParts has run the lists are empty and
// only the screen's own components change. Each reference is tested because a part may have been
// destroyed since.
void UIScreenSpaceCanvas::SetEnableComponents(bool value) {
    for (const auto& mask : _rectMask2Ds)
        if (mask) mask->SetEnabled(value);
    for (const auto& particles : _particleSystems) {
        if (!particles) continue;
        // Switching off applies to all particle systems, but they come back on only if the
        // subclass asks for it; otherwise starting them is left to other code.
        if (!value)
            particles->sceneObject()->SetActive(false);
        else if (AutoEnableParticleSystems())
            particles->sceneObject()->SetActive(true);
    }
    for (const auto& source : _audioSources)
        if (source) source->SetMute(!value);
    for (const auto& raycaster : _graphicRaycasters)
        if (raycaster) raycaster->SetEnabled(value);
    if (_canvas) _canvas->SetEnabled(value);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(value);
    if (_hasGraphicRaycaster && _graphicRaycaster) _graphicRaycaster->SetEnabled(value);
    if (_hasBillboard && _billboard) _billboard->SetEnabled(value);
}

void UIScreenSpaceCanvas::Awake() {
    Initialize();
    // Only a root canvas that is not an overlay is drawn through a camera, so the others are left
    // alone.
    if (_canvas && _canvas->IsRootCanvas() && _canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
        if (engine::Camera* camera = GameUI::GameUICamera()) _canvas->SetWorldCamera(camera);
    if (auto* scaler = GetComponent<engine::CanvasScaler>();
        scaler && scaler->screenMatchMode() == engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight) {
        const engine::Vector2 reference = scaler->ReferenceResolution();
        const float screenRatio = float(engine::Screen::Height()) / float(engine::Screen::Width());
        // Picks the axis that keeps the reference area on screen. For a 1080 x 1920 reference
        // (ratio 1.78), a 1080 x 2400 screen (2.22) matches width with 0, and a 1536 x 2048 screen
        // (1.33) matches height with 1.
        scaler->SetMatchWidthOrHeight(screenRatio > reference.y / reference.x ? 0.f : 1.f);
    }
    // The audio list is still empty at this point, so the sources are found directly to keep them
    // silent until the parts are collected.
    for (auto* source : GetComponentsInChildren<engine::AudioSource>(true))
        source->SetMute(true);
    engine::Routines::Run(CollectParts(), sceneObject());
}

engine::Routine UIScreenSpaceCanvas::CollectParts() {
    for (int frame = 0; frame < PartsCollectionDelayFrames; ++frame)
        co_yield engine::Routines::NextFrame();
    _rectMask2Ds.clear();
    for (auto* mask : GetComponentsInChildren<engine::RectMask2D>(true))
        _rectMask2Ds.emplace_back(mask);
    _particleSystems.clear();
    for (auto* particles : GetComponentsInChildren<engine::ParticleSystem>(true))
        _particleSystems.emplace_back(particles);
    _audioSources.clear();
    for (auto* source : GetComponentsInChildren<engine::AudioSource>(true))
        _audioSources.emplace_back(source);
    _graphicRaycasters.clear();
    for (auto* raycaster : GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
        // The screen's own raycaster is already handled through its own reference.
        if (raycaster == _graphicRaycaster.Get()) continue;
        auto* canvas = raycaster->GetComponent<engine::Canvas>();
        if (canvas && canvas->OverrideSorting()) _graphicRaycasters.emplace_back(raycaster);
    }
    // The screen may have been enabled or disabled during the delay, so the new parts are brought
    // to its present state.
    SetEnableComponents(Enabled());
}

void UIScreenSpaceCanvas::OnEnable() {
    SetEnableComponents(true);
    // A hide routine left running would end by switching off the screen that has just reopened.
    _onHideCoroutineHandle.Kill();
    // An empty routine tests false, so a screen without a show animation starts nothing.
    if (engine::Routine show = OnShow())
        _onShowCoroutineHandle =
            engine::Routines::Run(std::move(show), engine::RoutinePhase::RealtimeUpdate, sceneObject());
    _shown.Invoke(this);
    AnyShown().Invoke(this);
}

void UIScreenSpaceCanvas::OnDisable() {
    // While the game or its interface is being torn down, no events are raised and no routine
    // starts.
    if (!GameUI::HasInstance() || !Game::IsPlaying()) return;
    _onShowCoroutineHandle.Kill();
    _hidden.Invoke(this);
    AnyHidden().Invoke(this);
    engine::Routine hide = OnHide();
    if (!hide) {
        SetEnableComponents(false);
        return;
    }
    _onHideCoroutineHandle = engine::Routines::Run(HideThenSwitchOff(std::move(hide)),
                                                   engine::RoutinePhase::RealtimeUpdate, sceneObject());
    // A screen whose object is going inactive cannot animate out: it switches off at once.
    if (!_onHideCoroutineHandle.IsRunning() && !sceneObject()->ActiveInHierarchy())
        SetEnableComponents(false);
}

engine::Routine UIScreenSpaceCanvas::HideThenSwitchOff(engine::Routine hide) {
    // Resumes only after the inner routine has finished. Killing the outer handle before that
    // skips the switch-off, which OnEnable relies on.
    co_yield std::move(hide);
    SetEnableComponents(false);
}

void UIScreenSpaceCanvas::FadeScreen(float from, float to, float duration) {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(group));
    group->SetAlpha(from);
    engine::DOFade(group, to, duration).SetUpdate(true).SetLink(sceneObject());
}

} // namespace game

/*
 * Runs start-up as one routine: Awake launches Boot, which waits for the analytics SDK, loads the
 * main scene, fades and destroys its own object. The event handler only sets _started, which the
 * routine polls once per frame.
 */
#include "game/BootSceneLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AssetStore.h"
#include "engine/routines/Routines.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"

namespace game {

ENGINE_REGISTER_TYPE(BootSceneLoader)

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float LingerSeconds = 0.5f;

} // namespace

void BootSceneLoader::DeclareFields(engine::FieldSet<BootSceneLoader>& fields) {
    fields.Add("_scene", &BootSceneLoader::_scene)
        .Add("_loadingText", &BootSceneLoader::_loadingText)
        .Add("_uiLoadingSpinner", &BootSceneLoader::_uiLoadingSpinner)
        .Add("_fade", &BootSceneLoader::_fade);
}

void BootSceneLoader::Awake() {
    engine::Routines::Run(Boot(), engine::RoutinePhase::RealtimeUpdate, sceneObject());
}

void BootSceneLoader::Start() {
    if (_uiLoadingSpinner) _uiLoadingSpinner->sceneObject()->SetActive(true);
}

void BootSceneLoader::OnDestroy() {
    // The handler captures this object, so it must be removed before the object is gone. A token
    // of 0 means Boot never subscribed, and the engine check avoids reaching for the SDK when no
    // engine is current.
    if (_startedToken != 0 && engine::Engine::TryCurrent())
        engine::AnalyticsSdk::Current().Started().Unsubscribe(_startedToken);
}

engine::Routine BootSceneLoader::Boot() {
    // A single-mode load removes the scene it replaces; without this the object would go with it
    // and the fade would never play.
    engine::Object::DontDestroyOnLoad(sceneObject());
    if (_loadingText) _loadingText->SetText("Loading data...");
    // The two event arguments are ignored, so start-up continues whatever values they carry.
    _startedToken =
        engine::AnalyticsSdk::Current().Started().Subscribe([this](bool, bool) { _started = true; });
    while (!_started)
        co_yield engine::Routines::NextFrame();
    auto load =
        engine::AssetStore::LoadSceneAsync(_scene, engine::LoadSceneMode::Single, true, LoadingPriority);
    while (!load->IsDone())
        co_yield engine::Routines::NextFrame();
    // A failed load ends the routine here, with the loading text still shown and this object kept.
    if (load->GetStatus() != engine::AssetStoreRequest::Status::Succeeded) co_return;
    if (_loadingText) _loadingText->SetText("Loading profile...");
    GameUI::Instance()->HideLoadingSpinner();
    if (_loadingText) _loadingText->sceneObject()->SetActive(false);
    if (_uiLoadingSpinner) _uiLoadingSpinner->SetEnabled(false);
    // The fade ignores the time scale, so a paused game cannot stall it.
    if (_fade) co_yield engine::DOFade(_fade.Get(), 1.f, FadeSeconds).SetUpdate(true).WaitForCompletion();
    co_yield engine::Routines::WaitForSeconds(LingerSeconds);
    engine::Object::DestroyImmediate(sceneObject());
}

} // namespace game

/*
 * Runs a guide's steps as a routine and tracks them with the profile's finished ids and a running
 * flag shared by the guides. Start and later enables lead to TryRun, which may launch Run; Run
 * ends in Finish, while a disable halfway goes to Abandon. Highlights are a separate service: they
 * raise an element with a canvas and a raycaster and record how to undo that. The first highlight
 * fades the tutorial screen in, and removing the last fades it out.
 */
#include "game/UI/TutorialGuides/TutorialGuide.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/UI/GameUI.h"
#include "game/UI/TutorialGuides/UITutorialHandScreenSpace.h"
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(TutorialGuide)

namespace {

// Kept as an engine module, so the flag belongs to the current engine and outlives the guide that
// set it.
struct TutorialState final : engine::EngineModule {
    explicit TutorialState(engine::Engine&) {}
    bool isRunning = false;
};

// The live profile's finished guides; none before the game has a profile.
StringTable* FinishedGuides() {
    if (!Game::HasInstance() || !Game::Instance()->Profile()) return nullptr;
    return &Game::Instance()->Progression().TutorialGuides;
}

} // namespace

bool TutorialGuide::IsRunning() {
    return engine::Engine::Current().Module<TutorialState>().isRunning;
}

void TutorialGuide::SetIsRunning(bool running) {
    engine::Engine::Current().Module<TutorialState>().isRunning = running;
}

void TutorialGuide::Start() {
    _isInitialized = true;
    TryRun();
}

void TutorialGuide::OnEnable() {
    // An enable before Start is passed over, which leaves the first attempt to Start.
    if (_isInitialized) TryRun();
}

void TutorialGuide::OnDisable() {
    if (_isRunningSteps) Abandon();
}

void TutorialGuide::TryRun() {
    StringTable* finished = FinishedGuides();
    if (!finished || _isRunningSteps) return;
    const std::string id = Id();
    if (finished->Contains(id)) {
        engine::Object::Destroy(this);
    } else if (IsOver()) {
        finished->Add(id);
        engine::Object::Destroy(this);
        SetIsRunning(false);
    } else if (!IsRunning() && CanStart()) {
        // Both flags are set before the launch, so the steps already see a tutorial running from
        // their first line.
        SetIsRunning(true);
        _isRunningSteps = true;
        _runHandle = engine::Routines::Run(Run(), sceneObject());
    }
}

engine::Routine TutorialGuide::Run() {
    co_yield RunSteps();
    Finish();
}

void TutorialGuide::Finish() {
    // Cleared before the destruction, so that an OnDisable brought by it does not abandon a guide
    // that has finished.
    _isRunningSteps = false;
    if (StringTable* finished = FinishedGuides()) finished->Add(Id());
    engine::Object::Destroy(this);
    SetIsRunning(false);
    // Saving comes after the running flag is cleared, because unforced saves are skipped while it
    // is set.
    if (Game::HasInstance()) Game::Instance()->SaveProfile(false);
}

void TutorialGuide::Abandon() {
    _isRunningSteps = false;
    // With the routine killed first, stopping a hand below cannot let the steps go on to their
    // next one.
    _runHandle.Kill();
    if (GameUI::HasInstance()) {
        GameUI* ui = GameUI::Instance();
        if (UITutorialHandScreenSpace* hand = ui->TutorialHandScreenSpace()) hand->Stop();
        if (UITutorialHandWorldSpace* hand = ui->TutorialHandWorldSpace()) hand->Stop();
    }
    ClearHighlights();
    SetIsRunning(false);
}

bool TutorialGuide::IsHighlighted(const engine::RectTransform* element) const {
    return std::any_of(_highlightedObjects.begin(), _highlightedObjects.end(),
                       [element](const auto& entry) { return entry.first.Get() == element; });
}

void TutorialGuide::AddHighlight(engine::RectTransform* element) {
    // A second highlight of the same element would record the raised state as the original, and
    // undoing it would leave the element raised.
    if (!element || IsHighlighted(element)) return;
    HighlightedObject record;
    engine::SceneObject* object = element->sceneObject();
    auto* canvas = object->GetComponent<engine::Canvas>();
    if (canvas) {
        // Read before the setters below overwrite it. An added canvas needs no such values, as it
        // is destroyed when the highlight ends.
        record._canvasEnabled = canvas->Enabled();
        record._canvasOverrideSorting = canvas->OverrideSorting();
        record._canvasSortingOrder = canvas->SortingOrder();
    } else {
        canvas = object->AddComponent<engine::Canvas>();
        record._isCanvasAdded = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(HighlightSortingOrder);
    canvas->SetEnabled(true);
    auto* raycaster = object->GetComponent<engine::GraphicRaycaster>();
    if (raycaster) {
        record._graphicRaycasterEnabled = raycaster->Enabled();
    } else {
        raycaster = object->AddComponent<engine::GraphicRaycaster>();
        record._isGraphicRaycasterAdded = true;
    }
    raycaster->SetEnabled(true);
    _highlightedObjects.emplace_back(element, record);
    if (_highlightedObjects.size() == 1 && GameUI::HasInstance())
        GameUI::Instance()->FadeScreenTutorial(true);
}

void TutorialGuide::HighlightedObject::Clear(engine::RectTransform& element) const {
    engine::SceneObject* object = element.sceneObject();
    // Undoes AddHighlight in reverse, raycaster before canvas. Either component may have gone
    // since, and then there is nothing to restore.
    if (auto* raycaster = object->GetComponent<engine::GraphicRaycaster>()) {
        if (_isGraphicRaycasterAdded)
            engine::Object::Destroy(raycaster);
        else
            raycaster->SetEnabled(_graphicRaycasterEnabled);
    }
    if (auto* canvas = object->GetComponent<engine::Canvas>()) {
        if (_isCanvasAdded) {
            engine::Object::Destroy(canvas);
        } else {
            canvas->SetEnabled(_canvasEnabled);
            canvas->SetOverrideSorting(_canvasOverrideSorting);
            canvas->SetSortingOrder(_canvasSortingOrder);
        }
    }
}

void TutorialGuide::RemoveHighlight(engine::RectTransform* element) {
    auto found = std::find_if(_highlightedObjects.begin(), _highlightedObjects.end(),
                              [element](const auto& entry) { return entry.first.Get() == element; });
    // The search for null can match an entry whose element has been destroyed, so null is turned
    // away before the element is dereferenced.
    if (!element || found == _highlightedObjects.end()) return;
    found->second.Clear(*element);
    _highlightedObjects.erase(found);
    if (_highlightedObjects.empty() && GameUI::HasInstance()) GameUI::Instance()->FadeScreenTutorial(false);
}

void TutorialGuide::ClearHighlights() {
    if (_highlightedObjects.empty()) return;
    // An element destroyed while highlighted gives null here; its entry is simply dropped with the
    // others.
    for (const auto& [element, record] : _highlightedObjects)
        if (engine::RectTransform* alive = element.Get()) record.Clear(*alive);
    _highlightedObjects.clear();
    if (GameUI::HasInstance()) GameUI::Instance()->FadeScreenTutorial(false);
}

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

// The base of a one-time guide. It runs its steps once per save profile and records its id in the
// profile's finished guides; while it runs the whole game is in a tutorial: unforced saves are
// skipped and no popup may show. It can lift chosen interface elements above the tutorial's
// half-dark screen.
class TutorialGuide : public engine::Behaviour {
    ENGINE_OBJECT(TutorialGuide, engine::Behaviour)
public:
    static constexpr int HighlightSortingOrder = 10000;

    // What a highlight changed on an element, to undo it.
    struct HighlightedObject {
        bool _isCanvasAdded = false;
        bool _canvasEnabled = false;
        bool _canvasOverrideSorting = false;
        int _canvasSortingOrder = 0;
        bool _isGraphicRaycasterAdded = false;
        bool _graphicRaycasterEnabled = false;

        void Clear(engine::RectTransform& element) const;
    };

    // True from the moment a guide starts its steps until it finishes; at most one runs.
    static bool IsRunning();

    virtual std::string Id() const = 0;
    virtual bool CanStart() = 0;
    virtual engine::Routine RunSteps() = 0;
    virtual bool IsOver() { return false; }

    // Skips a guide the profile has finished, records one that is over, or starts the steps when
    // no other guide runs and this one can start; otherwise the next enable tries again.
    void TryRun();

    void AddHighlight(engine::RectTransform* element);
    void RemoveHighlight(engine::RectTransform* element);
    void ClearHighlights();
    bool IsHighlighted(const engine::RectTransform* element) const;

protected:
    TutorialGuide() = default;
    static void SetIsRunning(bool running);

    void Start() override;
    void OnEnable() override;
    // A guide switched off halfway lets go: its steps end, both tutorial hands stop and its
    // highlights are undone, so nothing it pointed at stays waiting. It is not recorded as
    // finished, so the next enable runs it again.
    void OnDisable() override;

private:
    engine::Routine Run();
    void Finish();
    void Abandon();

    bool _isInitialized = false;
    // In the order they were lifted; an element appears once.
    std::vector<std::pair<engine::Ref<engine::RectTransform>, HighlightedObject>> _highlightedObjects;
    engine::RoutineHandle _runHandle;
    bool _isRunningSteps = false;
};

} // namespace game

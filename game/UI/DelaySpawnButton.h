#pragma once

#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "orvane/UI/UICanvasElement.h"

namespace game {

// Pops in with a bounce some seconds of game time after its screen is shown.
class DelaySpawnButton : public orvane::UICanvasElement {
    ENGINE_OBJECT(DelaySpawnButton, orvane::UICanvasElement)
public:
    DelaySpawnButton() = default;
    static void DeclareFields(engine::FieldSet<DelaySpawnButton>& fields);

protected:
    void OnCanvasShown() override;
    void OnCanvasHidden() override;
    void OnDestroy() override;

private:
    engine::Routine PopIn();

    float _delay = 5.f;
    engine::RoutineHandle _routineHandle;
};

} // namespace game

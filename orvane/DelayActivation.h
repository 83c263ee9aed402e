#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutinePhase.h"

namespace orvane {

// Keeps its target inactive and activates it a delay after each enabling, waiting on the clock
// of the chosen routine phase.
class DelayActivation : public engine::Behaviour {
    ENGINE_OBJECT(DelayActivation, engine::Behaviour)
public:
    DelayActivation() = default;
    static void DeclareFields(engine::FieldSet<DelayActivation>& fields);

    float Delay = 0.f;
    engine::Ref<engine::SceneObject> Target;
    engine::RoutinePhase UpdateSegment = engine::RoutinePhase::Update;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace orvane

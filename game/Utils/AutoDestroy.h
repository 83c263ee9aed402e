#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"

namespace game {

// Destroys its object a few frames after it was created (at once with 0 or less).
class AutoDestroy : public engine::Behaviour {
    ENGINE_OBJECT(AutoDestroy, engine::Behaviour)
public:
    AutoDestroy() = default;
    static void DeclareFields(engine::FieldSet<AutoDestroy>& fields);

protected:
    void Awake() override;

private:
    engine::Routine CountFrames();

    int _waitFrameCount = 3;
};

} // namespace game

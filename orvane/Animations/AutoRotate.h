#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Spins its object at a constant rate about its own axes.
class AutoRotate : public engine::Behaviour {
    ENGINE_OBJECT(AutoRotate, engine::Behaviour)
public:
    AutoRotate() = default;
    static void DeclareFields(engine::FieldSet<AutoRotate>& fields);

    // Degrees per second about the local x, y and z axes.
    engine::Vector3 RotationSpeed;

protected:
    void Update() override;
};

} // namespace orvane

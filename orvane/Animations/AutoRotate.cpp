/*
 * Turns the object a little further each frame, scaling its speed by the frame time.
 */
#include "orvane/Animations/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace orvane {

ENGINE_REGISTER_TYPE(AutoRotate)

void AutoRotate::DeclareFields(engine::FieldSet<AutoRotate>& fields) {
    fields.Add("RotationSpeed", &AutoRotate::RotationSpeed);
}

void AutoRotate::Update() {
    engine::Transform* t = transform();
    // The step multiplies on the right, so it turns about local axes.
    t->SetLocalRotation(t->LocalRotation() *
                        engine::Quaternion::Euler(RotationSpeed * engine::Time::DeltaTime()));
}

} // namespace orvane
